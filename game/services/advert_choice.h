#pragma once
// Whether banners and interstitials may show: the settings file's
// "banner_and_interstitial_adverts" (on when missing) and the grown-up's choice in the parent
// settings ("Adverts", on when never saved) must both allow them. Rewarded videos stay
// either way: a child picks them to earn coins.

namespace game::adverts {

bool banners_and_interstitials_allowed();
// Saves the grown-up's choice and applies it at once.
void choose(bool on);
// Hands the combined choice to the advertising service's rules.
void apply();

}  // namespace game::adverts
