/*
 * Walks the described members of a target object and builds controls for the values it can edit.
 * InspectMembers lists the members, InspectField picks a row or a nested group by the kind of
 * value, and the Bind methods tie a row's controls to the field. Nested objects and records lead
 * back into the same walk with a longer label. What is passed along is a function that looks the
 * field up again, not its value, so the controls work on the live object.
 */
#include "world/editor/runtime_parameter_visualizer.h"

#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/core/number_text.h"

namespace Logic::Global {
namespace {

using Visualizer = RuntimeParameterVisualizer;
using engine::ValueKind;

// Adds up with depth: a group inside a group is indented by 48.
constexpr int GroupIndent = 24;
constexpr float HeaderHeight = 44;

}

void Visualizer::ComponentID::Describe(engine::TypeBuilder<ComponentID>& type) {
    type.Field("nameID", &ComponentID::nameID)
        .Field("sliderID", &ComponentID::sliderID)
        .Field("inputFieldID", &ComponentID::inputFieldID)
        .Field("dropdownID", &ComponentID::dropdownID);
}

void Visualizer::Describe(engine::TypeBuilder<Visualizer>& type) {
    type.Field("numericFieldTemplate", &Visualizer::numericFieldTemplate)
        .Field("enumFieldTemplate", &Visualizer::enumFieldTemplate)
        .Field("stringFieldTemplate", &Visualizer::stringFieldTemplate)
        .Field("contentPanel", &Visualizer::contentPanel)
        .Field("includeNonPublicFields", &Visualizer::includeNonPublicFields)
        .Field("sliderPercentageRange", &Visualizer::sliderPercentageRange)
        .Field("targetObject", &Visualizer::targetObject)
        .Field("componentID", &Visualizer::componentID);
}

bool Visualizer::IsNumericType(const engine::ValueType& type) {
    return *type.id == typeid(int) || *type.id == typeid(float) || *type.id == typeid(double);
}

void Visualizer::OnFirstFrame() {
    if (!targetObject) return engine::LogError("Target object not assigned.");
    InspectObject(targetObject, contentPanel, targetObject->Name());
}

void Visualizer::InspectObject(const engine::Ref<engine::Object>& object, const Parent& parent,
                               const std::string& labelPrefix) {
    if (!object || std::ranges::count(inspected, object.Id()) > 0) return;
    // Listed before its members are walked, since objects can refer to each other: if A holds B
    // and B holds A, the second visit to A returns at once instead of recursing for ever.
    inspected.push_back(object.Id());
    InspectMembers([object] { return engine::Described(*object); }, parent, labelPrefix);
}

void Visualizer::InspectMembers(const Holder& holder, const Parent& parent, const std::string& labelPrefix) {
    for (const engine::MemberInfo& member : holder().Type().members) {
        const bool isListed = member.role == engine::MemberRole::Field ||
                              (member.role == engine::MemberRole::State && includeNonPublicFields);
        if (!isListed) continue;
        // The member is captured by reference, so the type's description must outlive the rows.
        // Labels grow with depth, as in Car.engine.power.
        InspectField([holder, &member] { return holder().Read(member); }, member.name, parent,
                     fmt::format("{}.{}", labelPrefix, member.name));
    }
}

void Visualizer::InspectField(const Field& field, std::string_view name, const Parent& parent,
                              const std::string& label) {
    const engine::Value value = field();
    if (IsNumericType(value.Type())) {
        if (const auto row = AddRow(*numericFieldTemplate, parent, label)) BindNumber(*row, field);
    } else if (value.Kind() == ValueKind::Enum) {
        if (const auto row = AddRow(*enumFieldTemplate, parent, label)) BindEnum(*row, field);
    } else if (value.Kind() == ValueKind::Text) {
        if (const auto row = AddRow(*stringFieldTemplate, parent, label)) BindText(*row, field);
    } else if (value.Kind() == ValueKind::Reference && value.Target()) {
        // AddGroup runs before InspectObject can refuse the object, which is why a repeat still
        // has its header.
        InspectObject(value.Target(), AddGroup(name, parent, label), label);
    } else if (value.Kind() == ValueKind::Record) {
        // A record is reached through the field that holds it, so edits to its members land in the
        // owner.
        InspectMembers([field] { return engine::Described(field()); }, AddGroup(name, parent, label), label);
    }
}

engine::Ref<ComponentReference> Visualizer::AddRow(const engine::Template& row, const Parent& parent,
                                                   const std::string& label) const {
    auto parts = engine::Instantiate(row, parent).GetComponent<ComponentReference>();
    // Without the reference component, the instantiated row stays in the panel, unlabelled and
    // unbound.
    if (parts) parts->GetReferenceComponent<engine::Text>(componentID.nameID)->SetText(label);
    return parts;
}

// The slider is a factor on a base value, not the value itself. With sliderPercentageRange 20 it
// runs from 0.8 to 1.2, so a base of 50 can be moved between 40 and 60. A base of 0 stays 0 until
// another number is typed.
void Visualizer::BindNumber(const ComponentReference& row, const Field& field) const {
    const auto slider = row.GetReferenceComponent<engine::Slider>(componentID.sliderID);
    const auto input = row.GetReferenceComponent<engine::InputField>(componentID.inputFieldID);
    const auto show = [field, input] { input->SetText(engine::FormatNumber(static_cast<float>(field().Number()))); };
    // Shared, because each listener keeps its own copy of what it captures and both must see a
    // newly typed base.
    const auto base = std::make_shared<float>(static_cast<float>(field().Number()));  // What the slider multiplies.

    show();
    slider->SetMinValue(1 - sliderPercentageRange / 100);
    slider->SetMaxValue(1 + sliderPercentageRange / 100);
    slider->SetValue(1);

    // Added after the starting values are set, so that setting up the slider does not write to the
    // field.
    slider->onValueChanged.AddListener([=](float factor) {
        field().SetNumber(*base * factor);
        // Reads the field back, so the text shows what was stored and not the product.
        show();
    });
    input->onEndEdit.AddListener([=](const std::string& text) {
        const auto number = engine::ParseNumber(text);
        if (!number) return;
        field().SetNumber(*base = *number);
        show();
        // Typing 80 makes 80 the new centre. Without the silent call, the slider's listener would
        // write the field a second time.
        slider->SetValueSilently(1);
    });
}

void Visualizer::BindEnum(const ComponentReference& row, const Field& field) const {
    const auto& entries = field().Type().enumeration->entries;
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const auto& entry : entries) names.emplace_back(entry.name);

