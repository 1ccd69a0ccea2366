/*
 * Turns each listed potato into a bunch of sticks and frees the basket after the last one. The
 * trigger notes the potato in taken_ and starts chop(), which sinks it, works the press, shows the
 * next bunch and counts it in cut. While potatoes remain, point_at_next_potato() moves the hint
 * along; otherwise the basket's box and hint come on.
 */
#include "game/kitchen/fries/Potato_Cutter.h"

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/tween/fluent.h"
#include "game/kitchen/fries/fries_steps.h"
#include "game/kitchen/station_steps.h"

namespace game {

namespace {
constexpr float kHintRight = 0.25f;  // the hint stands under a potato, a little to its right
}

void Potato_Cutter::on_trigger_enter_2d(engine::Collider2D& other) {
    if (name() != _Game_Object) return;
    engine::GameObject* o = &other.game_object();
    // Pieces are matched by object, not by name, since several potatoes are accepted.
    bool listed =
        std::any_of(Potatoes.begin(), Potatoes.end(),
                    [o](const engine::Ref<engine::GameObject>& p) { return p.get() == o; });
    bool again =
        std::any_of(taken_.begin(), taken_.end(),
                    [o](const engine::Ref<engine::GameObject>& p) { return p.get() == o; });
    if (!listed || again) return;
    // Noted before the routine starts, so the same potato touching the zone again is not cut
    // twice.
    taken_.emplace_back(o);
    start_routine(chop(o));
}

bool Potato_Cutter::point_at_next_potato() {
    for (const auto& p : Potatoes) {
        // Empty or destroyed entries are passed over, and so is a potato still sinking into the
        // hopper, as it is already in taken_.
        if (!p || std::find(taken_.begin(), taken_.end(), p) != taken_.end()) continue;
        if (Current_Indi) {
            engine::Vec3 at = Current_Indi->transform().position();
            // Only x follows the potato; the hint keeps its own height and depth.
            at.x = p->transform().position().x + kHintRight;
            Current_Indi->transform().set_position(at);
            Current_Indi->set_active(true);
        }
        return true;
    }
    return false;
}

engine::Routine Potato_Cutter::chop(engine::Ref<engine::GameObject> potato) {
    station::show(Current_Indi.get(), false);
    fries::freeze(potato.get());
    // Into the hopper: it sinks and shrinks out of sight under the press.
    engine::Vec3 hopper = transform().position();
    engine::tween::move(potato->transform(), hopper, 0.2f);
    engine::tween::scale(potato->transform(), engine::Vec3{0.6f, 0.6f, 1}, 0.2f);
    co_await engine::wait(0.2);
    if (potato) potato->set_active(false);

    if (Press) {
        engine::Transform& t = Press->transform();
        // The height is read before the push, so the press can spring back to where it stood.
        float rest = t.local_position().y;
        engine::tween::local_move_y(t, rest - kPressDepth, kPressTime).ease(engine::Ease::InQuad);
        co_await engine::wait(kPressTime);
        station::play(Chop_s.get());
        engine::tween::local_move_y(t, rest, 0.3f).ease(engine::Ease::OutBack);
    } else {
        station::play(Chop_s.get());
    }
    // The count before this cut is the index of its bunch: the first potato shows Sticks[0], the
    // second Sticks[1]. A short list or an empty entry just shows nothing.
    std::size_t n = static_cast<std::size_t>(cut);
    if (n < Sticks.size() && Sticks[n]) {
        engine::Vec3 size = Sticks[n]->transform().local_scale();
        fries::pop_in(Sticks[n].get(), size, 0.3f);
    }
    ++cut;
    station::cheer("Celebration_s");

    co_await engine::wait(0.3);
    // With three potatoes, the second cut gives 2 < 3 and the hint moves on; the third gives 3 <
    // 3, which fails, and the basket is freed.
    if (static_cast<std::size_t>(cut) < Potatoes.size()) {
        point_at_next_potato();
        co_return;
    }
    station::cheer("Task_Cmp_S");
    station::set_box(Basket.get(), true);
    station::show(Basket_Indi.get(), true);
    station::play(Vo_Next.get());
}

}  // namespace game
