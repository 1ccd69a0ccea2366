#pragma once
// Finds the UI elements under a screen point for the input layer: graphics that catch the
// pointer, active and enabled, in draw order (the topmost reports in front). A graphic that
// is only decoration (nothing on its object but UI visuals) passes the pointer to the
// nearest object above it in its canvas that can act on it, such as the button it sits on.

#include "engine/input/pointer.h"
#include "engine/ui/draw_order.h"

namespace engine {

class UiHitSource : public PointerHitSource {
  public:
    // The one source the canvases register while any canvas exists.
    static UiHitSource& instance();
    void hit_test(Vec2 screen, std::vector<PointerHit>& out) override;

    // While one lives, the layout and the draw order are worked out once for many hit tests:
    // for a tool that asks about many points between two frames, when nothing can move.
    class Scan {
      public:
        Scan();
        ~Scan();
        Scan(const Scan&) = delete;
        Scan& operator=(const Scan&) = delete;
    };

  private:
    DrawList list_;
    int scans_ = 0;
    bool built_in_scan_ = false;
};

}  // namespace engine
