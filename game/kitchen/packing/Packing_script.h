#pragma once
// The packing scene: the burger from the kitchen goes into the box the child picks and gets
// a ribbon; then the child picks a vehicle (a locked one for coins or for a rewarded video
// watched to the end) and a route (snow and city once unlocked), and Go starts the drive
// through the loading panel.

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/drive/vehicle_catalog.h"

namespace game {

class GiftScript;

class Packing_script : public engine::Component {
    SNACK_CLASS(Packing_script)
  public:
    static inline engine::Ref<Packing_script> ins;
    // The vehicle chosen last (0 … 9).
    static inline int car_no = 0;

    std::vector<engine::Ref<engine::GameObject>> Boxs;  // the boxes, each closing by its animator
    engine::Ref<engine::GameObject> riban_bar, box_bar;
    // The ribbon's band across, band down and bow, and their looks per ribbon choice.
    engine::Ref<engine::SpriteRenderer> rib1, rib2, rib3;
    std::vector<std::string> rib1_sprites, rib2_sprites, rib3_sprites;
    engine::Ref<engine::GameObject> next_btn, vehical_btn, Next, Next1;
    std::array<engine::Ref<engine::GameObject>, drive::kVehicleCount> cars_to_select, cars_child,
        cars_locks, ticks;
    std::array<std::string, drive::kVehicleCount> cars_sprites;
    engine::Ref<engine::Button> snow_level, city_level;
    engine::Ref<engine::GameObject> Snow_shadow, city_shadow, Snow_Lock, City_Lock;
    std::array<engine::Ref<engine::GameObject>, 3> map_ticks;
    engine::Ref<engine::GameObject> cars_holder, enviroment_panle, CarSeclection_panle;
    engine::Ref<engine::GameObject> car_Unlock_panle, watchVediopanle;
    // The vehicle offered in the two unlock panels.
    engine::Ref<engine::Image> unlock_picture, video_picture;
    engine::Ref<engine::Text> unlock_price_text;
    int price_to_unlock = 300;
    engine::Ref<engine::GameObject> btn_box;  // opens the gift
    engine::Ref<GiftScript> gift;
    engine::Ref<engine::Image> vehicleBtn, MapBtn;
    std::array<std::string, 2> vehicle_btn_sprite, MapBtnSprite;  // inactive, active
    engine::Ref<engine::GameObject> Loading_scene_canvas, loadin_panle;
    engine::Ref<engine::GameObject> watchVedioBtn;
    engine::Ref<engine::GameObject> ADS_CALLER;
    engine::Ref<engine::GameObject> box_hint, ribbon_hint;
    engine::Ref<engine::AudioSource> Vo_Pick_A_Box, Vo_Pick_A_Ribbon, Vo_Pick_A_Car, Vo_Tap_Go,
        Vo_Need_Coins;

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    void Select_Box(int box_value);
    void Active_riban_bar();
    void Ribine_funcion(int riban_value);
    void Riben_click();
    void ANimationAwake();
    void car_and_level_selection();
    void OpenCarSelection();
    void envirment_selection_btn();
    void CarSelection(int val);
    void Enviroment_selection(int valu);
    void Open_unlock_car_panle();
    void Buy_Car();
    void Video_Car();
    void Close_Unlock();
    void Offer_Video_Car();
    void Open_Gift();
    void Gift_Done();
    void NoThanks();
    void LoadNext_scene();
    void Cros();

    // Vehicle buttons and ticks as the saved keys say.
    void refresh_cars();
    int temp_value() const { return temp_value_; }
    int offered() const { return offered_; }
    // The scene the route leads to: forest, snow or city.
    static std::string drive_scene(int envir);

    static void describe(engine::ClassBuilder<Packing_script>& b);

  private:
    engine::Routine box_closes(int v);
    engine::Routine go_after(double seconds);
    void refresh_routes();
    void slide_tabs(bool cars);
    void unlock(int car);
    int first_locked() const;

    int temp_value_ = -1;  // the chosen box
    int offered_ = -1;     // the locked vehicle the unlock panels offer
    bool boxed_ = false;
    bool ribboned_ = false;
    bool revealed_ = false;
    bool going_ = false;
};

}  // namespace game
