#pragma once
// The burger's tap zone: a tap drops a copy of the chosen topping where the finger is, the
// copy follows the finger until it is let go, and one let go off the burger is thrown away.
// Pieces pile up in the order they were placed; the delete button takes back the newest.

#include <array>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace engine {
class Collider3D;
}

namespace game {

// The size (and mirror or turn) a new piece of topping `count` gets.
struct PiecePose {
    float scale = 1;  // 0: the template's own
    bool use_template_scale = false;
    int flip = -1;    // index into flip_X, or -1
    int rotate = -1;  // index into Rotation_value, or -1
};
// `pick` draws a float in [lo, hi]; `coin` draws 0 or 1.
template <class Pick, class Coin>
PiecePose piece_pose(int count, Pick pick, Coin coin) {
    PiecePose p;
    if (count == 1)
        p.scale = pick(0.75f, 1.0f);
    else if (count >= 2 && count <= 4)
        p.scale = pick(0.5f, 0.65f);
    else if (count == 5)
        p.scale = 0.5f;
    else if (count == 6 || count == 7)
        p.scale = pick(0.7f, 0.9f);
    else if ((count >= 8 && count <= 10) || count == 21) {
        p.scale = count == 21 ? 1.0f : 0.5f;
        p.flip = coin();
    } else if (count >= 11 && count <= 14)
        p.scale = pick(0.25f, 0.5f);
    else if (count >= 15 && count <= 19) {
        p.scale = 0.4f;
        p.rotate = coin();
    } else if (count == 20)
        p.scale = 1;
    else
        p.use_template_scale = true;
    return p;
}

class Stamp_generator : public engine::Component {
    SNACK_CLASS(Stamp_generator)
  public:
    static inline engine::Ref<Stamp_generator> _inst;

    engine::Ref<engine::GameObject> stampe_object;
    std::vector<engine::Ref<engine::GameObject>> stamps_List;
    std::array<float, 2> Rotation_value{-12, 12};
    engine::Ref<engine::GameObject> lastObject;
    bool isMouseDown = false;
    bool insideToping = true;
    std::array<bool, 2> flip_X{false, true};
    engine::Ref<engine::GameObject> Ok_Btn;
    engine::Ref<engine::GameObject> All_Burger;
    engine::Ref<engine::AudioSource> click_s, Dell_s;

    void awake() override;
    void on_destroy() override;
    void update() override;
    void on_mouse_down() override;
    void on_trigger_exit(engine::Collider3D& other) override;

    void RemoveLastItem();
    int pieces() const { return static_cast<int>(stamps_List.size()); }

    static void describe(engine::ClassBuilder<Stamp_generator>& b);

  private:
    void place(engine::Vec3 at);
    void praise();
    int count_layer = 11;
    int Par_Count = 0;
};

}  // namespace game
