#pragma once
// The virtual axes read by name: "Horizontal" (left/right arrows, A/D) and "Vertical"
// (up/down arrows, W/S). The raw value is -1, 0 or 1; the smoothed value glides towards it
// at 3 units per real second and snaps through zero when the direction reverses, as players
// of keyboard driving games expect.

#include <array>
#include <optional>
#include <string_view>

#include "engine/input/key_state.h"

namespace engine {

class InputAxes {
  public:
    static constexpr float kSensitivity = 3;  // towards a pressed direction, per second
    static constexpr float kGravity = 3;      // back to rest, per second

    void update(const KeyState& keys, double real_dt);
    // nullopt for a name that is not an axis.
    std::optional<float> value(std::string_view name, bool raw) const;

  private:
    struct Axis {
        std::string_view name;
        Key negative, negative_alt, positive, positive_alt;
        float raw = 0;
        float smooth = 0;
    };
    std::array<Axis, 2> axes_{{{"Horizontal", Key::left_arrow, Key::a, Key::right_arrow, Key::d},
                               {"Vertical", Key::down_arrow, Key::s, Key::up_arrow, Key::w}}};
};

}  // namespace engine
