/*
 * Sorts what falls in by its BunnyIdentity. Things without one are ignored, a gift not yet
 * released goes back to return_at, and a released one is counted, shelved, cheered and destroyed.
 */
#include "game/toys/claw/GiftChute.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/toys/ShelveManager.h"
#include "game/toys/claw/BunnyIdentity.h"
#include "game/toys/claw/scene_lookup.h"

namespace game {

void GiftChute::on_trigger_enter_2d(engine::Collider2D& other) {
    engine::GameObject& gift = other.game_object();
    auto* id = gift.get_component<BunnyIdentity>();
    // A won gift lives on for 0.6 seconds, and its new tag keeps a second contact from counting it
    // again.
    if (!id || gift.compare_tag("WonGift")) return;
    if (!id->released) {
        // Tumbled in by itself while the case filled: it goes back on top of the pile.
        gift.transform().set_position(return_at);
        if (auto* rb = gift.get_component<engine::Rigidbody2D>()) rb->set_velocity({0, 0});
        return;
    }
    gift.set_tag("WonGift");
    ++won;
    if (ShelveManager* shelf = ShelveManager::Instance.get()) shelf->AddBunnyToShelve(id->Index);
    engine::Transform* marker = gift.transform().child(0);
    const bool target = marker && marker->game_object().compare_tag("Target");
    claw::play(target ? "Vo_You_Caught_It" : "Vo_Well_Done");
    claw::play("WinGiftSnd");
    if (praise) {
        praise->set_active(true);
        // Each win gets its full two seconds: after wins at 0 and 1.5 the praise hides at 3.5, not
        // at 2.0.
        cancel_invoke("HidePraise");
        invoke("HidePraise", 2.0);
    }
    engine::runtime().destroy(gift, 0.6);
}

void GiftChute::HidePraise() {
    if (praise) praise->set_active(false);
}

}  // namespace game
