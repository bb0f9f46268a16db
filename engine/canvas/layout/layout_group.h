#pragma once

#include "engine/canvas/layout/layout_element.h"

namespace engine {

template <class Enum>
class EnumBuilder;

struct Padding {
    static void Describe(TypeBuilder<Padding>& type);
    bool operator==(const Padding&) const = default;

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

enum class ChildAlignment {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
void Describe(EnumBuilder<ChildAlignment>& type);

/// How a layout group sizes its children along one axis.
enum class ChildSizing {
    Own,        ///< Each keeps its size.
    Preferred,  ///< Each gets what it asks for, less if room is short; flexible ones share the rest.
    Fill,       ///< As `Preferred`, and every child counts as flexible.
};
void Describe(EnumBuilder<ChildSizing>& type);

/// Lines up the active children of its object, from the left or from the top.
class LayoutGroup : public LayoutComponent, public LayoutSource {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    Padding GetPadding() const { return padding; }
    void SetPadding(Padding value) { Set(padding, value); }
    ChildAlignment GetChildAlignment() const { return childAlignment; }
    void SetChildAlignment(ChildAlignment value) { Set(childAlignment, value); }
    bool ReverseOrder() const { return reverseOrder; }
    void SetReverseOrder(bool value) { Set(reverseOrder, value); }
    void SetChildWidth(ChildSizing value) { Set(childWidth, value); }
    void SetChildHeight(ChildSizing value) { Set(childHeight, value); }

    LayoutSize Measure(int axis) override;
    void Arrange(int axis);

protected:
    explicit LayoutGroup(int axis) : mainAxis(axis) {}

private:
    template <class T>
    void Set(T& field, T value) {
        field = value;
        RequestLayout();
    }

    template <class Function>
    void ForEachChild(int axis, Function function) const;
    void ArrangeAlong(float room, float inset, float shareBefore);
    void ArrangeAcross(float room, float inset, float shareBefore) const;
    float PaddingOf(int axis) const;

    int mainAxis;
    Padding padding;
    float spacing = 0;
    ChildAlignment childAlignment = ChildAlignment::TopLeft;
    bool reverseOrder = false;
    ChildSizing childWidth = ChildSizing::Own;
    ChildSizing childHeight = ChildSizing::Own;
};

class HorizontalLayout final : public LayoutGroup {
public:
    HorizontalLayout() : LayoutGroup(0) {}
};

class VerticalLayout final : public LayoutGroup {
public:
    VerticalLayout() : LayoutGroup(1) {}
};

}
