/*
 * Collects log entries in a text panel on the screen and passes the engine's messages on to it.
 * BuildErrorDetection listens to the engine while enabled and hands each message to the Logger
 * instance, which makes its panel when needed, appends the entry and scrolls.
 */
#include "world/diagnostics/logger.h"

#include "engine/core/type_builder.h"
#include "engine/core/world.h"

namespace {

std::ptrdiff_t CharacterCount(const std::string& utf8) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte é counts
    // once.
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xc0) != 0x80; });
}

}

void Logger::Describe(engine::TypeBuilder<Logger>& type) {
    type.Field("UITag", &Logger::UITag)
        .Field("autoScrollOnLog", &Logger::autoScrollOnLog)
        .Field("resetTextOnLimit", &Logger::resetTextOnLimit)
        .Field("logTemplate", &Logger::logTemplate)
        .Field("scrollEnd", &Logger::scrollEnd)
        .Range(0, 1)
        .Field("charLimit", &Logger::charLimit)
        .State("logText", &Logger::logText)
        .State("scrollRect", &Logger::scrollRect);
}

void Logger::OnCreate() {
    if (!instance) instance = this;
}

void Logger::Log(const std::string& log, const std::string& color) {
    if ((!scrollRect || !logText) && !CreatePanel()) return;

    std::string text = logText->GetText();
    // Checked before the entry is added, so the text can pass the limit by one entry: at a limit
    // of 100, a text of exactly 100 still grows.
    if (CharacterCount(text) > charLimit) {
        if (!resetTextOnLimit) return;
        text = "Char limit exceeded, resetting text...";
    }
    logText->SetText(text +
                     fmt::format("<color={0}>[{1}] {2}<br>", color, engine::RoundToInt(engine::Time().Now()), log));
    if (autoScrollOnLog && Owner().IsActiveInHierarchy()) StartRoutine(ScrollAfterLayout());
}

bool Logger::CreatePanel() {
    const auto parent = engine::FindTagged(UITag);
    if (!parent) return false;
    const engine::SceneObject& panel = engine::Instantiate(*logTemplate, parent->GetTransform());
    scrollRect = panel.GetComponentInChildren<engine::ScrollView>();
    logText = panel.GetComponentInChildren<engine::Text>();
    return true;
}

engine::Routine Logger::ScrollAfterLayout() {
    // Waits until the new text has been laid out, since scrolling at once would go by the old
    // height.
    co_await engine::EndOfFrame();
    scrollRect->SetVerticalPosition(static_cast<float>(scrollEnd));
}

void BuildErrorDetection::OnEnable() {
    engine::MessageLogged().Add({this, &BuildErrorDetection::Forward});
    if (Logger::instance) Logger::instance->Log("Enabled app logs", "black");
}

void BuildErrorDetection::OnDisable() {
    engine::MessageLogged().Remove({this, &BuildErrorDetection::Forward});
}

void BuildErrorDetection::Forward(const engine::LogMessage& message) const {
    // Checked for each message, since the Logger may be created after this component is enabled.
    if (!Logger::instance) return;
    Logger::instance->Log(fmt::format("{0} : {1} {2}", engine::LogTypeName(message.type), message.text, message.origin),
                          "white");
}
