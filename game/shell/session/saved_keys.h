#pragma once
// Every key of the preference store, in one place. Scripts use these names, never literals.

#include <string>
#include <string_view>

namespace game::keys {

// Settings
inline constexpr const char* Music = "Music";                // int 1 music on
inline constexpr const char* ClickSound = "ClickSound";      // int 1 effect sounds on
inline constexpr const char* EngineVolume = "EngineVolume";  // float 0..1
// float 0..1 each (missing: 1), the grown-ups' levels on top of the switches and the mute
inline constexpr const char* MusicVolume = "MusicVolume";
inline constexpr const char* EffectsVolume = "EffectsVolume";
inline constexpr const char* VoiceVolume = "VoiceVolume";
// int: 0 once a grown-up has switched banners and interstitials off (missing: on)
inline constexpr const char* Adverts = "Adverts";

// Coins and bars
inline constexpr const char* TotalCoin = "TotalCoin";          // kitchen balance
inline constexpr const char* Coins = "Coins";                  // toy balance
inline constexpr const char* SkillBarValue = "SkillBarValue";  // float 0..1
inline constexpr const char* SkillStarCount = "SkillStarCount";
inline constexpr const char* SpriteFillAmount = "SpriteFillAmount";  // float, food selection bar

// Levels and environments
inline constexpr const char* Lock_Level = "Lock_Level";
inline constexpr const char* level_Val = "level_Val";
inline constexpr const char* isPerchsed = "isPerchsed";
inline constexpr const char* levelNo = "levelNo";
inline constexpr const char* level_value1 = "level_value1";  // float, snow bar
inline constexpr const char* level_value2 = "level_value2";  // float, city bar
inline constexpr const char* Snow_unlock = "Snow_unlock";
inline constexpr const char* city_unlock = "city_unlock";
inline constexpr const char* random_unlock = "random_unlock";

// Hub, packing and the drive
inline constexpr const char* CarTo_pop = "CarTo_pop";
inline constexpr const char* envir = "envir";  // 0 forest, 1 snow, 2 city
inline constexpr const char* SelectedCar = "SelectedCar";
inline constexpr const char* box = "box";
inline constexpr const char* SelectedTry = "SelectedTry";
inline constexpr const char* SelectedMap = "SelectedMap";
inline constexpr const char* SelectedMapLast = "SelectedMapLast";

// Toy machines
inline constexpr const char* ToyMachine = "ToyMachine";
inline constexpr const char* GiftMachine = "GiftMachine";
inline constexpr const char* CandyMachine = "CandyMachine";
inline constexpr const char* StartToturial = "StartToturial";

// Services and small scenes
inline constexpr const char* PrivacyPolicy = "PrivacyPolicy";
inline constexpr const char* RateUs = "RateUs";
inline constexpr const char* clickball = "clickball";
inline constexpr const char* SquishyBall_no = "SquishyBall_no";

// Rows of the unlock shop (locked only at the values 3, 4 and 5)
inline constexpr const char* _LockInjectionScene = "_LockInjectionScene";
inline constexpr const char* _LockFoodScene = "_LockFoodScene";
inline constexpr const char* _LockDressUpScene = "_LockDressUpScene";

// Keys built at run time.
// A vehicle's unlock flag: "car0" .. "car9".
inline std::string car(int number) {
    return "car" + std::to_string(number);
}
// Level locks, locked items and shelf prizes save under their scene object's name, so two
// objects with the same name share one key.
inline std::string object_key(std::string_view object_name) {
    return std::string(object_name);
}
// Rewarded videos still to watch before a locked item opens.
inline std::string total_video(std::string_view object_name) {
    return std::string(object_name) + "totalVideo";
}

}  // namespace game::keys
