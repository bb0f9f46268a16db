#pragma once

#include "engine/core/component.h"

namespace engine {

class RectTransform;

/// What an object asks for along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    float flexible = 0;  ///< Its weight when spare room is shared out.
};

/// A component whose content has a size of its own. Widths are settled first, so a height may depend on the width.
class LayoutSource {
public:
    /// Axis 0 is the width, 1 the height.
    virtual LayoutSize Measure(int axis) = 0;

protected:
    ~LayoutSource() = default;
};

/// What the object's text or layout group asks for, overruled by its layout element.
LayoutSize MeasureObject(const SceneObject& object, int axis);

/// A component that the layout of its object depends on.
class LayoutComponent : public Component {
protected:
    void OnEnable() override { RequestLayout(); }
    void OnDisable() override { RequestLayout(); }
    void RequestLayout() const;
};

/// Tells the parent's layout group, or a content fitter, what size the object wants. Negative parts say nothing.
class LayoutElement final : public LayoutComponent {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    /// The parent's group leaves the object where its anchors put it.
    bool IgnoresLayout() const { return ignoreLayout; }
    void Overrule(LayoutSize& size, int axis) const;

private:
    bool ignoreLayout = false;
    Vector2 minSize{-1};
    Vector2 preferredSize{-1};
    Vector2 flexibleSize{-1};
};

/// Gives its rect the size that the object's content prefers.
class ContentFitter final : public LayoutComponent {
public:
    static void Describe(TypeBuilder<ContentFitter>& type);

    void Fit(int axis) const;

    bool fitWidth = false;
    bool fitHeight = false;
};

}
