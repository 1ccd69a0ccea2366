#pragma once
// The round's end serves what the child made: each kept dish is brought down from where its
// station lifted it and set on the tray in its stock picture's place, which then hides. A dish
// that was not made (the scene opened on its own) leaves its stock picture standing. The
// dishes become part of this scene, so they go with it.

#include <array>
#include <optional>

#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace game {

class Meal_On_Tray : public engine::Component {
    SNACK_CLASS(Meal_On_Tray)
  public:
    // The stock pictures of the burger, the fries and the drink on the tray.
    std::array<engine::Ref<engine::GameObject>, 3> Stock{};
    // How much of its stock picture's box a served dish fills. Each station draws its dish at
    // its own size and about its own root (the burger's at its bottom bun, the box's at its
    // middle), so a dish is measured and fitted rather than given one scale for all.
    float dish_scale = 1.0f;

    struct Fit {
        float scale;
        engine::Vec3 at;  // where the dish's root goes, in the tray's units
    };
    // Fits a dish whose drawing spans `drawn` (in its root's own units) into `spot` (in the
    // tray's units): as large as fits times `fill`, its bottom on the spot's bottom, centred
    // across it. None when the drawing has no size.
    static std::optional<Fit> fit(engine::Rect drawn, engine::Rect spot, float fill);
    // The box a dish draws, in its root's own units (root at the origin, unscaled); none when
    // nothing of it shows.
    static std::optional<engine::Rect> drawn_box(const engine::GameObject& dish);

    void start() override;
    int served() const { return served_; }

    static void describe(engine::ClassBuilder<Meal_On_Tray>& b) {
        b.property(
            "served", [](const Meal_On_Tray& m) { return m.served_; }, [](Meal_On_Tray&, int) {});
    }

  private:
    int served_ = 0;
};

}  // namespace game
