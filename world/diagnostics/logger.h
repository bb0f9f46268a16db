#pragma once

#include <string>

#include "engine/assets/template.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/text.h"

/// A log on the screen. Its panel is made with the first entry.
class Logger final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Logger>& type);

    /// The entry is dropped while no object has the tag `UITag`.
    void Log(const std::string& log, const std::string& color);

    static inline engine::Ref<Logger> instance;  ///< The first one created.

private:
    void OnCreate() override;

    bool CreatePanel();
    engine::Routine ScrollAfterLayout();

    std::string UITag;
    bool autoScrollOnLog = true;
    bool resetTextOnLimit = true;  ///< Otherwise entries past the limit are dropped.
    engine::Ref<engine::Template> logTemplate;
    int scrollEnd = 0;  ///< 0 is the bottom, 1 the top.
    int charLimit = 0;

    engine::Ref<engine::Text> logText;
    engine::Ref<engine::ScrollView> scrollRect;
};

/// Shows the engine's log in the `Logger`, whenever there is one.
class BuildErrorDetection final : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    void Forward(const engine::LogMessage& message) const;
};
