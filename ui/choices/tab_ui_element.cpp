#include "ui/choices/tab_ui_element.h"

#include "motion/steps/step_animator.h"

namespace Tolmark::Tools {

void TabUIElement::TabData::Describe(engine::TypeBuilder<TabData>& type) {
    type.Field("title", &TabData::title)
        .Field("localizedTitle", &TabData::localizedTitle)
        .Field("id", &TabData::id)
        .Field("content", &TabData::content)
        .Field("onSelected", &TabData::onSelected)
        .Field("onDeselected", &TabData::onDeselected);
}

void TabUIElement::Describe(engine::TypeBuilder<TabUIElement>& type) {
    using Self = TabUIElement;
    type.Base<BaseUIElement>()
        .Field("tabPrefab", &Self::tabPrefab)
        .Field("tabContainer", &Self::tabContainer)
        .Field("contentContainer", &Self::contentContainer)
        .Field("tabs", &Self::tabs)
        .Field("selectedTabIndex", &Self::selectedTabIndex)
        .Field("enableTabAnimation", &Self::enableTabAnimation)
        .Field("enableTabSound", &Self::enableTabSound)
        .Field("tabClickSound", &Self::tabClickSound)
        .Field("selectedColor", &Self::selectedColor)
        .Field("unselectedColor", &Self::unselectedColor)
        .Field("onTabSelected", &Self::onTabSelected)
        .Field("onTabDeselected", &Self::onTabDeselected)
        .State("currentSelectedIndex", &Self::currentSelectedIndex)
        .Method("SelectTab", &Self::SelectTab)
        .Method("RemoveTab", engine::Overload<int>(&Self::RemoveTab));
}

void TabUIElement::AddTab(TabData data) {
    tabs.push_back(std::move(data));
    CreateTabButton(static_cast<int>(tabs.size()) - 1);
}

void TabUIElement::RemoveTab(const TabData* data) {
    const auto found = std::ranges::find_if(tabs, [&](const TabData& tab) { return &tab == data; });
    RemoveTab(static_cast<int>(found - tabs.begin()));
}

void TabUIElement::RemoveTab(int index) {
    if (!IsIndexOf(tabs, index)) return;
    const auto content = tabs[index].content;
    tabButtons.Remove(index);
    tabs.erase(tabs.begin() + index);
    engine::SetActiveIfSet(content, false);

    if (index == currentSelectedIndex) {
        currentSelectedIndex = NoTab;
        SelectTab(index - 1);
    } else if (index < currentSelectedIndex) {
        --currentSelectedIndex;
    }
    UpdateButtonIndices();
}

void TabUIElement::OnCreate() {
    tabButtons.Clear();  // Tabs that were added while the element was hidden have their buttons already.
    currentSelectedIndex = NoTab;
    for (int index = 0; index < std::ssize(tabs); ++index) CreateTabButton(index);
    for (const TabData& tab : tabs) engine::SetActiveIfSet(tab.content, false);
    SelectTabInternal(selectedTabIndex, false);
}

void TabUIElement::CreateTabButton(int index) {
    if (!tabPrefab || !tabContainer) return;
    const TabData& tab = tabs.at(index);
    const auto button = tabButtons.Add(*tabPrefab, *tabContainer, tab.title, tab.localizedTitle)
                            .GetComponentInChildren<engine::Button>();
    if (!button) {
        return LogAbout(*this, engine::LogType::Error,
                        fmt::format("Tab prefab is missing a Button component (index {})", index));
    }
    tabButtons.SetColor(index, unselectedColor);
    Bind(*button, index);
}

void TabUIElement::Bind(engine::Button& button, int index) {
    button.onClick.AddListener({this, [this, index] { OnTabButtonClicked(index); }});
}

void TabUIElement::UpdateButtonIndices() {
    for (int index = 0; index < tabButtons.Count(); ++index) {
        if (const auto button = tabButtons.Part<engine::Button>(index)) {
            button->onClick.RemoveAllListeners();
            Bind(*button, index);
        }
    }
}

void TabUIElement::OnTabButtonClicked(int index) {
    if (!IsIndexOf(tabs, index)) return;
    const auto animator = tabButtons.Part<RectTransformAnimator>(index);
    if (enableTabAnimation && animator) animator->Play();
    if (enableTabSound) UISoundManager::TryPlay(tabClickSound);
    SelectTab(index);
}

void TabUIElement::SelectTabInternal(int index, bool raisesEvents) {
    if (index == currentSelectedIndex) return;
    DeselectCurrentTab(raisesEvents);
    if (IsIndexOf(tabs, index)) SelectNewTab(index, raisesEvents);
}

void TabUIElement::DeselectCurrentTab(bool raisesEvents) {
    // Cleared first, so that a listener which selects a tab does not deselect this one again, without end.
    const int index = std::exchange(currentSelectedIndex, NoTab);
    if (!IsIndexOf(tabs, index)) return;
    const TabData tab = tabs[index];  // A listener may change the list.
    engine::SetActiveIfSet(tab.content, false);
    tabButtons.SetColor(index, unselectedColor);
    if (!raisesEvents) return;
    tab.onDeselected.Invoke(tab);
    onTabDeselected.Invoke(index, tab);
}

void TabUIElement::SelectNewTab(int index, bool raisesEvents) {
    const TabData tab = tabs[index];
    if (tab.content && contentContainer && tab.content->Parent().Get() != &contentContainer->Owner()) {
        tab.content->SetParent(contentContainer->Owner(), false);
    }
    engine::SetActiveIfSet(tab.content, true);
    tabButtons.SetColor(index, selectedColor);
    currentSelectedIndex = index;
    if (!raisesEvents) return;
    tab.onSelected.Invoke(tab);
    onTabSelected.Invoke(index, tab);
}

}
