#pragma once
// The stars panel after the judges: the coin balance, a verdict voice and one to three stars
// from the order marks, then one step along the progress towards the snow and city routes (or,
// every second visit, the vehicle gift first), and home through the loading panel.
//
// One visit is one pass: Next and the gift's go button move the bars on once however often
// they are pressed, and the way home counts the visit once.

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/kitchen/judges/star_rules.h"
#include "game/kitchen/packing/GiftScript.h"

namespace game {

class Star_Controller : public engine::Component {
    SNACK_CLASS(Star_Controller)
  public:
    static constexpr double kFirstStar = 1.2;  // seconds from the voice to the first star
    static constexpr double kNextStar = 0.5;
    static constexpr double kBarFill = 2;      // seconds a bar takes to fill its step
    static constexpr double kCountStep = 0.2;  // seconds per tenth counted on the percentage
    static constexpr double kHomeDelay = 0.2;
    static constexpr const char* kHome = "0_0_Main_Scene";

    std::array<engine::Ref<engine::GameObject>, 3> Star;
    engine::Ref<engine::Image> fillbar, fillbar1;
    engine::Ref<engine::Text> persentage, persentage1;
    engine::Ref<engine::GameObject> Gift_panle;
    engine::Ref<GiftScript> Gift;  // the gift's script, which opens and closes Gift_panle
    engine::Ref<engine::Text> TotalPoints;
    engine::Ref<engine::GameObject> snow_scene, city_scene;
    engine::Ref<engine::Text> Coins_text;
    engine::Ref<engine::Image> levelCompleteImage;
    engine::Ref<engine::GameObject> loading_canvace, panle;
    engine::Ref<engine::GameObject> stars_parnt;

    // What the panel asks of the child, shown and heard: Next once the stars are lit, home once
    // the bar has moved.
    engine::Ref<engine::GameObject> Next_Btn, Next_Hint, Home_Hint;
    engine::Ref<engine::AudioSource> Vo_tap_next, Vo_go_home, Star_s, Bar_s;

    void start() override;

    void Next_scene();
    void Go_func();
    void Main_menu();
    void Load_Main_Scene();

    // The order marks the panel judged by (0 without an order) and how many stars it lit.
    float marks() const { return marks_; }
    int stars_lit() const { return lit_; }
    bool progressed() const { return progressed_; }
    bool gift_offered() const { return gift_offered_; }

    static void describe(engine::ClassBuilder<Star_Controller>& b);

  private:
    engine::Routine StarActive();
    engine::Routine SetValue(stars::Pass pass);
    // Steps 4 to 7 of a visit, run once; then home when every route is open.
    void route_progress();
    void ask(engine::GameObject* hint, engine::AudioSource* voice);

    float loop_count = 0;
    float marks_ = 0;
    int lit_ = 0;
    bool next_pressed_ = false, gift_offered_ = false, progressed_ = false, leaving_ = false,
         counted_ = false;
};

}  // namespace game
