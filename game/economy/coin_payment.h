#pragma once
// Paying with kitchen coins: a price is checked against the balance and taken in one step,
// through the scene's wallet when there is one (so the bar shows it), else straight from the
// saved balance. A price the balance cannot cover takes nothing: the balance never goes
// below 0, and a check and its charge can never disagree.

namespace game::coins {

int balance();
bool can_pay(int price);
// Takes `price` and returns true, or takes nothing and returns false.
bool pay(int price);

}  // namespace game::coins
