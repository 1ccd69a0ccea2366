// A small room to try the coin wallet: buttons send coins and stars flying into the bars, and
// the play button drops a burst of big coins to tap open.
#include <tuple>

#include "game/economy/Coin_Update.h"
#include "game/economy/coin_events.h"
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/scene_kit.h"
#include "game/scenes/kit/scene_registry.h"

namespace game {
namespace {

using namespace engine;
using kit::Place;

// The showcase's buttons ask for their rewards the way other scenes' scripts do.
class WalletShowcaseButton : public Component {
    SNACK_CLASS(WalletShowcaseButton)
  public:
    void FlyCoin() { coins::generate(game_object()); }
    void FlyStar() {
        if (CoinHandler* h = CoinHandler::Instance.get())
            h->GenerateStarAt(coins::world_point(game_object()));
    }

    static void describe(ClassBuilder<WalletShowcaseButton>& b) {
        b.method("FlyCoin", &WalletShowcaseButton::FlyCoin)
            .method("FlyStar", &WalletShowcaseButton::FlyStar);
    }
};

// A round button with a caption under it; a click calls `operation` on `target`, or on the
// button itself when there is none.
Button& labelled_button(Scene& s, Transform& parent, const std::string& name,
                        const std::string& sprite, const std::string& caption, float x,
                        const std::string& operation, GameObject* target = nullptr) {
    Button& b = kit::button(s, name, parent, sprite, {{0.5f, 0.5f}, {x, -235}, {120, 120}});
    b.bind(target ? *target : b.game_object(), operation);
    kit::text(s, name + "Caption", parent, caption, {{0.5f, 0.5f}, {x, -318}, {220, 40}}, 26,
              {1, 1, 1, 1});
    return b;
}

void build_wallet_showcase(Scene& s) {
    kit::camera(s, 5, {0.52f, 0.82f, 0.98f, 1});
    SpriteRenderer& counter = kit::sprite(s, "ShowcasePanel", "panel", {0, -0.55f, 0});
    counter.transform().set_local_scale({2.2f, 1.9f, 1});
    kit::sprite(s, "BunLeft", "burger_bun_top", {-7.2f, -3.6f, 0});
    kit::sprite(s, "BunRight", "burger_bun_bottom", {7.2f, -3.8f, 0});

    Canvas& ui = kit::canvas(s, "Canvas");
    Transform& root = ui.transform();
    kit::text(s, "ShowcaseTitle", root, "Coin Wallet", {{0.5f, 0.5f}, {0, 233}, {600, 70}}, 54,
              {1, 1, 1, 1});
    Text& saved = kit::text(s, "SavedBalance", root, "0", {{0.5f, 0.5f}, {0, 160}, {400, 50}}, 34);
    auto& label = s.create("SavedBalanceLabel", &root).add_component<Coin_Update>();
    label.Coin_Text = &saved;

    CoinBar bar = add_coin_bar(s);
    bar.handler->_SkillBarSkillSet = 4;
    GameObject& wallet = bar.handler->game_object();

    for (auto [name, sprite, caption, x, op] :
         {std::tuple{"CoinButton", "coin", "A coin", -330.0f, "FlyCoin"},
          std::tuple{"StarButton", "star", "A star", -110.0f, "FlyStar"}})
        labelled_button(s, root, name, sprite, caption, x, op)
            .game_object()
            .add_component<WalletShowcaseButton>();
    labelled_button(s, root, "BurstButton", "button_play", "Big coins", 110,
                    "ShowLevelCompleteCoin", &wallet);
    labelled_button(s, root, "TestCoinButton", "button_next", "Coin + star", 330, "TestCoin",
                    &wallet);
}

}  // namespace
}  // namespace game

SNACK_SCENE("Wallet_Showcase", game::build_wallet_showcase);
