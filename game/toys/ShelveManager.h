#pragma once
// The prize shelf: ten prizes, each with its price and the saved count the child holds, in a
// pop-up that freezes the controls behind it. Opening it the first time ends the claw
// machine's tutorial. The newest shelf is the scene's.

#include <vector>

#include "engine/core/engine.h"
#include "game/economy/control_freeze.h"

namespace game {

class ShelveManager : public engine::Component {
    SNACK_CLASS(ShelveManager)
  public:
    static inline engine::Ref<ShelveManager> Instance;

    using Obj = engine::Ref<engine::GameObject>;
    // Prize 1 .. 10; each one's name is its saved key. Child 0 is the picture, child 1 the
    // labels: its child 0 holds the price text, its child 1 the count text.
    std::vector<Obj> _ShelveBunny;
    std::vector<Obj> _BunnyPriceTxt;
    std::vector<int> _BunnyPrice;
    Obj _ShelfObj;
    std::vector<Obj> _DisableBtn;
    // Overlay parts the open shelf would sit under: hidden while it is open.
    std::vector<Obj> _HideWhileOpen;

    static constexpr int kSaleCoins = 5;  // kitchen coins a sale pays besides its toy coins
    static constexpr int kSaleCoinOrder = 120;

    void start() override;
    void on_destroy() override;

    void SetBunnyValue();
    void AddBunnyToShelve(int bunnyNum);
    void GetBunnyFromShelve(int bunnyIndex);
    void OpenShop();
    void CloseShop();
    void DisableBtn();
    void EnableBtn();

    // The held count of prize `number` (1 .. 10); 0 out of range.
    int held(int number) const;
    // The price of prize `number` as parsed, and what selling it pays in toy coins.
    int price(int number) const;
    int sale_pay(int number) const;
    bool open() const { return open_; }
    const std::vector<bool>& _CheckWhichBtnEnble() const { return freeze_.recorded(); }

    static void describe(engine::ClassBuilder<ShelveManager>& b);

  private:
    engine::Routine close();
    engine::Routine sale(int number);
    engine::GameObject* prize(int number) const;
    int parse_price(std::size_t i) const;
    std::vector<ControlFreeze::Control> controls() const;
    ControlFreeze freeze_;
    bool open_ = false;
};

}  // namespace game
