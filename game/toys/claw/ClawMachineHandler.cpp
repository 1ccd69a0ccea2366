/*
 * Runs one claw machine through three timed routines: a grab, a shuffle and a demonstration, each
 * started by a click that busy() lets through. grab() spends a move, opens and lowers the claw,
 * closes the arms, lifts, travels to the drop point and lets go. It finds its catch by the
 * PickBunny tag, so it shares the gift with ArmTrigger through the scene rather than through
 * calls. grab() and shuffle() switch controls off and later on again. With no moves left, a click
 * asks the pop-up manager for the matching shop instead.
 */
#include "game/toys/claw/ClawMachineHandler.h"

#include <string>

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_mask.h"
#include "engine/tween/fluent.h"
#include "engine/ui/text.h"
#include "game/economy/PopUpManager.h"
#include "game/economy/toy_coins.h"
#include "game/toys/ShelveManager.h"
#include "game/toys/claw/ArmTrigger.h"
#include "game/toys/claw/BunnyIdentity.h"
#include "game/toys/claw/ClawTrigger.h"
#include "game/toys/claw/GamePlayManager.h"
#include "game/toys/claw/scene_lookup.h"

namespace game {

using engine::GameObject;
using namespace claw;

void ClawMachineHandler::describe(engine::ClassBuilder<ClawMachineHandler>& b) {
    using C = ClawMachineHandler;
    // grab() and shuffle() call StopSound and EnableClawItem later by these names, so an entry
    // renamed here must be renamed there too.
    b.method("OnClickPicToy", &C::OnClickPicToy)
        .method("ShuffleGift", &C::ShuffleGift)
        .method("AddClawMoveToGame", &C::AddClawMoveToGame)
        .method("AddShuffleMoveToGame", &C::AddShuffleMoveToGame)
        .method("GiveClaw2MoveWithCoin", &C::GiveClaw2MoveWithCoin)
        .method("SetClaw_ShuffleText", &C::SetClaw_ShuffleText)
        .method("DisableClawItem", &C::DisableClawItem)
        .method("EnableClawItem", &C::EnableClawItem)
        .method("OnClickBtnRight", &C::OnClickBtnRight)
        .method("OnClickBtnLeft", &C::OnClickBtnLeft)
        .method("OnReleaseHandle", &C::OnReleaseHandle)
        .method("OnClickPlayBtn", &C::OnClickPlayBtn)
        .method("StopSound", &C::StopSound)
        .field("_ClawMoveCount", &C::_ClawMoveCount)
        .field("_ShuffleMoveCount", &C::_ShuffleMoveCount)
        .field("_R_ArmAngle", &C::_R_ArmAngle)
        .field("_L_ArmAngle", &C::_L_ArmAngle)
        .property(
            "_SelectedMachine", [](const C& c) { return c.selected_machine(); }, [](C&, int) {})
        .property(
            "busy", [](const C& c) { return c.busy(); }, [](C&, bool) {})
        .static_value("Instance", [] { return engine::Value{static_cast<bool>(Instance)}; });
}

// Only the last character counts, so a single digit can be read. A name without a closing digit
// leaves the number unchanged. load_gifts() builds its paths from it, so it has to be known before
// start().
void ClawMachineHandler::awake() {
    // "Machine3" is machine 3.
    const std::string& scene = game_object().scene().name();
    if (!scene.empty() && scene.back() >= '0' && scene.back() <= '9')
        _SelectedMachine = scene.back() - '0';
}

// A missing template still takes its slot as null, so entry n - 1 stays gift n: for machine 3,
// entry 0 comes from GiftPrefebs/G3/M_Bunny1. Once the list is filled, later calls return at once.
void ClawMachineHandler::load_gifts() {
    if (!_Gifts.empty()) return;
    for (int n = 1; n <= 10; ++n) {
        std::string path =
            "GiftPrefebs/G" + std::to_string(_SelectedMachine) + "/M_Bunny" + std::to_string(n);
        const engine::Prefab* p = engine::Resources::load(path);
        if (!p) SNACK_WARN("claw machine: no gift template " << path);
        _Gifts.push_back(p);
    }
}

void ClawMachineHandler::start() {
    load_gifts();
    Instance = this;
    if (_ClawArm) {
        // The arms sit below the carriage as the children of child 0 of its child 0, left first.
        // Unless both are there, neither is set here, and the arm methods skip an unset arm.
        engine::Transform* claw = _ClawArm->transform().child(0);
        engine::Transform* arms = claw ? claw->child(0) : nullptr;
        if (arms && arms->child_count() >= 2) {
            _LeftArm = &arms->child(0)->game_object();
            _RightArm = &arms->child(1)->game_object();
        }
    }
    SetClaw_ShuffleText();
    set_up_controls();
}

void ClawMachineHandler::on_destroy() {
    if (Instance.get() == this) Instance = nullptr;
}

// The controls a visit starts with. After the tutorial every control is ready; during it the
// joystick alone is, and the tutorial hands on to the grab button.
void ClawMachineHandler::set_up_controls() {
    const bool tutorial = tutorial_running();
    set_button(named("button-1"), !tutorial);
    set_box(named("handle1"), !tutorial);
    set_box(named("handle2"), !tutorial);
    set_shown("Indicatore1", tutorial);
    set_shown("black", tutorial);
    set_shown("HandleIndicator11", false);
    set_shown("Toturial", false);
}

void ClawMachineHandler::SetClaw_ShuffleText() {
    auto write = [](const Obj& o, int n) {
        if (auto* t = o ? o->get_component<engine::Text>() : nullptr) t->text = std::to_string(n);
    };
    write(_ClawMoveText, _ClawMoveCount);
    write(_ShuffleMoveText, _ShuffleMoveCount);
}

// ---------------------------------------------------------------- arms

void ClawMachineHandler::turn_arms(float right, float left, float seconds, bool bounce) {
    // Killing first drops a turn that still runs or that ArmTrigger paused at a gift. The angles
    // mirror each other: in a grab 20 and -20 open the arms, -4 and 4 close them.
    const engine::Ease e = bounce ? engine::Ease::OutBounce : engine::Ease::Linear;
    if (_RightArm) {
        engine::tween::kill(*_RightArm);
        engine::tween::local_rotate(*_RightArm, {0, 0, right}, seconds).ease(e);
    }
    if (_LeftArm) {
        engine::tween::kill(*_LeftArm);
        engine::tween::local_rotate(*_LeftArm, {0, 0, left}, seconds).ease(e);
    }
}

// ArmTrigger switches off the collider of an arm that meets a gift, so both have to be enabled
// again here. A grab closes with trigger arms and ends with solid ones.
void ClawMachineHandler::set_arm_colliders(bool trigger, bool enabled) {
    for (const Obj& arm : {_RightArm, _LeftArm}) {
        auto* c = arm ? arm->get_component<engine::PolygonCollider2D>() : nullptr;
        if (!c) continue;
        c->set_is_trigger(trigger);
        c->set_enabled(enabled);
    }
}

// The grab, shuffle and handle controls, off while the claw works.
void ClawMachineHandler::set_controls(bool on) {
    if (GamePlayManager* board = GamePlayManager::Instance.get())
        set_button(board->_ShuffleBtn.get(), on);
    set_button(_MoveDownBtn.get(), on);
    // The handle is switched through its box here and passed over in the shelf's list below, so
    // set_button() is not applied to it as well.
    set_box(_Handle.get(), on);
    set_box(named("ControllBunny"), on);
    // The shelf waits too: opened mid-grab it would freeze controls the grab is about to wake.
    if (ShelveManager* shelf = ShelveManager::Instance.get())
        for (const auto& o : shelf->_DisableBtn)
            if (o && o.get() != _Handle.get()) set_button(o.get(), on);
}

// ---------------------------------------------------------------- one grab

void ClawMachineHandler::OnClickPicToy() {
    if (busy()) return;
    if (_ClawMoveCount < 1) {
        // The grab button waits for the shop to close, but only when a shop did open: an
        // unopened shop would never give it back.
        PopUpManager* shops = PopUpManager::Instance.get();
        if (shops && shops->open_claw_move_shop()) set_button(named("button-1"), false);
        return;
    }
    start_routine(grab());
}

// Takes the gift out of the claw but gives it no new body: grab() adds one afterwards, free of the
// position freeze ArmTrigger set on the old, so the gift can fall. As a sibling of the carriage it
// no longer moves along with it, and clearing the claw zone's fields makes the zone forget this
// catch.
void ClawMachineHandler::release_gift(GameObject& gift) {
    if (auto* rb = gift.get_component<engine::Rigidbody2D>()) engine::runtime().destroy(*rb);
    gift.transform().set_parent(_ClawArm ? _ClawArm->transform().parent() : nullptr);
    // A released gift is a gift in the case again, for the next grab and the shuffle alike.
    gift.set_tag("Bunny");
    if (auto* id = gift.get_component<BunnyIdentity>()) id->released = true;
    if (ClawTrigger* zone = ClawTrigger::Instance.get()) {
        zone->_TempObj = nullptr;
        zone->isAssignPos = false;
        zone->loose = false;
    }
}

// An empty grab takes about 9.2 s: 0.8 opening, 1.7 down, 2.5 closing, 1 up, 1.7 across, then
// three times 0.5 for opening, waiting and closing. A gift carried to the chute adds 0.1 s. The
// move is spent at the start, catch or not.
engine::Routine ClawMachineHandler::grab() {
    grabbing_ = true;
    --_ClawMoveCount;
    SetClaw_ShuffleText();
    ClawTrigger::StartTrigger = true;
    GameObject* zone = ClawTrigger::Instance ? &ClawTrigger::Instance->game_object() : nullptr;
    set_box(zone, true);
    if (ClawTrigger* z = ClawTrigger::Instance.get()) z->_isTrigger = true;
    play("ClawOpenAndPic");
    set_controls(false);
    // The tutorial's dimming steps aside while the claw works.
    set_shown("black", false);
    set_shown("HandleIndicator11", false);
    if (GameObject* mask = named("HandleMask1"))
        if (auto* m = mask->get_component<engine::SpriteMask>()) m->set_enabled(false);
    // The opening takes 1 s but the claw starts down after 0.8 s, while the arms still settle.
    turn_arms(20, -20, 1, true);
    co_await engine::wait(0.8);

    play("ClawOpenAndPic");
    if (_ClawArm) engine::tween::move_y(*_ClawArm, kDown, 1.5f).ease(engine::Ease::Linear);
    co_await engine::wait(1.7);

    if (GameObject* t = engine::runtime().find_with_tag("Trigger")) set_box(t, false);
    // ArmTrigger listens for trigger events, so the arms become triggers before they start to
    // close.
    set_arm_colliders(true, true);
    turn_arms(-4, 4, 1.1f, false);
    stop("ClawOpenAndPic");
    play("RotateArm");
    invoke("StopSound", 1.5);
    co_await engine::wait(2.5);

    play("ClawOpenAndPic");
    play("PicItem");
    // ArmTrigger removes the body only once both arms have touched; a gift touched by one still
    // has it, frozen in place, and it has to go before the lift.
    if (GameObject* gift = engine::runtime().find_with_tag("PickBunny"))
        if (auto* rb = gift->get_component<engine::Rigidbody2D>()) engine::runtime().destroy(*rb);
    if (_ClawArm) {
        engine::tween::kill(*_ClawArm);
        engine::tween::move_y(*_ClawArm, kUp, 1).ease(engine::Ease::Linear);
    }
    co_await engine::wait(1);

    stop("ClawOpenAndPic");
    play("ClawMachineLeftRight");
    if (engine::Ref<GameObject> held = engine::runtime().find_with_tag("PickBunny")) {
        // When the arms open and close again, they must not count or pin this gift a second time.
        if (auto* a = held->get_component<ArmTrigger>()) engine::runtime().destroy(*a);
        // A gift held by its edge slips out on the way to the chute.
        ClawTrigger* z = ClawTrigger::Instance.get();
        if (z && z->loose) {
            // release_gift() sets the tag back to Bunny, so the search at the chute no longer
            // finds this gift. It is checked again after the frame, as it may be gone by then.
            release_gift(*held);
            co_await engine::next_frame();
            if (held && !held->get_component<engine::Rigidbody2D>())
                held->add_component<engine::Rigidbody2D>();
            play("JumpBunny2");
        }
    }
    if (_ClawArm) engine::tween::move_x(*_ClawArm, kDropX, 1.7f).ease(engine::Ease::Linear);
    co_await engine::wait(1.7);

    stop("ClawMachineLeftRight");
    play("RotateArm");
    turn_arms(_R_ArmAngle, _L_ArmAngle, 1, true);
    co_await engine::wait(0.5);

    engine::Ref<GameObject> gift = engine::runtime().find_with_tag("PickBunny");
    if (!gift) {
        co_await engine::wait(0.5);
    } else {
        if (auto* rb = gift->get_component<engine::Rigidbody2D>()) engine::runtime().destroy(*rb);
        co_await engine::wait(0.1);
        if (gift) {
            release_gift(*gift);
            gift->add_component<engine::Rigidbody2D>();
            play("JumpBunny2");
        }
        co_await engine::wait(0.5);
    }

    stop("RotateArm");
    set_controls(true);
    play("RotateArm");
    turn_arms(-4, 4, 0.5f, false);
    set_arm_colliders(false, true);
    co_await engine::wait(0.5);

    stop("RotateArm");
    grabbing_ = false;
    if (tutorial_running()) {
        // The first grab is done: the hand points at the shelf, and every control is ready.
        set_shown("Toturial", true);
        set_box(named("handle1"), true);
        set_box(named("handle2"), true);
        set_box(named("joystick"), true);
    }
}

void ClawMachineHandler::StopSound() {
    stop("RotateArm");
}

// ---------------------------------------------------------------- the counted shuffle

void ClawMachineHandler::ShuffleGift() {
    if (busy()) return;
    SetClaw_ShuffleText();
    if (_ShuffleMoveCount <= 0) {
        if (PopUpManager* shops = PopUpManager::Instance.get()) shops->open_shuffle_move_shop();
        return;
    }
    start_routine(shuffle());
}

// The gifts move at once, the shuffle button is back after 0.2 s, the claw zone after 0.5 s and
// the items after 1.8 s, when EnableClawItem() clears shuffling_. StartTrigger stays false until
// the next grab raises it.
engine::Routine ClawMachineHandler::shuffle() {
    shuffling_ = true;
    DisableClawItem();
    ClawTrigger::StartTrigger = false;
    --_ShuffleMoveCount;
    SetClaw_ShuffleText();
    GameObject* zone = ClawTrigger::Instance ? &ClawTrigger::Instance->game_object() : nullptr;
    set_box(zone, false);
    GamePlayManager* board = GamePlayManager::Instance.get();
    if (board) {
        board->show_shuffle_button(false);
        board->move_gifts();
    }
    co_await engine::wait(0.2);
    // Board and zone are looked up again after the waits, since either may have gone meanwhile.
    if ((board = GamePlayManager::Instance.get())) board->show_shuffle_button(true);
    co_await engine::wait(0.3);
    set_box(ClawTrigger::Instance ? &ClawTrigger::Instance->game_object() : nullptr, true);
    invoke("EnableClawItem", 1.3);
}

void ClawMachineHandler::DisableClawItem() {
    for (const Obj& o : _ClawItem)
        if (o)
            if (auto* c = o->get_component<engine::Collider2D>()) c->set_enabled(false);
    if (!tutorial_running())
        if (PopUpManager* shops = PopUpManager::Instance.get()) shops->DisableBtn();
}

// Ends the shuffle as well: without this delayed call shuffling_ would stay raised.
void ClawMachineHandler::EnableClawItem() {
    for (const Obj& o : _ClawItem)
        if (o)
            if (auto* c = o->get_component<engine::Collider2D>()) c->set_enabled(true);
    if (!tutorial_running())
        if (PopUpManager* shops = PopUpManager::Instance.get()) shops->EnableBtn();
    shuffling_ = false;
}

// ---------------------------------------------------------------- moves bought

void ClawMachineHandler::AddClawMoveToGame() {
    // The pop-up is closed here, not in GiveClaw2MoveWithCoin(), so moves added without a payment
    // close it too.
    _ClawMoveCount += kMovesBought;
    SetClaw_ShuffleText();
    if (PopUpManager* shops = PopUpManager::Instance.get()) shops->ClosePopUp();
}

void ClawMachineHandler::AddShuffleMoveToGame() {
    _ShuffleMoveCount += 1;
    SetClaw_ShuffleText();
}

void ClawMachineHandler::GiveClaw2MoveWithCoin() {
    // The price is taken first; when pay() refuses, neither the moves nor the pop-up change.
    if (!toy_coins::pay(kMovePrice)) {
        SNACK_TRACE("claw machine: too few coins for more grabs");
        return;
    }
    AddClawMoveToGame();
}

// ---------------------------------------------------------------- handle

void ClawMachineHandler::tilt(float degrees) {
    engine::Transform* stick = _Handle ? _Handle->transform().child(0) : nullptr;
    if (stick) stick->set_local_euler_angles({0, 0, degrees});
}

void ClawMachineHandler::OnClickBtnRight() {
    // A turn of -25 degrees about z leans the stick clockwise, to the right. The shuffle button
    // stays off until the handle is let go.
    tilt(-25);
    if (GamePlayManager* board = GamePlayManager::Instance.get())
        set_button(board->_ShuffleBtn.get(), false);
}

void ClawMachineHandler::OnClickBtnLeft() {
    tilt(25);
    if (GamePlayManager* board = GamePlayManager::Instance.get())
        set_button(board->_ShuffleBtn.get(), false);
}

void ClawMachineHandler::OnReleaseHandle() {
    tilt(0);
    // Letting go during a grab must not wake the shuffle button; grab() does that itself near its
    // end.
    if (GamePlayManager* board = GamePlayManager::Instance.get())
        if (!busy()) set_button(board->_ShuffleBtn.get(), true);
}

// ---------------------------------------------------------------- demonstration

void ClawMachineHandler::OnClickPlayBtn() {
    if (busy()) return;
    start_routine(demonstration());
}

// Goes through the motions in 4.6 s (1 + 1.5 + 1.1 + 1) without spending a move, switching the
// controls or travelling to the chute. The arms end at -12 and 12, turned further in than a grab's
// -4 and 4.
engine::Routine ClawMachineHandler::demonstration() {
    grabbing_ = true;
    turn_arms(20, -20, 1, true);
    co_await engine::wait(1);
    if (_ClawArm) engine::tween::move_y(*_ClawArm, kDown, 1.5f).ease(engine::Ease::Linear);
    co_await engine::wait(1.5);
    set_box(ClawTrigger::Instance ? &ClawTrigger::Instance->game_object() : nullptr, true);
    turn_arms(-12, 12, 1.1f, false);
    co_await engine::wait(1.1);
    if (_ClawArm) {
        engine::tween::kill(*_ClawArm);
        engine::tween::move_y(*_ClawArm, kUp, 1).ease(engine::Ease::Linear);
    }
    co_await engine::wait(1);
    grabbing_ = false;
}

}  // namespace game
