// A small room for the game's adverts: a watch-a-video button that pays coins into the wallet
// only for a finished video, a short-break button that dims the screen before an advert, the
// timed advert with its countdown, and the no-internet notice.
// A room for developers to check the runtime by, opened with --scene; no part of the toy
// box. Home and the back key lead to the restaurant.
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"
#include "game/services/AdsGame.h"
#include "game/services/CheckConnections.h"
#include "game/services/LoadScreenWithNativeAd_Zr.h"
#include "game/services/LoadingAdCaller.h"
#include "game/services/RewardedAdAdapter.h"

namespace game {
namespace {

using namespace engine;
using kit::part;

constexpr int kVideoReward = 50;
constexpr int kSecondsBetweenAdverts = 20;

// A big button with its caption under it; a click calls `call` on the button itself.
GameObject& captioned(Scene& s, Transform& parent, const std::string& name,
                      const std::string& sprite, const std::string& caption, float x,
                      const std::string& call) {
    GameObject& b = kit::button(
        s, parent,
        {.name = name, .sprite = sprite, .at = {x, -150}, .size = {150, 150}, .call = call});
    // Dark words: they stand on the light panel.
    kit::text(s, parent,
              {.name = name + "Caption",
               .text = caption,
               .at = {x, -240},
               .size = {320, 44},
               .font_size = 28});
    return b;
}

// A full-screen sheet on its own canvas above the rest, hidden until a script shows it.
GameObject& overlay(Scene& s, const std::string& canvas_name, const std::string& name,
                    const std::string& sprite, int sorting_order) {
    GameObject& c = kit::canvas(s, {.name = canvas_name, .order = sorting_order});
    return kit::image(s, c.transform(),
                      {.name = name, .sprite = sprite, .size = {1280, 720}, .shown = false});
}

void build_ads_showcase(Scene& s) {
    kit::showcase_room(s, {.background = {0.55f, 0.82f, 0.98f, 1}, .panel_at = {0, -0.4f, 0}});
    kit::sprite(s, {.name = "Truck", .sprite = "food_truck", .at = {-6.6f, -3.4f, 0}});
    kit::sprite(s, {.name = "Sun", .sprite = "sun", .at = {6.9f, 3.2f, 0}});

    Transform& root = kit::canvas(s).transform();
    kit::showcase_title(s, root, {.text = "Watch & Win", .at = {0, 230}});
    // Under the skill bar, which fills the corner.
    kit::way_back(s, root, "Home_Btn", "0_0_Main_Scene", {.at = {90, -170}});
    kit::image(s, root, {.name = "VideoCoin", .sprite = "coin", .at = {0, 70}, .size = {140, 140}});

    CoinBar bar = add_coin_bar(s);

    GameObject& watch =
        captioned(s, root, "WatchVideo", "button_play", "Video: +50 coins", -200, "CallRewardedAd");
    auto& rewarded = watch.add_component<RewardedAdAdapter>();
    rewarded.PlacementName = "FreeCoins";
    rewarded.bind(bar.handler->game_object(), "AddSimpleCoin", kVideoReward);

    GameObject& black = overlay(s, "FadeCanvas", "LoadingFaded", "fade_sheet", 90);
    GameObject& pause =
        captioned(s, root, "ShortBreak", "button_next", "Short break", 200, "LoadingAd");
    auto& fader = pause.add_component<LoadingAdCaller>();
    fader.loadingFaded = &black;
    fader.blkImage = &part<Image>(black);

    GameObject& ad_canvas = kit::canvas(s, {.name = "AdCanvas", .order = 95});
    GameObject& panel = kit::image(s, ad_canvas.transform(),
                                   {.name = "AdPanel", .sprite = "panel", .size = {620, 260}});
    GameObject& count =
        kit::text(s, panel.transform(), {.name = "AdText", .size = {560, 80}, .font_size = 46});
    auto& timed = s.create("AdsGame").add_component<AdsGame>();
    timed.adPanel = &panel;
    timed.adText = &part<Text>(count);
    timed.duration = kSecondsBetweenAdverts;

    // The notice hangs from the top edge, clear of the buttons.
    const Vec2 top{0.5f, 1};
    GameObject& notice = kit::image(s, root,
                                    {.name = "NoInternet",
                                     .sprite = "panel",
                                     .anchor = top,
                                     .at = {0, -330},
                                     .size = {420, 110}});
    kit::text(
        s, notice.transform(),
        {.name = "NoInternetText", .text = "No internet!", .size = {380, 60}, .font_size = 34});
    // Out of sight until the connection check finds no internet.
    notice.set_active(false);
    s.create("ConnectionCheck").add_component<CheckConnections>().obj = &notice;

    s.create("NativeAdLoading").add_component<LoadScreenWithNativeAd_Zr>();
}

}  // namespace
}  // namespace game

SNACK_SCENE("Ads_Showcase", game::build_ads_showcase);
