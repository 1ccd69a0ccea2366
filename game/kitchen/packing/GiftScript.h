#pragma once
// The vehicle gift: four closed boxes; the one the child taps opens on a vehicle still
// locked, which can be had for coins (or for a rewarded video, through Getreward). The free
// vehicle is never offered, and a gift is claimed once. When the child leaves the panel, by
// Go after a claim or by No thanks, the host scene is told through the calls it bound.

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/fx/particle_system.h"
#include "engine/ui/named_call.h"
#include "engine/ui/text.h"

namespace game {

class GiftScript : public engine::Component {
    SNACK_CLASS(GiftScript)
  public:
    // The four closed boxes (buttons calling Box_Selection with 0 … 3).
    engine::Ref<engine::GameObject> box1, box2, box3, box4;
    // The chosen box standing still in the middle, and the same box opening.
    std::vector<engine::Ref<engine::GameObject>> boxs, AnimateBoxs;
    // The vehicle pictures "car0" … "car9", in key order.
    std::vector<engine::Ref<engine::GameObject>> cars_array;
    // Those still locked, never the free vehicle; filled at creation and on each reset.
    std::vector<engine::Ref<engine::GameObject>> Locked_cars;
    engine::Ref<engine::GameObject> base_obj;             // the podium under the vehicle
    engine::Ref<engine::GameObject> clam;                 // claim for coins
    engine::Ref<engine::GameObject> clame;                // claim for a rewarded video
    engine::Ref<engine::GameObject> nothanks;             // "LATER": leave without the vehicle
    engine::Ref<engine::GameObject> go;                   // "GO": leave with the vehicle
    engine::Ref<engine::GameObject> shine;                // rays behind a claimed vehicle
    engine::Ref<engine::ParticleSystem> clamEffect;       // with an audio source on its object
    engine::Ref<engine::GameObject> bubbles_effect;       // optional
    engine::Ref<engine::GameObject> gift_panle, winMenu;  // the dimmed layer and its window
    engine::Ref<engine::GameObject> hint_hand;            // points at the boxes
    engine::Ref<engine::Text> price_text;                 // the price on the claim button
    engine::Ref<engine::AudioSource> Vo_Pick_A_Gift, Vo_A_New_Car, Vo_Well_Done;

    // The vehicle's price when no packing manager names one.
    int price_to_unlock = 300;
    // The host's calls when the child leaves with Go or with No thanks.
    std::vector<engine::NamedCall> on_go, on_no_thanks;

    // The key of the vehicle on show ("car3"), empty while none is.
    static inline std::string carName;

    void awake() override;
    void on_destroy() override;

    // Shows the panel and pops its window in.
    void Open_Panel();
    void Box_Selection(int value);
    void RandomCar_active_func();
    void clam_vehical();
    void NoThanks_func();
    void Go_func();

    // A rewarded video paid for the vehicle on show: what the coin claim does, without coins.
    // False when there is none to give (no vehicle on show, or already claimed).
    bool claim_for_video();

    bool claimed() const { return claimed_; }
    // The price asked now: the packing manager's when there is one, else the gift's own.
    int price() const;
    int temp_value() const { return temp_value_; }

    static void describe(engine::ClassBuilder<GiftScript>& b);

  private:
    engine::Routine reveal();
    void collect_locked();
    void enable_boxes(bool on);
    void after_claim();
    // Back to four closed boxes, hidden.
    void reset_panel();
    void close_panel();

    int temp_value_ = -1;   // the chosen box
    int temp_car_no = -1;   // index into Locked_cars
    bool opening_ = false;  // a box is chosen; the others wait for a reset
    bool claimed_ = false;
};

}  // namespace game
