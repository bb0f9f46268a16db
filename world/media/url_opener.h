/*
 * Offers one described method that passes the given string unchanged to the engine's URL call, and
 * keeps no state.
 */
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_builder.h"
#include "engine/platform/urls.h"

/// Lets a scene's button open a link.
class URLOpener final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<URLOpener>& type) { type.Method("OpenUrl", &URLOpener::OpenUrl); }

    void OpenUrl(const std::string& url) const { engine::OpenUrl(url); }
};
