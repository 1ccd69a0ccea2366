/*
 * Fills the case, shows what to catch and lets the gifts fall. The start takes the gift templates
 * from the machine, shuffles the template and place numbers, spawns the gifts and puts the
 * target's picture on the board; the first shuffled template number is the target. Each gift's
 * first child carries the tag Target or TargetN, and the drop finds the gifts through it. The
 * board routine leads into the drop, which gives the gifts their bodies, while a shuffle finds the
 * gifts by their own tag, Bunny.
 */
#include "game/toys/claw/GamePlayManager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/fluent.h"
#include "game/shell/session/saved_keys.h"
#include "game/toys/ShelveManager.h"
#include "game/toys/claw/ClawMachineHandler.h"
#include "game/toys/claw/scene_lookup.h"

namespace game {

using engine::GameObject;
using namespace claw;

void GamePlayManager::describe(engine::ClassBuilder<GamePlayManager>& b) {
    using C = GamePlayManager;
    // The names handed to invoke, EnableHomeBtn and PlaySound, are among those bound here. The
    // setter of target_template discards its value, so the target can be read but not set from
    // outside.
    b.method("ShowTargetBoard", &C::ShowTargetBoard)
        .method("ShuffleGift", &C::ShuffleGift)
        .method("AttachRigidBody", &C::AttachRigidBody)
        .method("SetTargetBoard", &C::SetTargetBoard)
        .method("SpawnGifts", &C::SpawnGifts)
        .method("SpawnSpecialGifts", &C::SpawnSpecialGifts)
        .method("EnableHomeBtn", &C::EnableHomeBtn)
        .method("PlaySound", &C::PlaySound)
        .field("_TargetSprt", &C::_TargetSprt)
        .property(
            "target_template", [](const C& c) { return c.target_template(); }, [](C&, int) {})
        .static_value("Instance", [] { return engine::Value{static_cast<bool>(Instance)}; });
}

// Swaps each place with one drawn from itself onward, so the list keeps the same numbers: none is
// lost or doubled. The draw is used as an index and has to stay below n.
void GamePlayManager::Reshuffle(std::vector<int>& Num) {
    const int n = static_cast<int>(Num.size());
    for (int i = 0; i < n; ++i)
        std::swap(Num[static_cast<std::size_t>(i)],
                  Num[static_cast<std::size_t>(engine::random().range(i, n))]);
}

void GamePlayManager::awake() {
    if (GameObject* t = named("Toturial")) {
        _TutorialObj = t;
        t->set_active(false);
    }
}

void GamePlayManager::on_destroy() {
    // Leaves Instance alone when a newer board has already taken it.
    if (Instance.get() == this) Instance = nullptr;
}

void GamePlayManager::start() {
    Instance = this;
    // Machines count from 1, so machine 1 is index 0. A number of 0 would wrap to a huge index and
    // fail the size check below.
    const std::size_t active = static_cast<std::size_t>(_ActiveMachine - 1);
    if (active < _Machine.size() && _Machine[active])
        if (auto* claw = _Machine[active]->get_component<ClawMachineHandler>()) {
            // The templates have to be loaded before the list is copied. With no machine the list
            // stays empty, and spawn then warns and makes nothing.
            claw->load_gifts();
            _SpawnObj = claw->_Gifts;
        }
    // Both shuffles come before the spawning, which takes the target from the first template
    // number and deals out the places in order.
    Reshuffle(_Shuffle_IntArray);
    Reshuffle(_Shuffle_PosArray);
    if (game_object().scene().name() == "Machine35")
        SpawnSpecialGifts();
    else
        SpawnGifts();
    // Only after the spawning, which is what sets _TargetSprt.
    SetTargetBoard();
    engine::PrefStore& prefs = engine::runtime().prefs();
    // The first visit starts the tutorial. Back and home stay usable all through it: a child
    // is never shut in.
    if (!prefs.has_key(keys::StartToturial)) prefs.set_int(keys::StartToturial, 0);
    if (show_board_at_start) ShowTargetBoard();
}

// ---------------------------------------------------------------- filling the case

// A copy of template `template_number` (1 .. 10) at place `place_number` (1 .. 10), its
// marker child tagged `mark`; none when either number is out of range or the template is
// missing.
GameObject* GamePlayManager::spawn(int template_number, int place_number, const char* mark) {
    const auto t = static_cast<std::size_t>(template_number - 1);
    const auto p = static_cast<std::size_t>(place_number - 1);
    if (template_number < 1 || t >= _SpawnObj.size() || !_SpawnObj[t]) {
        SNACK_WARN("gift board: no gift template " << template_number);
        return nullptr;
    }
    if (place_number < 1 || p >= _GiftSpawnPos.size() || !_GiftSpawnPos[p]) {
        SNACK_WARN("gift board: no spawn place " << place_number);
        return nullptr;
    }
    GameObject* gift = engine::runtime().instantiate(
        *_SpawnObj[t], _SpawnObj_Pos ? &_SpawnObj_Pos->transform() : nullptr);
    if (!gift) return nullptr;
    gift->transform().set_position(_GiftSpawnPos[p]->transform().position());
    // The tag goes on the child, so the gift keeps the tag of its own that the claw and the
    // shuffle go by.
    if (engine::Transform* marker = gift->transform().child(0)) marker->game_object().set_tag(mark);
    return gift;
}

// With templates 7, 2, 9 ... and places 3, 8, 1, 5, 10 ..., template 7 goes to places 3, 8, 1 and
// 5, and template 2 to place 10.
void GamePlayManager::SpawnGifts() {
    const int target = target_template();
    for (int k = 0; k < kTargetCopies && static_cast<std::size_t>(k) < _Shuffle_PosArray.size();
         ++k)
        if (GameObject* gift =
                spawn(target, _Shuffle_PosArray[static_cast<std::size_t>(k)], "Target"))
            if (auto* r = gift->get_component<engine::SpriteRenderer>()) _TargetSprt = r->sprite;
    // Starts at 1 because entry 0 is the target. The six others use place entries 4 to 9, so all
    // ten places are filled once and three of ten templates stay out.
    for (int i = 1; i <= kOthers; ++i) {
        const auto ti = static_cast<std::size_t>(i);
        const auto pi = static_cast<std::size_t>(i + kTargetCopies - 1);
        if (ti >= _Shuffle_IntArray.size() || pi >= _Shuffle_PosArray.size()) break;
        spawn(_Shuffle_IntArray[ti], _Shuffle_PosArray[pi], "TargetN");
    }
}

// The special case's targets: one template's body, each dressed in another's parts, so the
// board shows the part they share.
void GamePlayManager::SpawnSpecialGifts() {
    // The usual filling comes first, as the loop below finds the targets by the tag that spawn
    // gives their markers.
    SpawnGifts();
    int k = 0;
    for (GameObject* marker : engine::runtime().find_all_with_tag("Target")) {
        engine::Transform* gift = marker->transform().parent();
        const auto from = static_cast<std::size_t>(k++);
        if (!gift || from >= _Shuffle_IntArray.size()) continue;
        const auto t = static_cast<std::size_t>(_Shuffle_IntArray[from] - 1);
        if (t >= _SpawnObj.size() || !_SpawnObj[t]) continue;
        if (engine::Transform* shared = gift->child(1))
            if (auto* r = shared->game_object().get_component<engine::SpriteRenderer>())
                _TargetSprt = r->sprite;
    }
}

void GamePlayManager::SetTargetBoard() {
    for (const Obj& icon : _TagetBoardObj)
        if (auto* r = icon ? icon->get_component<engine::SpriteRenderer>() : nullptr)
            r->sprite = _TargetSprt;
}

// ---------------------------------------------------------------- board and drop

void GamePlayManager::ShowTargetBoard() {
    start_routine(board());
}

engine::Routine GamePlayManager::board() {
    play("Vo_Catch_This_One");
    co_await engine::wait(0.5);
    std::vector<engine::Transform*> icons;
    // Takes no more icons than _TargetObj has room for, five by default, because each icon's size
    // is kept there under the same index.
    if (_TargetBoard)
        if (engine::Transform* group = _TargetBoard->transform().child(0))
            for (engine::Transform* c : group->children())
                if (icons.size() < _TargetObj.size()) icons.push_back(c);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const engine::Vec3 s = icons[i]->local_scale();
        // The resting size is saved before the icon grows, so that the last pulse can return to
        // it.
        _TargetObj[i] = {s.x, s.y, 0};
        engine::tween::scale(*icons[i], engine::Vec3{s.x + 0.2f, s.y + 0.2f, 1}, 0.4f)
            .ease(engine::Ease::Linear);
        play("TargetSound");
        co_await engine::wait(0.3);
        // The board may have gone during the wait, and the icons with it, so it is asked for
        // again.
        if (i < icons.size() && _TargetBoard)
            engine::tween::scale(*icons[i], engine::Vec3{s.x, s.y, 1}, 0.4f)
                .ease(engine::Ease::Linear);
    }
    // The first icon pulses once more. Its scale may be read in the middle of a tween here: with a
    // single icon the shrinking has only just begun. That is why it returns to the saved size and
    // not to s.
    if (!icons.empty() && _TargetBoard) {
        const engine::Vec3 s = icons[0]->local_scale();
        engine::tween::scale(*icons[0], engine::Vec3{s.x + 0.2f, s.y + 0.2f, 1}, 0.4f)
            .ease(engine::Ease::Linear);
        co_await engine::wait(0.3);
        if (_TargetBoard)
            engine::tween::scale(*icons[0], engine::Vec3{_TargetObj[0].x, _TargetObj[0].y, 1}, 0.4f)
                .ease(engine::Ease::Linear);
        co_await engine::wait(1);
    }
    play("PopupHide");
    if (_TargetBoard) {
        engine::tween::scale(*_TargetBoard, engine::Vec3{0.8469058f, 0.8469059f, 1}, 1)
            .ease(engine::Ease::Linear);
        engine::tween::move(*_TargetBoard, engine::Vec3{kBoardX, kBoardY, 0}, 1)
            .ease(engine::Ease::Linear);
    }
    // As long as the two tweens above, so the board has arrived before its drawing order changes.
    co_await engine::wait(1);
    if (_TargetBoard) {
        // The icons go one above the board, at 51 over 50, or they could vanish behind it.
        if (auto* r = _TargetBoard->get_component<engine::SpriteRenderer>()) r->sorting_order = 50;
        for (const Obj& icon : _TagetBoardObj)
            if (auto* r = icon ? icon->get_component<engine::SpriteRenderer>() : nullptr)
                r->sorting_order = 51;
    }
    AttachRigidBody();
    if (!tutorial_running()) invoke("EnableHomeBtn", 1);
}

