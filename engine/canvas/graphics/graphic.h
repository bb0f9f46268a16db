#pragma once

#include "engine/canvas/layout/layout_element.h"

namespace engine {

class Painter;

/// Something that is drawn in its object's rect, and that pointers can hit. Children are drawn over their parent, and
/// later siblings over earlier ones.
class Graphic : public LayoutComponent {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// The painter is set to the object's local space and to the graphic's colour.
    virtual void Paint(Painter& painter, Rect rect) = 0;

    /// Multiplies the colour. It belongs to the control that shows its state with this graphic.
    Color tint = White;

private:
    Color color = White;
    bool raycastTarget = true;  ///< A wholly transparent graphic can still be hit, and costs nothing to draw.
};

}
