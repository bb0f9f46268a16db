#pragma once

#include "engine/canvas/inspector/field_path.h"
#include "engine/core/component.h"

namespace engine {

/// Ties the toggle, dropdown or input field of its object to one value, in both directions.
class FieldEditor final : public Component {
public:
    /// `part` picks one number of a vector, a colour or a rotation. Typed numbers are kept within the range.
    void Bind(FieldPath boundPath, std::size_t boundPart, std::optional<MemberInfo::Range> boundRange);

private:
    void OnFrame(float dt) override;

    double ReadNumber(const Value& value) const;
    void WriteNumber(double number);
    void Show(const Value& value);
    void OnToggled(bool isOn) { WriteNumber(isOn ? 1 : 0); }
    void OnChosen(int index);
    void OnTyped(const std::string& text);

    std::optional<FieldPath> path;
    std::size_t part = 0;
    std::optional<MemberInfo::Range> range;
    std::optional<double> shownNumber;
    std::string shownText;
};

}
