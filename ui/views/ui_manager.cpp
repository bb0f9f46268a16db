/*
 * Decides which views are on the screen. Requests by id are looked up among the registered views
 * and then split: a full-screen view takes the one active slot and moves its predecessor to the
 * previous slot, while overlays are kept in a list. ShowAndTell and HideAndTell call the view
 * first and raise the manager's event after it. Apart from that, a cache maps element ids to
 * elements; it is filled when a view is registered and on a refresh.
 */
#include "ui/views/ui_manager.h"

namespace Tolmark::Tools {
namespace {

bool Holds(const std::vector<UIManager::View>& list, const UIManager::View& view) {
    return std::ranges::find(list, view) != list.end();
}

}

void UIManager::Describe(engine::TypeBuilder<UIManager>& type) {
    using Self = UIManager;
    type.Base<Singleton>()
        .Field("views", &Self::views)
        .Field("activeFullScreenView", &Self::activeFullScreenView, &Self::SetActiveFullScreenView)
        .Field("activeOverlayViews", &Self::activeOverlayViews)
        .Field("initializeOnStart", &Self::initializeOnStart)
        .Field("onViewShown", &Self::onViewShown)
        .Field("onViewHidden", &Self::onViewHidden)
        .Field("onViewRegistered", &Self::onViewRegistered)
        .Field("onViewUnregistered", &Self::onViewUnregistered)
        .State("previousFullScreenView", &Self::previousFullScreenView, &Self::SetPreviousFullScreenView)
        .Method("ShowView", &Self::ShowView)
        .Method("HideView", &Self::HideView)
        .Method("HideActiveFullScreenView", &Self::HideActiveFullScreenView)
        .Method("ShowPreviousFullScreenView", &Self::ShowPreviousFullScreenView)
        .Method("InitializeState", &Self::InitializeState)
        .Method("HideAllViewsAndReset", &Self::HideAllViewsAndReset)
        .Method("RegisterView", &Self::RegisterView)
        .Method("UnregisterView", &Self::UnregisterView)
        .Method("RefreshElementCache", engine::Overload<>(&Self::RefreshElementCache))
        .Method("RefreshElementCache", engine::Overload<View>(&Self::RefreshElementCache))
        .Method("ChangeElementsRTL", &Self::ChangeElementsRTL);
}

void UIManager::ShowView(engine::Ref<UIViewId> viewId) {
    // An unknown id ends here, with only the warning from TryGetView.
    if (const View view = TryGetView(viewId)) view->IsOverlay() ? ShowOverlayView(view) : ShowFullScreenView(view);
}

void UIManager::HideView(engine::Ref<UIViewId> viewId) {
    if (const View view = TryGetView(viewId)) view->IsOverlay() ? HideOverlayView(view) : HideFullScreenView(view);
}

void UIManager::HideActiveFullScreenView() {
    if (activeFullScreenView) HideFullScreenView(activeFullScreenView);
}

void UIManager::ShowPreviousFullScreenView() {
    if (previousFullScreenView) ShowFullScreenView(previousFullScreenView);
}

// The next two walk copies of the lists, which listeners may change.

void UIManager::InitializeState() {
    for (const View& view : std::vector(views)) {
        // The view's own IsHidden is not asked, so onViewHidden is also raised for views that were
        // hidden already.
        if (!view->IsOverlay() && view != activeFullScreenView) HideAndTell(view);
    }
    for (const View& view : std::vector(views)) {
        if (view->IsOverlay() && !Holds(activeOverlayViews, view)) HideAndTell(view);
    }
}

void UIManager::HideAllViewsAndReset() {
    if (activeFullScreenView) HideAndTell(activeFullScreenView);
    activeFullScreenView = nullptr;
    // The overlay shown last goes first: with A, B and C in the list, the order is C, B, A.
    for (const View& view : std::vector(activeOverlayViews.rbegin(), activeOverlayViews.rend())) HideAndTell(view);
    activeOverlayViews.clear();
    previousFullScreenView = nullptr;
    // The slot and the list above may hold views that are no longer registered, so they are walked
    // separately. This pass calls Hide on each registered view, active or not, and raises no
    // onViewHidden.
    for (const View& view : std::vector(views)) view->Hide();
}

void UIManager::RegisterView(View view) {
    if (!view) return engine::LogWarning("UIManager: Cannot register null view.");
    if (Holds(views, view)) return;
    views.push_back(view);
    // Done before the event, so that its listeners can already find the new view's elements by id.
    CacheElementsFromView(view);
    onViewRegistered.Invoke(view);
}

void UIManager::UnregisterView(View view) {
    if (!view) return engine::LogWarning("UIManager: Cannot unregister null view.");
    // The event is raised only if the view was in the list.
    if (std::erase(views, view) > 0) onViewUnregistered.Invoke(view);
}

UIManager::View UIManager::GetView(const engine::Ref<UIViewId>& viewId) const {
    const auto found = std::ranges::find_if(views, [&](const View& view) { return view && view->ViewId() == viewId; });
    // Without the test of viewId, a null id would match the first view that has no id of its own.
    // Where two views share an id, the one earlier in the list is found.
    return viewId && found != views.end() ? *found : nullptr;
}

engine::Ref<BaseUIElement> UIManager::GetElement(const engine::Ref<UIElementId>& elementId) const {
    const auto found = elementCache.find(elementId);
    return found != elementCache.end() ? found->second : nullptr;
}

// Starting from an empty map drops elements that are gone or inactive by now. Views that came into
// the list other than through RegisterView get their elements cached here.
void UIManager::RefreshElementCache() {
    elementCache.clear();
    for (const View& view : views) CacheElementsFromView(view);
}

void UIManager::ChangeElementsRTL(bool isRTL) {
    // Elements may have been activated since their view was cached, and the loop below sees only
    // the cache.
    RefreshElementCache();
    for (const auto& [id, element] : elementCache) {
        if (const auto localized = engine::Ref<ILocalizedUIElement>::Cast(element)) localized->SetIsRTL(isRTL);
    }
}

void UIManager::ShowFullScreenView(View view) {
    // Without this, showing the active view again would hide it and make it its own predecessor.
    if (activeFullScreenView == view) return;
    if (activeFullScreenView) {
        previousFullScreenView = activeFullScreenView;
        HideAndTell(activeFullScreenView);
    }
    // Set between the hide and the show: listeners told of the hide still see the old view as
    // active, those told of the show see the new one.
    activeFullScreenView = view;
    ShowAndTell(view);
}

void UIManager::ShowOverlayView(View view) {
    // Keeps each overlay in the list once, so that one hide is enough to remove it.
    if (Holds(activeOverlayViews, view)) return;
    activeOverlayViews.push_back(view);
    ShowAndTell(view);
}

void UIManager::HideFullScreenView(View view) {
    if (view != activeFullScreenView) return;
    // Runs before the slots change, so listeners still find this view in the active slot.
    HideAndTell(view);
    // With A active and B previous, B becomes active and A previous. With no previous view the
    // active slot is left empty, and A can still be brought back by ShowPreviousFullScreenView.
    activeFullScreenView = std::exchange(previousFullScreenView, view);
    if (activeFullScreenView) ShowAndTell(activeFullScreenView);
}

void UIManager::HideOverlayView(View view) {
    // Unlike a full-screen view, an overlay has left the state before its listeners are told.
    if (std::erase(activeOverlayViews, view) > 0) HideAndTell(view);
}

void UIManager::CacheElementsFromView(const View& view) {
    if (!view) return;
    for (const auto& element : view->GetChildElements<BaseUIElement>()) {
        const engine::Ref<UIElementId> id = element->ElementId();
        // The result is false for an id that is already in the map, even if it belongs to the same
        // element. Refreshing a single view therefore warns about elements it cached before, while
        // the full refresh clears the map first.
        if (id && !elementCache.insert_or_assign(id, element).second) {
            engine::LogWarning("UIManager: Duplicate element ID {} found. Overwriting previous entry.", id->Name());
        }
    }
}

UIManager::View UIManager::TryGetView(const engine::Ref<UIViewId>& viewId) const {
    View view = GetView(viewId);
    if (!view) engine::LogWarning("UIManager: View with ID {} not found.", viewId ? viewId->Name() : "");
    return view;
}

void UIManager::OnFirstFrame() {
    if (initializeOnStart) InitializeState();
}

void UIManager::ShowAndTell(View view) const {
    view->Show();
    onViewShown.Invoke(view);
}

// The view is passed by value, so the event names the same view even if Hide leads to a change of
// the slot it was read from.
void UIManager::HideAndTell(View view) const {
    view->Hide();
    onViewHidden.Invoke(view);
}

}
