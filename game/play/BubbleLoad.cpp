#include "game/play/BubbleLoad.h"

#include "engine/audio/audio_source.h"
#include "engine/services/services.h"
#include "game/shell/menus/kept_dishes.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/show.h"
#include "game/shell/start/scene_flow.h"

namespace game {

namespace {
constexpr double kBannerEvery = 1;
constexpr const char* kJudges = "7_Judges";
constexpr const char* kHub = "0_0_Main_Scene";
}  // namespace

void BubbleLoad::start() {
    engine::Services::ads().hide_banner();
    instance = this;
    BubbleCount = 0;
    Iswin = true;
    if (engine::GameObject* burger = kept_dishes::find(kept_dishes::kBurger))
        burger->transform().set_local_scale({0, 0, 0});
    invoke("hidebanner", kBannerEvery);
}

void BubbleLoad::hidebanner() {
    engine::Services::ads().hide_banner();
    invoke("hidebanner", kBannerEvery);
}

void BubbleLoad::show_controls(bool on) {
    for (auto& o : UiObject)
        show(o, on);
}

void BubbleLoad::OnCheckUiObjecteDisable() {
    show_controls(false);
}

void BubbleLoad::OnCheckUiObjecteEnable() {
    show_controls(true);
}

void BubbleLoad::pointLoadBubble() {
    start_routine(point_load_bubble());
}

engine::Routine BubbleLoad::point_load_bubble() {
    show_controls(false);
    show(bubble, true);
    if (praise) praise->play();
    if (Iswin) {
        co_await engine::wait(0.1);
        Iswin = false;
    }
    if (BubbleCount > kEnoughPopped) Iswin = false;
}

void BubbleLoad::nextlevel() {
    if (leaving_) return;
    bool order_run = GameManager1::Instance()._G_Order_Mode == 1;
    if (!order_run) {
        // Leaving the delivery for the hub ends the order: what was carried along goes, as
        // the home buttons do it.
        engine::destroy(engine::find("Donut_Controller"));
        kept_dishes::clear();
    }
    // In an order run the judges taste what was delivered, so the order and the burger
    // travel on with the child.
    leaving_ = load_through_panel(loadingPanel.get(), order_run ? kJudges : kHub, "BubbleLoad");
}

}  // namespace game
