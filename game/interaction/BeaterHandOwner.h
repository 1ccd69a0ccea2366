#pragma once
// The spoon-mixing station's manager owns the hint hand drawn on the beater. The manager
// implements this so the beater can show and hide that hand without knowing the station.

namespace engine {
class GameObject;
}

namespace game {

class BeaterHandOwner {
  public:
    virtual ~BeaterHandOwner() = default;
    // The hint hand on the beater (Beater_Mixing_Hand); null when the scene has none.
    virtual engine::GameObject* beater_mixing_hand() const = 0;
};

}  // namespace game
