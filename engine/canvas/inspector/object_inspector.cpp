/*
 * Builds a panel of rows for the members of an object. `Inspect` clears the old rows and sends
 * each member through `AddMember` to `AddItem`, which picks a control by the kind of value or goes
 * on into `AddRecord` and `AddList`, and these call back for what they hold. Each control gets a
 * `FieldEditor`, which keeps it up to date without the inspector. Only a change of a list's size
 * through its buttons needs new rows, and for that the whole panel is built again.
 */
#include "engine/canvas/inspector/object_inspector.h"

#include <cctype>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/inspector/field_editor.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr int Indent = 20;
constexpr std::size_t MostInputsInRow = 4;

/// False outside the text.
bool IsUpperAt(std::string_view text, std::size_t index) {
    return index < text.size() && std::isupper(static_cast<unsigned char>(text[index]));
}

bool IsLowerAt(std::string_view text, std::size_t index) {
    return index < text.size() && std::islower(static_cast<unsigned char>(text[index]));
}

/// "maxEngineRPM" gives "Max Engine RPM", and "cutoffRPMOffset" "Cutoff RPM Offset": a run of capitals ends before
/// the one that starts the next word.
std::string ToWords(std::string_view name) {
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // For the first letter `i - 1` wraps round to a huge index, for which the helpers answer
        // false, so no space comes before it. In "cutoffRPMOffset" the O follows a capital and
        // precedes a small letter, so it starts a word, while the P and the M do not.
        const bool endsRun = IsUpperAt(name, i - 1) && IsLowerAt(name, i + 1);
        if (IsUpperAt(name, i) && (IsLowerAt(name, i - 1) || endsRun)) words += ' ';
        words += i == 0 ? static_cast<char>(std::toupper(static_cast<unsigned char>(name[i]))) : name[i];
    }
    return words;
}

/// A record of a few numbers, such as a curve's key.
bool FitsOneRow(const ValueType& type) {
    // Only fields of kind Real count; a record with a whole number or a nested record among its
    // members gets separate rows.
    if (type.kind != ValueKind::Record || type.record().members.size() > MostInputsInRow) return false;
    return std::ranges::all_of(type.record().members, [](const MemberInfo& member) {
        return member.role == MemberRole::Field && member.type->kind == ValueKind::Real;
    });
}

// Members "time" and "value" give "Time, Value".
std::string ColumnNames(const TypeInfo& record) {
    std::string names;
    for (const MemberInfo& member : record.members) names += (names.empty() ? "" : ", ") + ToWords(member.name);
    return names;
}

}

void ObjectInspector::Describe(TypeBuilder<ObjectInspector>& type) {
    type.Field("title", &ObjectInspector::title)
        .Field("content", &ObjectInspector::content)
        .Field("headingTemplate", &ObjectInspector::headingTemplate)
        .Field("rowTemplate", &ObjectInspector::rowTemplate)
        .Field("inputTemplate", &ObjectInspector::inputTemplate)
        .Field("toggleTemplate", &ObjectInspector::toggleTemplate)
        .Field("dropdownTemplate", &ObjectInspector::dropdownTemplate)
        .Field("addButtonTemplate", &ObjectInspector::addButtonTemplate)
        .Field("removeButtonTemplate", &ObjectInspector::removeButtonTemplate)
        .State("inspected", &ObjectInspector::inspected)
        .Method("Inspect", &ObjectInspector::Inspect);
}

void ObjectInspector::Inspect(Ref<Object> object) {
    for (const auto& row : content->Owner().Children()) {
        // Switched off as well, so that an old row does not show beside the new ones even if it is
        // removed later.
        row->SetActive(false);
        Destroy(*row);
    }
    inspected = object;
    if (title) title->SetText(object ? object->Name() : "");
    // Without an object the panel is left with no rows.
    if (!object) return;
    for (const MemberInfo& member : object->Type().members) AddMember(member, {object, member}, 0);
}

void ObjectInspector::AddMember(const MemberInfo& member, FieldPath path, int depth) {
    // A heading is shown even when its own member is not a field and gets no row, since it may
    // introduce the members after it.
    if (!member.heading.empty()) AddRow(*headingTemplate, member.heading, depth);
    if (member.role == MemberRole::Field) AddItem({ToWords(member.name), std::move(path), member.range, depth});
}

