/*
 * Sizes an image to its sprite, first collapsing the anchors so that the size delta alone decides.
 */
#include "engine/ui/image.h"

#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Image::set_native_size() {
    if (RectTransform* r = rect_transform()) {
        Vec2 px = Sprites::find(sprite).pixel_size;
        r->anchor_max = r->anchor_min;
        r->size_delta = px;
    }
}

}  // namespace engine
