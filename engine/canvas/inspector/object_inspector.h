#pragma once

#include "engine/assets/template.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/inspector/field_path.h"
#include "engine/canvas/rect_transform.h"

namespace engine {

/// Lists the fields of an object under its headings, and lets the player edit them in place. References and events
/// are left out.
class ObjectInspector final : public Component {
public:
    static void Describe(TypeBuilder<ObjectInspector>& type);

    /// Null empties the list.
    void Inspect(Ref<Object> object);
    Ref<Object> Inspected() const { return inspected; }

private:
    /// A value that gets one row, or a row and then more below it.
    struct Item {
        std::string label;
        FieldPath path;
        std::optional<MemberInfo::Range> range;
        int depth = 0;
    };

    void AddMember(const MemberInfo& member, FieldPath path, int depth);
    void AddItem(const Item& item);
    void AddRecord(const Item& item, const TypeInfo& record);
    void AddList(const Item& item, std::size_t size);
    void AddResizeButton(SceneObject& row, const Template& button, const FieldPath& path, std::size_t newSize);
    SceneObject& AddRow(const Template& row, std::string_view label, int depth);
    static void AddEditor(SceneObject& row, const Template& control, const Item& item, std::size_t part = 0);

    Ref<Text> title;
    Ref<RectTransform> content;
    /// The two kinds of row each have a horizontal layout and a text; the controls are added after it.
    Ref<Template> headingTemplate;
    Ref<Template> rowTemplate;
    Ref<Template> inputTemplate;
    Ref<Template> toggleTemplate;
    Ref<Template> dropdownTemplate;
    Ref<Template> addButtonTemplate;
    Ref<Template> removeButtonTemplate;

    Ref<Object> inspected;
};

}
