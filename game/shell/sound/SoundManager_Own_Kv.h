#pragma once
// The kitchen scenes' sound manager: one operation per clip or celebration burst, which
// stations, buttons and animation events call by name. Every sound plays through the one
// source on the manager's own object, so a new sound cuts the one before it.

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/fx/particle_system.h"

namespace game {

class SoundManager_Own_Kv : public engine::Component {
    SNACK_CLASS(SoundManager_Own_Kv)
  public:
    // The scene's manager: the first one made, until it is gone.
    static inline engine::Ref<SoundManager_Own_Kv> Instance;

    // Clip lists (callers ask for celebrationSounds 0..6 and Task_Cmp_Sound 3).
    std::vector<std::string> clickSound, particleSounds, celebrationSounds, Task_Cmp_Sound;
    // Single clips.
    std::string Level_Cmp_S, light_on, light_off, vo_blowr, vo_boom, vo_dust_remover, vo_paintbrush,
        vo_shower, vo_spider_boom, vo_spounge, vo_viper, vo_pluck_leaves, vo_put_strawberry;
    // Celebration effects.
    using Effect = engine::Ref<engine::ParticleSystem>;
    Effect superb_partticle, gud_1, gud_2, hit, magic_wall, part_thread, Star_1, Star_2, complete,
        End, fire_cracker_boom_Long, fire_cracker_boom, hit_boom, vfx_thin_star, Winning_Star,
        Shine_P, ConFetty_P, ConFetty_new_P, shine_static_P, shine_1_down_P, shine_2_down_P,
        shine_3_down_P, sprinkle_new_P, star_mid_P, star_side_right_P, star_side_left_P;

    void awake() override;
    void start() override;

    // --- sounds ---
    void Click_s();
    void Part_s();
    void Celebration_s();
    void Celebration_New_S(int tempNumber);
    void Task_Cmp_S();
    void Task_Cmp_S_N(int tempNumber);
    void Leve_Cmp_F();
    void StopSound();
    void b_light_on();
    void b_light_off();
    void v_o_blower();
    void v_o_boom();
    void v_o_dust_remover();
    void v_o_dust_paint_brush();
    void v_o_shower();
    void v_o_spider();
    void v_o_spounge();
    void v_o_viper();
    void v_o_pluck_leaves();
    void v_o_put_strawberry();

    // --- effects ---
    void superb_part();
    void P_Gud_1();
    void P_Gud_2();
    void P_Hit();
    void P_Magic_Wall();
    void P_Third();
    void P_Star_1();
    void P_Star_2();
    void P_Complete();
    void P_End();
    void P_Fire_Cracker_Boom_Long();
    void P_Fire_Cracker_Boom();
    // The hit burst goes off where the pointer is.
    void P_Hit_Boom();
    // Moves the hit burst back to the last pointer spot without starting it.
    void P_Hit_Boom_S();
    void P_V_FX_Thin_Star();
    void P_Winning_Star();
    void P_Shine();
    void P_Confetty();
    void New_P_Confetty();
    void New_P_shine_static();
    void New_P_shine_1_down();
    void New_P_shine_2_down();
    void New_P_shine_3_down();
    void New_P_Sprinkle();
    void New_P_star_Mid();
    void New_P_star_Side();

    // The source the sounds play through (null when the object has none).
    engine::AudioSource* controller();
    static void describe(engine::ClassBuilder<SoundManager_Own_Kv>& b);

  private:
    // Sets the controller's clip and starts it, cutting whatever it played.
    void play(const std::string* clip, const char* what);

    engine::Ref<engine::AudioSource> controller_;
    engine::Vec3 pos{};
};

}  // namespace game
