#pragma once
// The hub's manager: the ringing phone (order mode), Play (level mode), the vehicle and route
// panels, the maker's other games, and the vehicle gift on the first visits.
//
// What the kitchen reads from the hub, the level list and the level prices, is static data:
// readable in every scene and before the hub was ever shown. `ins` is the live hub only while
// the hub scene is up (it is cleared when the hub goes), for whatever needs the hub itself.

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/drive/vehicle_catalog.h"

namespace game {

class GiftScript;

class MianScene_script : public engine::Component {
    SNACK_CLASS(MianScene_script)
  public:
    static inline engine::Ref<MianScene_script> ins;

    // The scene of each level, the first level first.
    static const std::vector<std::string> Level_To_Load;
    // The price of each level in coins, by level index; the topping table shows it too.
    static inline std::vector<int> level_amount_val = {0,   100, 150, 200, 250, 300, 350,
                                                       400, 450, 500, 550, 600, 650, 700,
                                                       750, 800, 850, 900, 950, 1000};

    engine::Ref<engine::GameObject> Loading_Panel;  // carries a LoadingHandeler_Zr
    // Per vehicle: its button, its picture, and the picture's sprite once unlocked.
    std::array<engine::Ref<engine::GameObject>, drive::kVehicleCount> cars_to_select, cars_child;
    std::array<std::string, drive::kVehicleCount> cars_sprites;
    // A lock over each vehicle still locked, and a tick on the chosen one.
    std::array<engine::Ref<engine::GameObject>, drive::kVehicleCount> cars_locks, ticks;
    // The vehicles a gift can be (never vehicle 0); those still locked go in cars_to_popup.
    std::vector<engine::Ref<engine::GameObject>> cars_to_unlock, cars_to_popup;
    engine::Ref<engine::GameObject> CarSeclection_panle, enviroment_panle;
    // The route buttons, their locks and their ticks: forest, snow, city.
    engine::Ref<engine::Button> snow_level, city_level;
    std::array<engine::Ref<engine::GameObject>, 3> map_locks, map_ticks;
    engine::Ref<engine::GameObject> phone;  // toolkit button with an animator
    engine::Ref<engine::GameObject> sound_layer, indicater;
    engine::Ref<engine::AudioSource> ring;
    engine::Ref<engine::GameObject> gift_panle, winMenu;
    engine::Ref<GiftScript> gift;
    engine::Ref<engine::AudioSource> Vo_Answer_The_Phone;

    void awake() override;
    void start() override;
    void on_destroy() override;

    void Play_scene();
    void order_Mode();
    void OpenCarSelection();
    void envirment_selection_btn();
    void Enviroment_selection(int valu);
    void CarSelection(int val);
    void Close_Panels();
    void MoreGames();
    // The gift panel was left (Go or No thanks): the phone rings for the first order.
    void Gift_Done();

    static void describe(engine::ClassBuilder<MianScene_script>& b);

    // Vehicle 0 always; the others once their key is 1.
    static bool car_unlocked(int car);
    // The forest always; snow and city once their keys are 1.
    static bool route_unlocked(int route);

  private:
    engine::Routine wake_phone();
    void refresh_cars();
    void refresh_routes();
    void ring_phone();
};

}  // namespace game
