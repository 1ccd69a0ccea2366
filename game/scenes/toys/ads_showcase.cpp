// A small room for the game's adverts: a watch-a-video button that pays coins into the wallet
// only for a finished video, a short-break button that dims the screen before an advert, the
// timed advert with its countdown, and the no-internet notice.
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/scene_kit.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/services/AdsGame.h"
#include "game/services/CheckConnections.h"
#include "game/services/LoadScreenWithNativeAd_Zr.h"
#include "game/services/LoadingAdCaller.h"
#include "game/services/RewardedAdAdapter.h"

namespace game {
namespace {

using namespace engine;
using kit::Place;

constexpr int kVideoReward = 50;
constexpr int kSecondsBetweenAdverts = 20;

const Color kWhite{1, 1, 1, 1};

// A full-screen sheet on its own canvas above the rest, hidden until a script shows it.
Image& overlay(Scene& s, const std::string& canvas_name, const std::string& name,
               const std::string& sprite, int sorting_order) {
    Canvas& c = kit::canvas(s, canvas_name, sorting_order);
    Image& sheet = kit::image(s, name, c.transform(), sprite, {{0.5f, 0.5f}, {0, 0}, {1280, 720}});
    return sheet;
}

Button& captioned(Scene& s, Transform& parent, const std::string& name, const std::string& sprite,
                  const std::string& caption, float x) {
    Button& b = kit::button(s, name, parent, sprite, {{0.5f, 0.5f}, {x, -150}, {150, 150}});
    kit::text(s, name + "Caption", parent, caption, {{0.5f, 0.5f}, {x, -255}, {320, 44}}, 28,
              kWhite);
    return b;
}

void build_ads_showcase(Scene& s) {
    kit::camera(s, 5, {0.55f, 0.82f, 0.98f, 1});
    SpriteRenderer& board = kit::sprite(s, "ShowcasePanel", "panel", {0, -0.4f, 0});
    board.transform().set_local_scale({2.2f, 1.9f, 1});
    kit::sprite(s, "Truck", "food_truck", {-6.6f, -3.4f, 0});
    kit::sprite(s, "Sun", "sun", {6.9f, 3.2f, 0});

    Canvas& ui = kit::canvas(s, "Canvas");
    Transform& root = ui.transform();
    kit::text(s, "ShowcaseTitle", root, "Watch & Win", {{0.5f, 0.5f}, {0, 230}, {600, 70}}, 54,
              kWhite);
    kit::image(s, "VideoCoin", root, "coin", {{0.5f, 0.5f}, {0, 70}, {140, 140}});

    CoinBar bar = add_coin_bar(s);

    Button& watch = captioned(s, root, "WatchVideo", "button_play", "Video: +50 coins", -200);
    auto& rewarded = watch.game_object().add_component<RewardedAdAdapter>();
    rewarded.PlacementName = "FreeCoins";
    rewarded.bind(bar.handler->game_object(), "AddSimpleCoin", kVideoReward);
    watch.bind(watch.game_object(), "CallRewardedAd");

    Image& black = overlay(s, "FadeCanvas", "LoadingFaded", "fade_sheet", 90);
    black.game_object().set_active(false);
    Button& pause = captioned(s, root, "ShortBreak", "button_next", "Short break", 200);
    auto& fader = pause.game_object().add_component<LoadingAdCaller>();
    fader.loadingFaded = &black.game_object();
    fader.blkImage = &black;
    pause.bind(pause.game_object(), "LoadingAd");

    Canvas& ad_canvas = kit::canvas(s, "AdCanvas", 95);
    Image& panel = kit::image(s, "AdPanel", ad_canvas.transform(), "panel",
                              {{0.5f, 0.5f}, {0, 0}, {620, 260}});
    Text& count =
        kit::text(s, "AdText", panel.transform(), "", {{0.5f, 0.5f}, {0, 0}, {560, 80}}, 46);
    auto& timed = s.create("AdsGame").add_component<AdsGame>();
    timed.adPanel = &panel.game_object();
    timed.adText = &count;
    timed.duration = kSecondsBetweenAdverts;

    Image& notice = kit::image(s, "NoInternet", root, "panel", {{0.5f, 1}, {0, -330}, {420, 110}});
    kit::text(s, "NoInternetText", notice.transform(), "No internet!",
              {{0.5f, 0.5f}, {0, 0}, {380, 60}}, 34);
    notice.game_object().set_active(false);
    s.create("ConnectionCheck").add_component<CheckConnections>().obj = &notice.game_object();

    s.create("NativeAdLoading").add_component<LoadScreenWithNativeAd_Zr>();
}

}  // namespace
}  // namespace game

SNACK_SCENE("Ads_Showcase", game::build_ads_showcase);
