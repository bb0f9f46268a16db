#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/canvas/rect_transform.h"
#include "foundation/references/component_reference.h"

namespace Logic::Global {

/// Before its first frame, builds a row of controls for each number, enumeration and text of an object, and of the
/// objects and records that it holds. Every change goes straight into the field. A type's authored fields are its
/// public ones; its run-time state is what is not public.
class RuntimeParameterVisualizer final : public engine::Component {
public:
    /// The keys of a row's parts.
    struct ComponentID {
        static void Describe(engine::TypeBuilder<ComponentID>& type);

        IdentityKey nameID, sliderID, inputFieldID, dropdownID;
    };

    static void Describe(engine::TypeBuilder<RuntimeParameterVisualizer>& type);

private:
    /// Finds a field anew for each use, so that a row whose object is gone fails cleanly.
    using Field = std::function<engine::Value()>;
    using Holder = std::function<engine::Described()>;
    using Parent = engine::Ref<engine::Transform>;

    static bool IsNumericType(const engine::ValueType& type);

    void OnFirstFrame() override;

    void InspectObject(const engine::Ref<engine::Object>& object, const Parent& parent, const std::string& labelPrefix);
    void InspectMembers(const Holder& holder, const Parent& parent, const std::string& labelPrefix);
    void InspectField(const Field& field, std::string_view name, const Parent& parent, const std::string& label);
    /// Null if the template has no `ComponentReference`.
    engine::Ref<ComponentReference> AddRow(const engine::Template& row, const Parent& parent,
                                           const std::string& label) const;
    void BindNumber(const ComponentReference& row, const Field& field) const;
    void BindEnum(const ComponentReference& row, const Field& field) const;
    void BindText(const ComponentReference& row, const Field& field) const;
    /// Adds a header, and gives the container below it.
    static Parent AddGroup(std::string_view name, const Parent& parent, const std::string& label);

    engine::Ref<engine::Template> numericFieldTemplate, enumFieldTemplate, stringFieldTemplate;
    engine::Ref<engine::RectTransform> contentPanel;
    bool includeNonPublicFields = false;
    float sliderPercentageRange = 20;
    engine::Ref<engine::Object> targetObject;
    ComponentID componentID;

    std::vector<engine::ObjectId> inspected;  ///< An object gets its rows once; met again, it gets only a header.
};

}
