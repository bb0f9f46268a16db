#pragma once

#include <map>

#include "ui/views/base_views.h"

namespace Tolmark::Tools {

/// Shows one full-screen view at a time and any overlays beside it, and hands out the elements of its views.
class UIManager : public Singleton<UIManager> {
public:
    using View = engine::Ref<BaseUIView>;

    static void Describe(engine::TypeBuilder<UIManager>& type);

    virtual void ShowView(engine::Ref<UIViewId> viewId);
    /// Hiding the full-screen view brings the previous one back, so the last two take turns.
    virtual void HideView(engine::Ref<UIViewId> viewId);
    virtual void HideActiveFullScreenView();
    virtual void ShowPreviousFullScreenView();
    /// Hides every view that is not listed as active, and shows none.
    virtual void InitializeState();
    virtual void HideAllViewsAndReset();

    // The setters show and hide nothing.
    View ActiveFullScreenView() const { return activeFullScreenView; }
    virtual void SetActiveFullScreenView(View view) { activeFullScreenView = view; }
    View PreviousFullScreenView() const { return previousFullScreenView; }
    virtual void SetPreviousFullScreenView(View view) { previousFullScreenView = view; }
    /// In the order in which they were shown.
    const std::vector<View>& ActiveOverlayViews() const { return activeOverlayViews; }

    const std::vector<View>& Views() const { return views; }
    virtual void RegisterView(View view);
    /// The view keeps its place on the screen, and its elements theirs in the cache.
    virtual void UnregisterView(View view);
    virtual View GetView(const engine::Ref<UIViewId>& viewId) const;

    template <class T>
    engine::Ref<T> GetView(const engine::Ref<UIViewId>& viewId) const {
        return engine::Ref<T>::Cast(GetView(viewId));
    }

    /// Only elements that were active when their view was cached are found.
    virtual engine::Ref<BaseUIElement> GetElement(const engine::Ref<UIElementId>& elementId) const;

    template <class T>
    engine::Ref<T> GetElement(const engine::Ref<UIElementId>& elementId) const {
        return engine::Ref<T>::Cast(GetElement(elementId));
    }

    virtual void RefreshElementCache();
    virtual void RefreshElementCache(View view) { CacheElementsFromView(view); }
    /// Reaches the elements that have an id and are active now.
    void ChangeElementsRTL(bool isRTL);

    // The first two do not wait for the view's animation.
    engine::SceneEvent<View>& OnViewShown() { return onViewShown; }
    engine::SceneEvent<View>& OnViewHidden() { return onViewHidden; }
    engine::SceneEvent<View>& OnViewRegistered() { return onViewRegistered; }
    engine::SceneEvent<View>& OnViewUnregistered() { return onViewUnregistered; }

protected:
    virtual void ShowFullScreenView(View view);
    virtual void ShowOverlayView(View view);
    virtual void HideFullScreenView(View view);
    virtual void HideOverlayView(View view);
    virtual void CacheElementsFromView(const View& view);
    /// Warns if there is none.
    virtual View TryGetView(const engine::Ref<UIViewId>& viewId) const;

private:
    void OnFirstFrame() override;
    void ShowAndTell(View view) const;
    void HideAndTell(View view) const;

    std::vector<View> views;
    View activeFullScreenView;
    std::vector<View> activeOverlayViews;
    bool initializeOnStart = false;
    engine::SceneEvent<View> onViewShown;
    engine::SceneEvent<View> onViewHidden;
    engine::SceneEvent<View> onViewRegistered;
    engine::SceneEvent<View> onViewUnregistered;

    View previousFullScreenView;
    std::map<engine::Ref<UIElementId>, engine::Ref<BaseUIElement>> elementCache;
};

}
