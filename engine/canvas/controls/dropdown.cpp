/*
 * Shows the chosen option in a caption and, when clicked, builds a list of toggles from templates.
 * Open creates the list under the canvas, fills it and then places it; picking an item or clicking
 * the cover ends in Close. The openList reference tells whether a list is open, and a click opens
 * none while it is set.
 */
#include "engine/canvas/controls/dropdown.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"

namespace engine {

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("options", &Dropdown::options, &Dropdown::SetOptions)
        .Field("value", &Dropdown::value, &Dropdown::SetValue)
        .Field("caption", &Dropdown::caption)
        .Field("listTemplate", &Dropdown::listTemplate)
        .Field("itemTemplate", &Dropdown::itemTemplate)
        .Field("maxListHeight", &Dropdown::maxListHeight)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .State("openList", &Dropdown::openList);
}

void Dropdown::SetOptions(const std::vector<std::string>& texts) {
    // The items of an open list hold indices into the old options.
    Close();
    options = texts;
    // Checks the old index against the new list: 4 among three options becomes -1.
    SetValueSilently(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    if (value != before) onValueChanged.Invoke(int{value});
}

void Dropdown::SetValueSilently(int index) {
    value = index >= 0 && index < std::ssize(options) ? index : -1;
    if (caption) caption->SetText(value < 0 ? std::string_view() : options[value]);
}

void Dropdown::OnCreate() {
    Selectable::OnCreate();
    SetValueSilently(value);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable() && !openList) Open();
}

void Dropdown::Open() {
    openList = Instantiate(*listTemplate, Owner().GetComponentInParents<Canvas>()->GetTransform());
    openList->GetComponent<Button>()->onClick.AddListener({this, &Dropdown::Close});
    const ScrollView& list = *openList->GetComponentInChildren<ScrollView>();
    for (int index = 0; index < std::ssize(options); ++index) AddItem(*list.Content(), index);
    // Comes last because the height is measured from the items just added.
    PlaceList(RectTransform::Of(list), MeasureObject(list.Content()->Owner(), 1).preferred);
}

void Dropdown::AddItem(RectTransform& content, int index) {
    const SceneObject& item = Instantiate(*itemTemplate, content);
    item.GetComponentInChildren<Text>()->SetText(options[index]);
    Toggle& toggle = *item.GetComponent<Toggle>();
    // Set before the listener is there, so marking the current option cannot count as a choice.
    toggle.SetIsOn(index == value);
    toggle.onValueChanged.AddListener({this, [this, index](bool) {
                                           // Picking the current option again only closes the
                                           // list, as SetValue then finds no change.
                                           Close();
                                           SetValue(index);
                                       }});
}

void Dropdown::PlaceList(RectTransform& list, float contentHeight) const {
    const RectTransform& cover = *RectTransform::Find(*openList);
    const Rect own = RectTransform::Of(*this).ScreenBounds();
    const Vector2 min = cover.ScreenPointToLocal(own.Min()), max = cover.ScreenPointToLocal(own.Max());
    const float height = std::min(contentHeight, maxListHeight);
    const Rect room = cover.GetRect();
    // Below the dropdown if the list fits there, else above. In a cover from 0 to 720, with a
    // dropdown from 300 to 350 and a height of 340, 300 - 340 falls below 0, so the top is
    // min(690, 720) = 690.
    const float top = min.y - height >= room.y ? min.y : std::min(max.y + height, room.Max().y);
    list.SetSpan(0, min.x - room.x, max.x - min.x);
    list.SetSpan(1, room.Max().y - top, height);
}

void Dropdown::Close() {
    if (openList) Destroy(std::exchange(openList, nullptr));
}

}
