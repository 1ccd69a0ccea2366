/*
 * Looks up a graphic's rect and its canvas afresh on each call, so reparenting needs no cache
 * update.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rect_transform() const {
    return game_object().get_component<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return game_object().get_component_in_parent<Canvas>();
}

}  // namespace engine
