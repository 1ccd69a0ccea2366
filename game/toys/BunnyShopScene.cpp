/*
 * Drives the shop front through timed routines and delayed calls, with a few flags that keep taps
 * from overlapping them. start() sets off the street's slide, the bunnies and two delayed calls. A
 * treat lives from OnClickCandy to the end of candy_click(), and treat_ stays non-zero all that
 * time, which blocks another treat and the late EnableScroll. The big shop has its own flag and an
 * opening count, so a routine that outlives its opening can tell that it is stale, while
 * late_update() hides the row's items outside the window.
 */
#include "game/toys/BunnyShopScene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/fluent.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toolkit_button.h"
#include "game/shell/session/show.h"
#include "game/toys/loading/LoadingManager.h"

namespace game {

using engine::GameObject;

// The properties are read-only: their setters drop the value. EnableScroll and CloseBunnyInidi are
// also named as strings in start(), so a rename has to reach both places.
void BunnyShopScene::describe(engine::ClassBuilder<BunnyShopScene>& b) {
    using C = BunnyShopScene;
    b.method("OnClickCandy", &C::OnClickCandy)
        .method("CandyClick", &C::CandyClick)
        .method("OnClickPlayBtn", &C::OnClickPlayBtn)
        .method("OpenBigShop", &C::OpenBigShop)
        .method("CloseBigShop", &C::CloseBigShop)
        .method("CloseBunnyInidi", &C::CloseBunnyInidi)
        .method("EnableScroll", &C::EnableScroll)
        .property(
            "treat", [](const C& c) { return c.treat_; }, [](C&, int) {})
        .property(
            "big_shop_open", [](const C& c) { return c.big_shop_open(); }, [](C&, bool) {})
        .property(
            "bunnies_shown", [](const C& c) { return c.bunnies_shown(); }, [](C&, int) {});
}

namespace {

// A Button is greyed through interactable and stays enabled; the ToolkitButton is tried only when
// there is no Button.
void set_button(const engine::Ref<GameObject>& o, bool on) {
    if (!o) return;
    if (auto* b = o->get_component<engine::Button>())
        b->interactable = on;
    else if (auto* t = o->get_component<engine::ToolkitButton>())
        t->set_enabled(on);
}

// A row slides by its anchored position: x = 0 puts its left edge on its window's.
engine::Tween slide_to_x(GameObject& o, float x, float seconds) {
    // The target repeats the y read at this moment, so the slide changes x alone.
    if (auto* r = o.get_component<engine::RectTransform>())
        return engine::tween::anchor_pos(*r, engine::Vec2{x, r->anchored_position.y}, seconds)
            .ease(engine::Ease::Linear);
    return engine::tween::local_move_x(o, x, seconds).ease(engine::Ease::Linear);
}

void put_at_x(GameObject& o, float x) {
    if (auto* r = o.get_component<engine::RectTransform>())
        r->anchored_position.x = x;
    else
        o.transform().set_local_position({x, 0, 0});
}

engine::Transform* child(const engine::Ref<GameObject>& o, int i) {
    return o ? o->transform().child(i) : nullptr;
}

}  // namespace

int BunnyShopScene::bunnies_shown() const {
    int n = 0;
    // Looks at the object's own active flag, so a bunny counts from the moment it is switched on,
    // even while its scale is still growing from zero.
    for (const Obj& b : _bunny)
        n += b && b->active_self() ? 1 : 0;
    return n;
}

void BunnyShopScene::scrolling(const Obj& holder, bool on) {
    if (holder)
        if (auto* sr = holder->get_component<engine::ScrollRect>()) sr->set_enabled(on);
}

void BunnyShopScene::start() {
    // The street slides in by itself; the finger takes over once it has stopped.
    scrolling(_Scrollbar, false);
    if (_Content) slide_to_x(*_Content, 0, static_cast<float>(kOpeningScroll));
    // Same length as the slide, so the scroll view wakes when the row has reached x = 0 and the
    // two do not move it together.
    invoke("EnableScroll", kOpeningScroll);
    start_routine(bunnies());
    invoke("CloseBunnyInidi", kIndicator);
}

void BunnyShopScene::EnableScroll() {
    // A treat shown big keeps the street still until it goes back.
    if (!treat_shown()) scrolling(_Scrollbar, true);
}

engine::Routine BunnyShopScene::bunnies() {
    for (std::size_t i = 0; i < _bunny.size() && i < 3; ++i) {
        if (_bunny[i]) {
            _bunny[i]->set_active(true);
            // Flattened in the same step as it is switched on, so the bunny is not seen at full
            // size before it pops up.
            _bunny[i]->transform().set_local_scale({0, 0, 1});
            engine::tween::scale(*_bunny[i], engine::Vec3{1, 1, 1}, 0.6f)
                .ease(engine::Ease::OutBack);
        }
        // Outside the test for an empty entry, so a missing bunny still takes its turn. With waits
        // of 1 to 4 s, the third bunny comes 2 to 8 s after the first.
        co_await engine::wait(engine::runtime().random().range(1.0f, 4.0f));
    }
}

void BunnyShopScene::CloseBunnyInidi() {
    if (GameObject* o = engine::runtime().find_any("BunnyIndicatore"))
        if (auto* img = o->get_component<engine::Image>()) img->set_enabled(false);
}

// ---------------------------------------------------------------- the treats

void BunnyShopScene::sparkles(bool on) {
    engine::Transform* s = child(_CottonCandyImg, 1);
    if (!s) return;
    s->game_object().set_active(on);
    for (int i = 0; i < s->child_count(); ++i) {
        engine::Transform* star = s->child(i);
        // The loops below have no end, so the old one is stopped first; otherwise each showing
        // would add another tween pulling at the same star. When switching off, this is what ends
        // them.
        engine::tween::kill(*star);
        star->set_local_scale({0.4f, 0.4f, 1});
        // The length depends on i % 4, giving 0.35, 0.43, 0.51 and 0.59 s, so neighbouring stars
        // drift out of step.
        if (on)
            engine::tween::scale(*star, engine::Vec3{1.2f, 1.2f, 1},
                                 0.35f + 0.08f * static_cast<float>(i % 4))
                .ease(engine::Ease::InOutSine)
                .loops(-1, engine::LoopType::Yoyo);
    }
}

void BunnyShopScene::OnClickCandy(int index) {
    // Treats count from 1 and pictures from 0: with six pictures, 1 to 6 pass and treat 6 uses
    // entry 5. The check also keeps 0 out of treat_, where it means that none is shown.
    if (index < 1 || static_cast<std::size_t>(index) > _CottonSprt.size()) {
        SNACK_TRACE("bunny shop: no treat " << index);
        return;
    }
    // One treat at a time; the one shown goes back before another comes up.
    if (treat_shown()) return;
    treat_ = index;
    scrolling(_StopScrolling, false);
    show(_BlackScreen, true);
    if (!_CottonCandyImg) return;
    _CottonCandyImg->set_active(true);
    if (engine::Transform* pic = child(_CottonCandyImg, 0)) {
        if (auto* img = pic->game_object().get_component<engine::Image>())
            img->sprite = _CottonSprt[static_cast<std::size_t>(index - 1)];
        // The picture may carry a tween from its last showing, so it is stopped and set upright at
        // full size before the endless sway to 10 degrees begins.
        engine::tween::kill(*pic);
        pic->set_local_euler_angles({0, 0, 0});
        pic->set_local_scale({1, 1, 1});
        engine::tween::local_rotate(*pic, {0, 0, 10}, 1)
            .ease(engine::Ease::Linear)
            .loops(-1, engine::LoopType::Yoyo);
    }
    engine::tween::kill(*_CottonCandyImg);
    // The whole treat grows from nothing while its picture sways inside it; scale and sway sit on
    // different objects and do not disturb each other.
    _CottonCandyImg->transform().set_local_scale({0, 0, 1});
    engine::tween::scale(*_CottonCandyImg, engine::Vec3{1, 1, 1}, 1)
        .ease(engine::Ease::InOutBounce);
    sparkles(true);
}

void BunnyShopScene::CandyClick() {
    // treat_ stays set until the closing ends, so it cannot stop a second tap on its own;
    // candy_closing_ does, and keeps a single closing routine running.
    if (!treat_shown() || candy_closing_) return;
    candy_closing_ = true;
    start_routine(candy_click());
}

// Takes 2 s: the picture swells to 1.3 in the first, then the treat shrinks away in 0.5 s while
// the picture returns to 1, and the rest is spare time before everything is switched off.
engine::Routine BunnyShopScene::candy_click() {
    engine::Transform* pic = child(_CottonCandyImg, 0);
    if (pic)
        engine::tween::scale(*pic, engine::Vec3{1.3f, 1.3f, 1}, 1).ease(engine::Ease::InOutBounce);
    co_await engine::wait(1);
    if (_CottonCandyImg)
        engine::tween::scale(*_CottonCandyImg, engine::Vec3{0, 0, 1}, 0.5f)
            .ease(engine::Ease::Linear);
    // Fetched again after the wait, since a pointer taken before it may no longer be good when the
    // routine resumes.
    pic = child(_CottonCandyImg, 0);
    if (pic) engine::tween::scale(*pic, engine::Vec3{1, 1, 1}, 0.5f).ease(engine::Ease::Linear);
    co_await engine::wait(1);
    sparkles(false);
    // Ends the endless sway that OnClickCandy started.
    if (pic = child(_CottonCandyImg, 0); pic) engine::tween::kill(*pic);
    show(_CottonCandyImg, false);
    show(_BlackScreen, false);
    // Cleared only after the treat and the black screen are hidden, so a new treat cannot come up
    // while the old one is still being put away.
    treat_ = 0;
    candy_closing_ = false;
    scrolling(_StopScrolling, true);
}

// ---------------------------------------------------------------- the play button

void BunnyShopScene::OnClickPlayBtn() {
    // Set before the load, because the loading scene reads it to know where to go next.
    LoadingManager::_SceneNumber = kPlaySceneNumber;
    // An unbuilt balloon scene is refused with a clear line, and the shop stays usable.
    if (!engine::runtime().load_scene("LoadingScene"))
        SNACK_WARN("bunny shop: the balloons are not ready; the shop stays open");
}

// ---------------------------------------------------------------- the big shop

// Nothing clips a row to its window, so each item shows only while it sits inside it.
void BunnyShopScene::late_update() {
    if (!big_shop_ || !_BScrollContent) return;
    engine::Transform* window = _BScrollContent->transform().parent();
    auto* rect = window ? window->game_object().get_component<engine::RectTransform>() : nullptr;
    if (!rect) return;
    engine::Vec3 c[4];
    rect->world_corners(c);
    // Corners 0 and 2 are opposite ones; taking the smaller and larger x gives the right edges
    // even if the window is mirrored.
    const float left = std::min(c[0].x, c[2].x), right = std::max(c[0].x, c[2].x);
    engine::Transform& row = _BScrollContent->transform();
    for (int i = 0; i < row.child_count(); ++i) {
        engine::Transform* item = row.child(i);
        auto* r = item->game_object().get_component<engine::RectTransform>();
        if (!r) continue;
        engine::Vec3 ic[4];
        r->world_corners(ic);
        // An item must fit whole. In a window from -5 to 5, one from -5.5 to -3.5 is hidden, while
        // one starting at -5.0005 stays, as the 0.001 margin absorbs rounding at the edge.
        const bool inside = std::min(ic[0].x, ic[2].x) >= left - 1e-3f &&
                            std::max(ic[0].x, ic[2].x) <= right + 1e-3f;
        // Runs each frame, so the state is written only when it changes. Hidden items are still
        // measured, which is how they come back.
        if (item->game_object().active_self() != inside) item->game_object().set_active(inside);
    }
}

void BunnyShopScene::OpenBigShop() {
    if (big_shop_) return;
    big_shop_ = true;
    start_routine(open_big_shop());
}

engine::Routine BunnyShopScene::open_big_shop() {
    // Marks this opening. If the shop is opened, closed and opened again within 3 s, the first
    // routine wakes to find the shop open but its 1 no longer equal to 2, and leaves the scrolling
    // to the second.
    const int opening = ++big_shop_opening_;
    set_button(_PlayBtn, false);
    set_button(_ShopOpenBtn, false);
    set_button(_HomeBtn, false);
    show(_BigShop, true);
    scrolling(_BigShop, false);
    if (_BScrollContent) big_slide_ = slide_to_x(*_BScrollContent, 0, 2);
    // One second longer than the row's slide, so the finger gets the row only after it has come to
    // rest.
    co_await engine::wait(3);
    // Closed meanwhile: the closed shop keeps its scrolling off.
    if (big_shop_ && opening == big_shop_opening_) scrolling(_BigShop, true);
}

void BunnyShopScene::CloseBigShop() {
    if (!big_shop_) return;
    big_shop_ = false;
    set_button(_PlayBtn, true);
    set_button(_ShopOpenBtn, true);
    set_button(_HomeBtn, true);
    // The slide must stop before the row is put back, or it would go on moving the row towards 0.
    // Back at -30, the row can slide in again at the next opening.
    big_slide_.kill();
    if (_BScrollContent) put_at_x(*_BScrollContent, kBigShopRest);
    scrolling(_BigShop, false);
    show(_BigShop, false);
}

}  // namespace game
