/*
 * Keeps a control and a value in step. `Bind` chooses the control's listener and fills it in; from
 * then on `OnFrame` compares the value with what was last shown, and the listeners write the
 * user's changes through the path. `shownNumber` and `shownText` remember what the control was
 * given, so it is touched only when the value differs.
 */
#include "engine/canvas/inspector/field_editor.h"

#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/core/number_text.h"

namespace engine {
namespace {

// The reference points into the value's own memory, so assigning to it changes the value. The kind
// must be Rotation.
Quaternion& AsRotation(const Value& value) {
    return *static_cast<Quaternion*>(value.Data());
}

}

void FieldEditor::Bind(FieldPath boundPath, std::size_t boundPart, std::optional<MemberInfo::Range> boundRange) {
    path = std::move(boundPath);
    part = boundPart;
    range = boundRange;
    // The path must still lead to a value here, since `value()` throws if there is none.
    const Value value = path->Read().value();
    if (const auto toggle = Owner().GetComponent<Toggle>()) {
        toggle->onValueChanged.AddListener({this, &FieldEditor::OnToggled});
    } else if (const auto dropdown = Owner().GetComponent<Dropdown>()) {
        std::vector<std::string> names;
        // The options follow the order of the entries, which lets `OnChosen` use an option's index
        // as an entry's index.
        for (const auto& entry : value.Type().enumeration->entries) names.emplace_back(entry.name);
        dropdown->SetOptions(names);
        dropdown->onValueChanged.AddListener({this, &FieldEditor::OnChosen});
    } else {
        Owner().GetComponent<InputField>()->onEndEdit.AddListener({this, &FieldEditor::OnTyped});
    }
    Show(value);
}

void FieldEditor::OnFrame(float) {
    const std::optional<Value> value = path ? path->Read() : std::nullopt;
    if (!value) return;
    // An empty `shownNumber` equals no number, so after a reset the value is shown again.
    const bool isShown =
        value->Kind() == ValueKind::Text ? value->Text() == shownText : ReadNumber(*value) == shownNumber;
    if (!isShown) Show(*value);
}

double FieldEditor::ReadNumber(const Value& value) const {
    switch (value.Kind()) {
        case ValueKind::Vector:
        case ValueKind::Color: return value.Floats()[part];
        case ValueKind::Rotation: return ToEuler(AsRotation(value))[static_cast<int>(part)];
        default: return value.Number();
    }
}

void FieldEditor::WriteNumber(double number) {
    path->Edit([&](const Value& value) {
        if (value.Kind() == ValueKind::Rotation) {
            // One angle is replaced and the rotation rebuilt from all three: setting part 1 of
            // (10, 20, 30) to 45 builds it from (10, 45, 30).
            Vector3 angles = ToEuler(AsRotation(value));
            angles[static_cast<int>(part)] = static_cast<float>(number);
            AsRotation(value) = FromEuler(angles);
        } else if (value.Kind() == ValueKind::Vector || value.Kind() == ValueKind::Color) {
            value.Floats()[part] = static_cast<float>(number);
        } else {
            value.SetNumber(number);
        }
    });
    // The setter may have refused the number. If a toggle is switched on and the value stays 0, a
    // remembered 0 would look up to date and leave the toggle on; forgetting it makes `OnFrame`
    // show the 0.
    shownNumber.reset();
}

void FieldEditor::Show(const Value& value) {
    const auto input = Owner().GetComponent<InputField>();
    // Leaves the user's typing alone. `shownNumber` is not updated either, so `OnFrame` tries
    // again until the editing is over.
    if (input && input->IsEditing()) return;
    if (value.Kind() == ValueKind::Text) return input->SetText(shownText = value.Text());

    const double number = *(shownNumber = ReadNumber(value));
    if (input) {
        // Depends on the order of `ValueKind`: the kinds before Text, apart from Real, are written
        // without decimals.
        const bool isWhole = value.Kind() < ValueKind::Text && value.Kind() != ValueKind::Real;
        input->SetText(shownText = isWhole ? FormatFixed(number, 0) : FormatNumber(static_cast<float>(number)));
    } else if (const auto dropdown = Owner().GetComponent<Dropdown>()) {
        const auto& entries = value.Type().enumeration->entries;
        // Searches by value, because the values may have gaps: with entries of 1, 5 and 10, the
        // number 5 selects option 1.
        const auto found = std::ranges::find(entries, RoundToInt(number), &EnumInfo::Entry::value);
        dropdown->SetValueSilently(static_cast<int>(found - entries.begin()));
    } else {
        Owner().GetComponent<Toggle>()->SetIsOnSilently(number != 0);
    }
}

void FieldEditor::OnChosen(int index) {
    if (const auto value = path->Read()) WriteNumber(value->Type().enumeration->entries.at(index).value);
}

void FieldEditor::OnTyped(const std::string& text) {
    const std::optional<Value> value = path->Read();
    // Leaving the field without a change does not call the setter.
    if (!value || text == shownText) return;
    if (value->Kind() == ValueKind::Text) {
        path->Edit([&](const Value& edited) { edited.Text() = text; });
    } else if (const std::optional<float> number = ParseNumber(text)) {
        // With a range of 0 to 10, a typed 12 is stored as 10. Text that is no number writes
        // nothing.
        WriteNumber(range ? Clamp(*number, range->min, range->max) : *number);
    }
    // Reads the value again instead of trusting the typed text, as the range or the setter may
    // have changed it.
    if (const auto written = path->Read()) Show(*written);
}

}
