/*
 * Takes the dropped ball from the roller to the play scene. squishydragend picks the ball by its
 * tag, hangs it under the roller and saves its number; carry_off then drives the roller away and
 * loads the next scene. The ball itself travels in the static `clickball`, which take_chosen
 * empties.
 */
#include "game/play/squishy/SquishyballScript.h"

#include <cctype>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "game/play/squishy/MoveTween.h"
#include "game/shell/session/saved_keys.h"

namespace game {

using engine::GameObject;

void SquishyballScript::describe(engine::ClassBuilder<SquishyballScript>& b) {
    b.method("squishydragend", &SquishyballScript::squishydragend)
        .static_field("ball", &SquishyballScript::ball)
        .static_value("clickball", [] {
            return engine::Value{static_cast<bool>(SquishyballScript::clickball)};
        });
}

void SquishyballScript::start() {
    // Static, so it would otherwise keep the number from an earlier visit.
    ball = 1;
}

int SquishyballScript::number_of(const GameObject& o) {
    const std::string& n = o.name();
    std::size_t i = n.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(n[i - 1])))
        --i;
    // Over three digits counts as no number, which also keeps stoi in range: "Ball_12" gives 12,
    // "Ball_1234" gives 1.
    if (i == n.size() || n.size() - i > 3) return 1;
    return std::stoi(n.substr(i));
}

GameObject* SquishyballScript::take_chosen() {
    GameObject* o = clickball.get();
    clickball = nullptr;
    return o;
}

void SquishyballScript::squishydragend() {
    if (chosen_) return;  // one ball rides the roller
    GameObject* dropped = engine::runtime().find_with_tag(kDroppedTag);
    if (!dropped) {
        SNACK_TRACE(name() << ": no ball was dropped on the roller");
        return;
    }
    // Set only once a ball is found, so a drop that missed can be tried again.
    chosen_ = true;
    if (GameObject* hand = engine::find("Hand")) hand->set_active(false);
    // The other balls stay where they are.
    for (GameObject* other : engine::runtime().find_all_with_tag(kBallTag))
        if (auto* box = other->get_component<engine::BoxCollider2D>()) box->set_enabled(false);
    if (roller) dropped->transform().set_parent(&roller->transform());
    clickball = dropped;
    ball = number_of(*dropped);
    engine::runtime().prefs().set_int(keys::clickball, ball);
    start_routine(carry_off());
}

engine::Routine SquishyballScript::carry_off() {
    co_await engine::wait(0.1);
    if (roller)
        if (auto* drive = roller->get_component<MoveTween>()) drive->set_enabled(true);
    // Gives the roller a second to drive before the scene changes.
    co_await engine::wait(1);
    // The ball leaves the roller and goes along to the play scene on its own.
    if (GameObject* kept = clickball.get()) {
        // Detached first, because the roller belongs to this scene and would take its children
        // with it.
        kept->transform().set_parent(nullptr);
        engine::runtime().dont_destroy_on_load(*kept);
    }
    if (!engine::runtime().load_scene(kPlayScene)) {
        // The ball stays here: nothing would copy it and let it go.
        if (GameObject* kept = take_chosen()) engine::destroy(kept);
    }
}

}  // namespace game
