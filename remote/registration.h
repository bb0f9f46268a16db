#pragma once

void RegisterRemoteTypes();