void GamePlayManager::EnableHomeBtn() {
    set_box3d(named("HomeBTn"), true);
}

void GamePlayManager::AttachRigidBody() {
    start_routine(drop());
}

// Gives the gifts their bodies 0.1 seconds apart, the targets first. With four targets and six
// others the last one gets its body at 0.9 seconds, and the shelf's buttons come on at 1.0.
engine::Routine GamePlayManager::drop() {
    if (ClawMachineHandler* claw = ClawMachineHandler::Instance.get()) {
        for (const auto& text : {claw->_ClawMoveText, claw->_ShuffleMoveText})
            if (text && text->transform().parent())
                text->transform().parent()->game_object().set_active(true);
    }
    for (const bool target : {true, false}) {
        const char* mark = target ? "Target" : "TargetN";
        // Collected as references before the first wait, since a gift may be destroyed while the
        // routine sleeps; the check in the loop then skips it.
        std::vector<engine::Ref<GameObject>> gifts;
        for (GameObject* m : engine::runtime().find_all_with_tag(mark))
            if (m->transform().parent())
                gifts.emplace_back(&m->transform().parent()->game_object());
        for (const auto& gift : gifts) {
            if (!gift) continue;
            // A gift that already has a body keeps it and gets no second one.
            if (!gift->get_component<engine::Rigidbody2D>())
                gift->add_component<engine::Rigidbody2D>();
            if (target) invoke("PlaySound", 1);
            co_await engine::wait(0.1);
        }
    }
    if (ShelveManager* shelf = ShelveManager::Instance.get()) shelf->EnableBtn();
}

