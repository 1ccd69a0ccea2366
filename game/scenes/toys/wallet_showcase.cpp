// A small room to try the coin wallet: buttons send coins and stars flying into the bars, and
// the play button drops a burst of big coins to tap open.
// A room for developers to check the runtime by, opened with --scene; no part of the toy
// box. Home and the back key lead to the restaurant.
#include "game/economy/Coin_Update.h"
#include "game/economy/coin_events.h"
#include "game/scenes/kit/coin_bar.h"
#include "game/scenes/kit/scene_registry.h"
#include "game/scenes/kit/screen_parts.h"
#include "game/scenes/kit/ui.h"
#include "game/scenes/kit/world.h"

namespace game {
namespace {

using namespace engine;
using kit::part;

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

// The row of reward buttons: the coin and the star ask for their rewards themselves, the
// other two have the wallet show its own.
struct Reward {
    const char* name;
    const char* sprite;
    const char* caption;
    float x;
    const char* call;
    bool on_wallet;  // the click calls the wallet rather than the button
};
const Reward kRewards[] = {
    {"CoinButton", "coin", "A coin", -330, "FlyCoin", false},
    {"StarButton", "star", "A star", -110, "FlyStar", false},
    {"BurstButton", "button_play", "Big coins", 110, "ShowLevelCompleteCoin", true},
    {"TestCoinButton", "button_next", "Coin + star", 330, "TestCoin", true},
};

// A round button with a caption under it; a click calls the reward's call on `target`, or on
// the button itself when there is none.
GameObject& labelled_button(Scene& s, Transform& parent, const Reward& r,
                            GameObject* target = nullptr) {
    GameObject& b = kit::button(s, parent,
                                {.name = r.name,
                                 .sprite = r.sprite,
                                 .at = {r.x, -235},
                                 .size = {120, 120},
                                 .target = target,
                                 .call = r.call});
    kit::caption(s, parent,
                 {.name = std::string(r.name) + "Caption",
                  .text = r.caption,
                  .at = {r.x, -318},
                  .size = {220, 40},
                  .font_size = 26});
    return b;
}

void build_wallet_showcase(Scene& s) {
    kit::showcase_room(s, {.background = {0.52f, 0.82f, 0.98f, 1}, .panel_at = {0, -0.55f, 0}});
    kit::sprite(s, {.name = "BunLeft", .sprite = "burger_bun_top", .at = {-7.2f, -3.6f, 0}});
    kit::sprite(s, {.name = "BunRight", .sprite = "burger_bun_bottom", .at = {7.2f, -3.8f, 0}});

    Transform& root = kit::canvas(s).transform();
    kit::showcase_title(s, root, {.text = "Coin Wallet", .at = {0, 233}});
    // Under the skill bar, which fills the corner.
    kit::way_back(s, root, "Home_Btn", "0_0_Main_Scene", {.at = {90, -170}});
    GameObject& saved = kit::text(
        s, root,
        {.name = "SavedBalance", .text = "0", .at = {0, 160}, .size = {400, 50}, .font_size = 34});
    auto& label = s.create("SavedBalanceLabel", &root).add_component<Coin_Update>();
    label.Coin_Text = &part<Text>(saved);

    CoinBar bar = add_coin_bar(s);
    bar.handler->_SkillBarSkillSet = 4;
    GameObject& wallet = bar.handler->game_object();

    for (const Reward& r : kRewards) {
        GameObject& b = labelled_button(s, root, r, r.on_wallet ? &wallet : nullptr);
        if (!r.on_wallet) b.add_component<WalletShowcaseButton>();
    }
}

}  // namespace
}  // namespace game

SNACK_SCENE("Wallet_Showcase", game::build_wallet_showcase);
