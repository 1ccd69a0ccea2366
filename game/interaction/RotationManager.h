#pragma once
// The finger spinner: circling a finger around it turns it (no more than a set angle per
// frame), let go it coasts and slows down. Clockwise laps are counted; when the allowed laps
// are used up the finger cannot drive it for 22 s, after which it is free for good. A finger
// low on the screen (y <= -2.09, the buttons' strip) neither drives nor slows it.

#include "engine/core/engine.h"

namespace game {

class RotationManager : public engine::Component {
    SNACK_CLASS(RotationManager)
  public:
    static inline engine::Ref<RotationManager> Instance;

    engine::Ref<engine::GameObject> object_to_be_rotated;
    float glPlFltDeltaLimit = 10;
    float glPlFltDeltaReduce = 1;
    int glPlIntLapsBeforeStopping = 3;
    bool _IsRotate = true;

    float glPrFltDeltaRotation = 0;
    float glPrFltPreviousRotation = 0;
    float glPrFltCurrentRotation = 0;
    int glPrIntCurrentLaps = 0;
    float glPrFloatRotation = 0;
    bool boolCountRotations = false;
    engine::Vec3 cur_pos{};

    static constexpr float kLowestY = -2.09f;
    static constexpr int kLockSeconds = 22;

    bool get_glPlBoolCanRotate() const { return glPlBoolCanRotate; }
    void set_glPlBoolCanRotate(bool on) { glPlBoolCanRotate = on; }

    void start() override;
    void update() override;
    void zoom_in();
    void zoom_out();
    void EnableSpinForever(int intWaitSeconds);

    // Anticlockwise angle of the point around the centre, degrees in [0, 360).
    static float finger_angle(engine::Vec2 point, engine::Vec2 centre);

    static void describe(engine::ClassBuilder<RotationManager>& b);

  private:
    void count_laps();
    void turn();
    void spin(float degrees);
    engine::Routine spin_forever_after(int seconds);

    bool glPlBoolCanRotate = true;
};

}  // namespace game
