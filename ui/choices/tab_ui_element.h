#pragma once

#include "engine/canvas/rect_transform.h"
#include "foundation/variables/observed_variables.h"
#include "ui/choices/button_row.h"
#include "ui/elements/base_ui_element.h"
#include "ui/sound/ui_sound_manager.h"

namespace Tolmark::Tools {

/// A row of tabs; only the content of the selected one is active.
class TabUIElement final : public BaseUIElement {
public:
    struct TabData {
        static void Describe(engine::TypeBuilder<TabData>& type);

        std::string title;
        engine::LocalizedString localizedTitle;
        engine::Ref<EmptyVariable> id;
        engine::Ref<engine::SceneObject> content;
        engine::SceneEvent<TabData> onSelected;
        engine::SceneEvent<TabData> onDeselected;
    };

    static void Describe(engine::TypeBuilder<TabUIElement>& type);

    void AddTab(TabData data);
    /// A tab as `GetTab` gave it; any other is ignored.
    void RemoveTab(const TabData* data);
    /// If it was the selected one, the tab before it takes over; the first has none.
    void RemoveTab(int index);
    /// Null if there is none. Good until the tabs change.
    TabData* GetTab(int index) { return EntryAt(tabs, index); }
    TabData* GetTab(const engine::Ref<EmptyVariable>& id) { return id ? GetTab(IndexOfId(tabs, id)) : nullptr; }

    /// An index that names no tab selects none.
    void SelectTab(int index) { SelectTabInternal(index, true); }

    // Each follows the tab's own event. The selection at creation raises none.
    engine::SceneEvent<int, TabData>& OnTabSelected() { return onTabSelected; }
    engine::SceneEvent<int, TabData>& OnTabDeselected() { return onTabDeselected; }

private:
    static constexpr int NoTab = -1;

    void OnCreate() override;
    void CreateTabButton(int index);
    void Bind(engine::Button& button, int index);
    void UpdateButtonIndices();
    void OnTabButtonClicked(int index);

    void SelectTabInternal(int index, bool raisesEvents);
    void DeselectCurrentTab(bool raisesEvents);
    void SelectNewTab(int index, bool raisesEvents);

    engine::Ref<engine::Template> tabPrefab;
    engine::Ref<engine::RectTransform> tabContainer;
    engine::Ref<engine::RectTransform> contentContainer;  ///< If set, a content moves here when it is selected.
    std::vector<TabData> tabs;
    int selectedTabIndex = NoTab;  ///< At creation.
    bool enableTabAnimation = true;
    bool enableTabSound = false;
    UISoundType tabClickSound = UISoundType::Click;
    engine::Color selectedColor = ButtonRow::Grey;
    engine::Color unselectedColor = engine::White;
    engine::SceneEvent<int, TabData> onTabSelected;
    engine::SceneEvent<int, TabData> onTabDeselected;

    ButtonRow tabButtons;
    int currentSelectedIndex = NoTab;
};

}
