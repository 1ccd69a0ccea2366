#pragma once
// The toy balance "Coins" of the claw machines and the toy shop, apart from the kitchen's
// "TotalCoin". A price is covered by an equal balance; a price it cannot cover takes nothing.
// The toy scenes' coin text (the shop manager's) shows every change.

namespace game::toy_coins {

// The toy balance's own cap: the count-up adds nothing above it.
inline constexpr int kCountUpCap = 99998;

int balance();
bool can_pay(int price);
// Takes `price` and returns true, or takes nothing and returns false.
bool pay(int price);

}  // namespace game::toy_coins
