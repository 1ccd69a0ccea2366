#pragma once
// Small behaviours of the route scenery that the vehicle runs into. Each knows the vehicle by
// its trigger tagged "CoinTrigger" or by the speed of a collision.

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/text.h"

namespace game {

inline constexpr const char* kVehicleTrigger = "CoinTrigger";

// True when `other` is the vehicle's coin trigger.
bool is_vehicle_trigger(const engine::Collider2D& other);

// A coin on the driving line: the vehicle's trigger picks it up once, paying into the
// kitchen balance.
class CoinAdd_Controller : public engine::Component {
    SNACK_CLASS(CoinAdd_Controller)
  public:
    int score = 1;
    engine::Ref<engine::AudioSource> coinPlayAudio;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::GameObject> extraCoin;
    bool OnStart = false;  // only hidden, nothing paid

    void on_trigger_enter_2d(engine::Collider2D& other) override;
    bool collected() const { return collected_; }

    static void describe(engine::ClassBuilder<CoinAdd_Controller>& b) {
        b.field("score", &CoinAdd_Controller::score)
            .field("OnStart", &CoinAdd_Controller::OnStart)
            .field("collected", &CoinAdd_Controller::collected_);
    }

  private:
    bool collected_ = false;
};

// A parked car: the vehicle smashes it as it drives through, and after a while it stands
// whole again.
class CarSmash_Controller : public engine::Component {
    SNACK_CLASS(CarSmash_Controller)
  public:
    static constexpr double kRestoreAfter = 3;
    static constexpr int kShake = 120;  // milliseconds of vibration

    std::vector<engine::Ref<engine::GameObject>> Car;  // whole, smashed
    engine::Ref<engine::ParticleSystem> Smoke;
    engine::Ref<engine::AudioSource> CrackSound;
    engine::Ref<engine::GameObject> CarFinish;

    void on_trigger_enter_2d(engine::Collider2D& other) override;
    void Restore();

    static void describe(engine::ClassBuilder<CarSmash_Controller>& b) {
        b.method("Restore", &CarSmash_Controller::Restore)
            .field("IsSmokeCheck", &CarSmash_Controller::IsSmokeCheck);
    }

  private:
    void show_car(std::size_t which, bool on);
    bool IsSmokeCheck = true;
};

// Releases an object (a boulder held up the hill) and goes 2 s later.
void release_rolling(engine::Component& self, const engine::Ref<engine::GameObject>& rolling);

// A block that breaks loose when something hits it hard enough.
class Block_Controller : public engine::Component {
    SNACK_CLASS(Block_Controller)
  public:
    static constexpr float kHitSpeed = 1;
    engine::Ref<engine::GameObject> rolling;

    void on_collision_enter_2d(const engine::Collision2D& c) override;
};

// The same, set off by the vehicle driving into its trigger.
class Rolling_Active : public engine::Component {
    SNACK_CLASS(Rolling_Active)
  public:
    engine::Ref<engine::GameObject> rolling;

    void on_trigger_enter_2d(engine::Collider2D& other) override;
};

// A boulder rolling down: dust while it moves, a burst when it hits something hard.
class Rolling_Controller : public engine::Component {
    SNACK_CLASS(Rolling_Controller)
  public:
    static constexpr float kBlastSpeed = 5;
    static constexpr double kDustTick = 0.1;

    engine::Ref<engine::ParticleSystem> rollingHit;
    engine::Prefab RolingBlast;

    void start() override;
    void on_collision_enter_2d(const engine::Collision2D& c) override;

  private:
    engine::Routine dust();
    float last_x_ = 0;
    float last_change_ = 0;
};

// Sets the stones falling when the vehicle drives in; 15 s later they stop.
class Stone_enter : public engine::Component {
    SNACK_CLASS(Stone_enter)
  public:
    static constexpr double kFallFor = 15;

    void on_trigger_enter_2d(engine::Collider2D& other) override;

  private:
    engine::Routine stop_later();
};

// Drops a random stone at its point every second while the stones are falling.
class Stone_Controller : public engine::Component {
    SNACK_CLASS(Stone_Controller)
  public:
    static constexpr double kEvery = 1;
    static inline engine::Ref<Stone_Controller> instance;

    std::vector<engine::Prefab> Stones;
    engine::Ref<engine::GameObject> Point;
    bool IsStone = false;

    void start() override;
    int dropped() const { return dropped_; }

    static void describe(engine::ClassBuilder<Stone_Controller>& b) {
        b.field("IsStone", &Stone_Controller::IsStone)
            .field("dropped", &Stone_Controller::dropped_);
    }

  private:
    engine::Routine drop();
    int dropped_ = 0;
};

// A falling stone spins until it lands, then rests at its angle.
class Stone_Handler : public engine::Component {
    SNACK_CLASS(Stone_Handler)
  public:
    float Zvalue = 0;

    void start() override;
    void update() override;
    void on_collision_enter_2d(const engine::Collision2D& c) override;

  private:
    bool isrigidTrue = true;
};

// A crate: scratched by a firm knock, burst by a hard one.
class BoxCollissio : public engine::Component {
    SNACK_CLASS(BoxCollissio)
  public:
    static constexpr float kScratch = 10, kBurst = 15;

    engine::Prefab explossionParticles;
    std::string ScratchSprite;
    engine::Ref<engine::AudioSource> ScratchSound, Crack, BoxBlast;

    void on_collision_enter_2d(const engine::Collision2D& c) override;
    // What a knock at this speed does: 0 nothing, 1 a scratch, 2 a burst.
    static int knock(float speed);

    static void describe(engine::ClassBuilder<BoxCollissio>& b) {
        b.field("IsCrackSound", &BoxCollissio::IsCrackSound)
            .field("IsBlastSound", &BoxCollissio::IsBlastSound);
    }

  private:
    engine::Routine burst();
    bool IsCrackSound = true, IsBlastSound = true;
    bool bursting_ = false;
};

// Swallows anything tagged as a coin trigger that enters it.
class Rank_Count : public engine::Component {
    SNACK_CLASS(Rank_Count)
  public:
    void on_trigger_enter_2d(engine::Collider2D& other) override;
};

}  // namespace game
