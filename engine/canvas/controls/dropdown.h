#pragma once

#include "engine/assets/template.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/graphics/text.h"

namespace engine {

class RectTransform;

/// One choice from a list, which opens over everything else on the canvas.
class Dropdown final : public Selectable {
public:
    static void Describe(TypeBuilder<Dropdown>& type);

    const std::vector<std::string>& Options() const { return options; }
    /// Raises nothing.
    void SetOptions(const std::vector<std::string>& texts);

    /// The index of the chosen option; -1 for none, which is what any index outside the list means.
    int Value() const { return value; }
    /// Raises `onValueChanged` if that is a change.
    void SetValue(int index);
    void SetValueSilently(int index);

    SceneEvent<int> onValueChanged;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

    void Open();
    void AddItem(RectTransform& content, int index);
    void PlaceList(RectTransform& list, float contentHeight) const;
    void Close();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> caption;
    /// A button that covers the canvas and closes the list, with a scroll view as a child.
    Ref<Template> listTemplate;
    /// A toggle with a text.
    Ref<Template> itemTemplate;
    float maxListHeight = 340;

    Ref<SceneObject> openList;
};

}
