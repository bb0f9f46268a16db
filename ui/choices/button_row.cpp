#include "ui/choices/button_row.h"

#include "engine/canvas/graphics/image.h"
#include "engine/core/world.h"

namespace Tolmark::Tools {

void ShowCaption(const engine::Ref<engine::Text>& text, const engine::Ref<engine::LocalizedText>& localization,
                 const std::string& plain, const engine::LocalizedString& localized) {
    if (text) text->SetText(plain);
    if (localization) localization->SetString(plain.empty() ? localized : engine::LocalizedString{});
}

engine::SceneObject& ButtonRow::Add(const engine::Template& original, engine::Transform& container,
                                    const std::string& plain, const engine::LocalizedString& localized) {
    engine::SceneObject& object = engine::Instantiate(original, container);
    objects.emplace_back(object);
    ShowCaption(object.GetComponentInChildren<engine::Text>(), object.GetComponentInChildren<engine::LocalizedText>(),
                plain, localized);
    return object;
}

void ButtonRow::Remove(int index) {
    if (!IsIndexOf(objects, index)) return;
    engine::Destroy(objects[index]);
    objects.erase(objects.begin() + index);
}

void ButtonRow::Clear() {
    for (const auto& object : objects) engine::Destroy(object);
    objects.clear();
}

engine::Ref<engine::SceneObject> ButtonRow::At(int index) const {
    return IsIndexOf(objects, index) ? objects[index] : nullptr;
}

int ButtonRow::IndexOf(const engine::Ref<engine::SceneObject>& object) const {
    return static_cast<int>(std::ranges::find(objects, object) - objects.begin());
}

void ButtonRow::SetColor(int index, engine::Color color) const {
    if (const auto image = Part<engine::Image>(index)) image->SetColor(color);
}

}