void GamePlayManager::PlaySound() {
    one_shot("DropBunnySnd");
}

// ---------------------------------------------------------------- the free shuffle

void GamePlayManager::show_shuffle_button(bool ready) {
    if (!_ShuffleBtn) return;
    // Picture 0 is for running and 1 for ready. With too few pictures the old one stays, but the
    // button is still switched.
    const std::size_t pic = ready ? 1 : 0;
    if (pic < _ShuffleBtnSprt.size())
        if (auto* r = _ShuffleBtn->get_component<engine::SpriteRenderer>())
            r->sprite = _ShuffleBtnSprt[pic];
    set_button(_ShuffleBtn.get(), ready);
}

// Deals each gift the next number of a fresh shuffle, so no two share a place; number 3 is index
// 2. Gifts beyond the last number stay where they are, and a missing place leaves its gift
// unmoved.
void GamePlayManager::move_gifts() {
    Reshuffle(_Shuffle_PosArray);
    std::size_t i = 0;
    for (GameObject* gift : engine::runtime().find_all_with_tag("Bunny")) {
        if (i >= _Shuffle_PosArray.size()) break;
        const auto p = static_cast<std::size_t>(_Shuffle_PosArray[i++] - 1);
        if (p >= _GiftSpawnPos.size() || !_GiftSpawnPos[p]) continue;
        gift->transform().set_position(_GiftSpawnPos[p]->transform().position());
        if (auto* rb = gift->get_component<engine::Rigidbody2D>()) {
            // The speed and spin of the old fall would otherwise go on at the new place.
            rb->set_velocity({0, 0});
            rb->set_angular_velocity(0);
        }
    }
}

void GamePlayManager::ShuffleGift() {
    start_routine(free_shuffle());
}

// The claw's zone is off from before the gifts move until 0.5 seconds later, so a gift set down in
// it is not taken as a catch. The button is back after 0.2 seconds.
engine::Routine GamePlayManager::free_shuffle() {
    set_box(named("ClawTrigger"), false);
    show_shuffle_button(false);
    move_gifts();
    co_await engine::wait(0.2);
    show_shuffle_button(true);
    co_await engine::wait(0.3);
    set_box(named("ClawTrigger"), true);
}

}  // namespace game
