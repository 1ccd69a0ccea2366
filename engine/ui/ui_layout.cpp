/*
 * Lays out the active root canvases, walking each tree from the top so a parent's rect is settled
 * before its children use it.
 */
#include "engine/ui/ui_layout.h"

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
void layout_tree(GameObject& o) {
    // Checking the object's own flag is enough: the root was active in its hierarchy, and inactive
    // branches are not entered.
    if (!o.active_self() || o.destroying()) return;  // laid out when shown or queried
    if (auto* r = o.get_component<RectTransform>()) r->layout_self();
    for (Transform* c : o.transform().children())
        layout_tree(c->game_object());
}
}  // namespace

void UiLayout::layout_all() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::all())
        if (!c->destroying() && c->game_object().active_in_hierarchy() && c->is_root())
            roots.push_back(c);
    for (Canvas* c : roots)
        layout_tree(c->game_object());
}

}  // namespace engine