    const auto dropdown = row.GetReferenceComponent<engine::Dropdown>(componentID.dropdownID);
    const auto current = std::ranges::find(entries, field().Number(), &engine::EnumInfo::Entry::value);
    dropdown->SetOptions(names);
    // The dropdown works with positions, the field with values: for entries 1, 2 and 4, a field of
    // 4 is position 2. A value without an entry gives -1.
    dropdown->SetValueSilently(current == entries.end() ? -1 : static_cast<int>(current - entries.begin()));
    dropdown->onValueChanged.AddListener([field, entries](int index) { field().SetNumber(entries.at(index).value); });
}

void Visualizer::BindText(const ComponentReference& row, const Field& field) const {
    const auto input = row.GetReferenceComponent<engine::InputField>(componentID.inputFieldID);
    input->SetText(field().Text());
    input->onEndEdit.AddListener([field](const std::string& text) { field().Text() = text; });
}

Visualizer::Parent Visualizer::AddGroup(std::string_view name, const Parent& parent, const std::string& label) {
    const engine::Ref<engine::SceneObject> holder = parent ? &parent->Owner() : nullptr;
    engine::RectTransform& header = engine::CreateRectObject(label + "_Header", holder);
    header.SetSize(1, HeaderHeight);
    header.Owner().AddComponent<engine::Text>().SetText(label);

    // Made under the same holder as the header and after it, so the rows follow their title.
    engine::RectTransform& container = engine::CreateRectObject(std::string(name) + "Container", holder);
    auto& layout = container.Owner().AddComponent<engine::VerticalLayout>();
    layout.SetChildWidth(engine::ChildSizing::Fill);
    layout.SetPadding({.left = GroupIndent});
    return container;
}

}
