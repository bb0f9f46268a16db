/*
 * Offers one call that registers the ads types and their dependencies.
 */
#pragma once

void RegisterAdsTypes();
