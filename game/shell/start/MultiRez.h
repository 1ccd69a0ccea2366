#pragma once
// Fits the main camera to the screen's aspect ratio at start: one camera size per band of
// ratios, and for tall phones either a black layer with height-matched canvases or a forced
// 16:9 picture.

#include "engine/core/engine.h"
#include "engine/ui/canvas_scaler.h"

namespace game {

class MultiRez : public engine::Component {
    SNACK_CLASS(MultiRez)
  public:
    bool notstreach = false;
    engine::Ref<engine::GameObject> blackLayer;
    engine::Ref<engine::CanvasScaler> canvasObj1;
    engine::Ref<engine::CanvasScaler> canvasObj2;
    engine::Ref<engine::CanvasScaler> canvasObj3;

    void start() override;
    // The camera change for a rounded ratio r (what start applies).
    void apply(double r);

    static void describe(engine::ClassBuilder<MultiRez>& b) {
        b.field("notstreach", &MultiRez::notstreach);
    }

  private:
    void tall_screen();
};

}  // namespace game
