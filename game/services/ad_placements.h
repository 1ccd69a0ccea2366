#pragma once
// Every placement name the game passes to the advertising service. The names are what the
// ad dashboards report on, so they are kept byte for byte, odd spellings included.

namespace game::placements {

inline constexpr const char* onNext = "onNext";  // the general next button
// Next after a level: level index below 3 / 3 and above.
inline constexpr const char* lvlles3 = "lvlles3";
inline constexpr const char* lvlgreater3 = "lvlgreater3";
inline constexpr const char* Mode1 = "Mode1";  // next in the order flow
// Back to the level map: level index up to 2 / above 2.
inline constexpr const char* lvlselles3 = "lvlselles3";
inline constexpr const char* lvlselgreater3 = "lvlselgreater3";
// Home: level index up to 2 / above 2.
inline constexpr const char* home = "home";
inline constexpr const char* Nothome = "Nothome";
inline constexpr const char* Referencce = "Referencce";  // the reference pop-up tapped
inline constexpr const char* AdsGame = "AdsGame";        // the timed countdown advert
inline constexpr const char* loadingw8 = "loadingw8";    // after the fade to black

}  // namespace game::placements