void ObjectInspector::AddItem(const Item& item) {
    // The path must lead to a value, or `value()` throws.
    const Value value = item.path.Read().value();
    const Template* control = &*inputTemplate;
    std::size_t parts = 1;
    switch (value.Kind()) {
        case ValueKind::Reference:
        case ValueKind::Event:
        case ValueKind::Opaque: return;
        case ValueKind::Record: return AddRecord(item, value.Type().record());
        case ValueKind::List:
        case ValueKind::Optional: return AddList(item, value.Size());
        case ValueKind::Bool: control = &*toggleTemplate; break;
        case ValueKind::Enum:
            // A dropdown selects a single entry, so a set of flags is edited as a number in the
            // input field instead.
            if (!value.Type().enumeration->isFlagSet) control = &*dropdownTemplate;
            break;
        case ValueKind::Vector:
        case ValueKind::Color: parts = value.Floats().size(); break;
        // A rotation is edited as three angles, although it is stored as a quaternion.
        case ValueKind::Rotation: parts = 3; break;
        default: break;
    }
    SceneObject& row = AddRow(*rowTemplate, item.label, item.depth);
    // A vector of three numbers gets three inputs in its row, bound to parts 0, 1 and 2.
    for (std::size_t part = 0; part < parts; ++part) AddEditor(row, *control, item, part);
}

void ObjectInspector::AddRecord(const Item& item, const TypeInfo& record) {
    // A record with a single field adds no level of its own: the field appears under the record's
    // label, with its own range and a path one step longer.
    if (record.members.size() == 1 && record.members.front().role == MemberRole::Field) {
        return AddItem({item.label, item.path.Then(0), record.members.front().range, item.depth});
    }
    SceneObject& row = AddRow(*rowTemplate, item.label, item.depth);
    // Recognises an entry by the label that `AddList` gives it, so the two must change together.
    // Only entries may share a row, because the list's row names their columns; elsewhere the
    // inputs would have no names.
    const bool isListEntry = item.label.starts_with('[');
    const bool isOneRow = isListEntry && FitsOneRow(item.path.Read()->Type());
    for (std::size_t i = 0; i < record.members.size(); ++i) {
        if (isOneRow) {
            // Label and depth are left out, as `AddEditor` uses only the path and the range.
            AddEditor(row, *inputTemplate, {.path = item.path.Then(i), .range = record.members[i].range});
        } else {
            AddMember(record.members[i], item.path.Then(i), item.depth + 1);
        }
    }
}

void ObjectInspector::AddList(const Item& item, std::size_t size) {
    const ValueType& element = *item.path.Read()->Type().element;
    // Entries that are references would get no rows, so the list gets none either.
    if (element.kind == ValueKind::Reference) return;
    const std::string columns = FitsOneRow(element) ? " (" + ColumnNames(element.record()) + ")" : "";
    SceneObject& row = AddRow(*rowTemplate, item.label + columns, item.depth);
    // An empty list has nothing to remove. With 3 entries the buttons ask for 2 and 4; those sizes
    // are fixed here and renewed when a click rebuilds the panel.
    if (size > 0) AddResizeButton(row, *removeButtonTemplate, item.path, size - 1);
    AddResizeButton(row, *addButtonTemplate, item.path, size + 1);
    for (std::size_t i = 0; i < size; ++i)
        AddItem({fmt::format("[{}]", i), item.path.Then(i), item.range, item.depth + 1});
}

void ObjectInspector::AddResizeButton(SceneObject& row, const Template& button, const FieldPath& path,
                                      std::size_t newSize) {
    // The path and the size are copied into the function, because it runs on a later click, when
    // the arguments are gone.
    const auto resize = [this, path, newSize] {
        path.Edit([newSize](const Value& list) {
            // Growing from 3 to 4 copies entry 2 into entry 3. A list that was empty has nothing
            // to copy, and one that shrinks skips the step.
            const std::size_t size = list.Size();
            list.Resize(newSize);
            // A copy of the last entry keeps a curve's keys in order, and a gear ratio from being 0.
            if (size > 0 && list.Size() > size) list.At(size).Assign(list.At(size - 1));
        });
        // Has to come last, since it destroys the row that holds the clicked button.
        Inspect(inspected);
    };
    Instantiate(button, row.GetTransform()).GetComponent<Button>()->onClick.AddListener({this, resize});
}

// The row template needs a LayoutGroup on its root and a Text among its children.
SceneObject& ObjectInspector::AddRow(const Template& row, std::string_view label, int depth) {
    SceneObject& object = Instantiate(row, content);
    object.SetName(std::string(label));
    object.GetComponentInChildren<Text>()->SetText(label);
    LayoutGroup& layout = *object.GetComponent<LayoutGroup>();
    Padding padding = layout.GetPadding();
    // Adds to the template's own padding: a left padding of 10 becomes 50 at depth 2.
    padding.left += depth * Indent;
    layout.SetPadding(padding);
    return object;
}

void ObjectInspector::AddEditor(SceneObject& row, const Template& control, const Item& item, std::size_t part) {
    // The control's template must have its toggle, dropdown or input field on its root, because
    // `Bind` looks for it on the object that holds the editor.
    Instantiate(control, row.GetTransform()).AddComponent<FieldEditor>().Bind(item.path, part, item.range);
}

}
