/*
 * Registers the colour and raycast flag; the tint is left out, as controls drive it.
 */
#include "engine/canvas/graphics/graphic.h"

#include "engine/core/type_builder.h"

namespace engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::color, &Graphic::SetColor).Field("raycastTarget", &Graphic::raycastTarget);
}

}
