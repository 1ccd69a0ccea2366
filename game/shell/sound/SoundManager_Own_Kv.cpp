/*
 * Plays the kitchen scenes' clips and starts their particle effects, one small method for each
 * request. Sound methods choose a clip, from a list or a single field, and hand it to play, which
 * puts it on the manager's one audio source. Effect methods go through sound::start and never
 * touch that source, so a burst does not cut a sound. The hit burst alone keeps state: the last
 * pointer spot in pos, which its two methods share.
 */
#include "game/shell/sound/SoundManager_Own_Kv.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/shell/sound/sound_parts.h"

namespace game {

using Self = SoundManager_Own_Kv;

void Self::describe(engine::ClassBuilder<Self>& b) {
    // Gives only whether a manager is registered, as a true or false value, not the manager
    // itself.
    b.static_value("Instance", [] { return engine::Value{static_cast<bool>(Instance)}; });
    // The strings are the names that callers use, so renaming a C++ method must leave its string
    // as it is.
    b.method("Click_s", &Self::Click_s)
        .method("Part_s", &Self::Part_s)
        .method("Celebration_s", &Self::Celebration_s)
        .method("Celebration_New_S", &Self::Celebration_New_S)
        .method("Task_Cmp_S", &Self::Task_Cmp_S)
        .method("Task_Cmp_S_N", &Self::Task_Cmp_S_N)
        .method("Leve_Cmp_F", &Self::Leve_Cmp_F)
        .method("StopSound", &Self::StopSound)
        .method("b_light_on", &Self::b_light_on)
        .method("b_light_off", &Self::b_light_off)
        .method("v_o_blower", &Self::v_o_blower)
        .method("v_o_boom", &Self::v_o_boom)
        .method("v_o_dust_remover", &Self::v_o_dust_remover)
        .method("v_o_dust_paint_brush", &Self::v_o_dust_paint_brush)
        .method("v_o_shower", &Self::v_o_shower)
        .method("v_o_spider", &Self::v_o_spider)
        .method("v_o_spounge", &Self::v_o_spounge)
        .method("v_o_viper", &Self::v_o_viper)
        .method("v_o_pluck_leaves", &Self::v_o_pluck_leaves)
        .method("v_o_put_strawberry", &Self::v_o_put_strawberry);
    b.method("superb_part", &Self::superb_part)
        .method("P_Gud_1", &Self::P_Gud_1)
        .method("P_Gud_2", &Self::P_Gud_2)
        .method("P_Hit", &Self::P_Hit)
        .method("P_Magic_Wall", &Self::P_Magic_Wall)
        .method("P_Third", &Self::P_Third)
        .method("P_Star_1", &Self::P_Star_1)
        .method("P_Star_2", &Self::P_Star_2)
        .method("P_Complete", &Self::P_Complete)
        .method("P_End", &Self::P_End)
        .method("P_Fire_Cracker_Boom_Long", &Self::P_Fire_Cracker_Boom_Long)
        .method("P_Fire_Cracker_Boom", &Self::P_Fire_Cracker_Boom)
        .method("P_Hit_Boom", &Self::P_Hit_Boom)
        .method("P_Hit_Boom_S", &Self::P_Hit_Boom_S)
        .method("P_V_FX_Thin_Star", &Self::P_V_FX_Thin_Star)
        .method("P_Winning_Star", &Self::P_Winning_Star)
        .method("P_Shine", &Self::P_Shine)
        .method("P_Confetty", &Self::P_Confetty)
        .method("New_P_Confetty", &Self::New_P_Confetty)
        .method("New_P_shine_static", &Self::New_P_shine_static)
        .method("New_P_shine_1_down", &Self::New_P_shine_1_down)
        .method("New_P_shine_2_down", &Self::New_P_shine_2_down)
        .method("New_P_shine_3_down", &Self::New_P_shine_3_down)
        .method("New_P_Sprinkle", &Self::New_P_Sprinkle)
        .method("New_P_star_Mid", &Self::New_P_star_Mid)
        .method("New_P_star_Side", &Self::New_P_star_Side);
    // Only the single clips are registered as fields here; the clip lists and the effects are not.
    b.field("Level_Cmp_S", &Self::Level_Cmp_S)
        .field("light_on", &Self::light_on)
        .field("light_off", &Self::light_off)
        .field("vo_blowr", &Self::vo_blowr)
        .field("vo_boom", &Self::vo_boom)
        .field("vo_dust_remover", &Self::vo_dust_remover)
        .field("vo_paintbrush", &Self::vo_paintbrush)
        .field("vo_shower", &Self::vo_shower)
        .field("vo_spider_boom", &Self::vo_spider_boom)
        .field("vo_spounge", &Self::vo_spounge)
        .field("vo_viper", &Self::vo_viper)
        .field("vo_pluck_leaves", &Self::vo_pluck_leaves)
        .field("vo_put_strawberry", &Self::vo_put_strawberry);
}

// Later managers are not switched off: each still plays through its own object's source when
// called directly, but Instance does not lead to them.
void Self::awake() {
    // Kitchen scenes may carry more than one manager; the first keeps the post.
    if (!Instance) Instance = this;
}

// Looks the source up even if controller() has already found it, and warns once here; the calls
// that follow only trace.
void Self::start() {
    controller_ = game_object().get_component<engine::AudioSource>();
    if (!controller_) SNACK_WARN("sound manager on '" << name() << "' has no audio source");
}

// The found source is kept for later calls. While none is found, each call looks again, so a
// source added to the object later is picked up.
engine::AudioSource* Self::controller() {
    // A station may call in before this manager's own start has run.
    if (!controller_) controller_ = game_object().get_component<engine::AudioSource>();
    return controller_.get();
}

void Self::play(const std::string* clip, const char* what) {
    // Null means that pick or entry found no clip and has already logged it. Leaving before the
    // source is touched lets the current sound play on.
    if (!clip) return;
    engine::AudioSource* src = controller();
    if (!src) {
        SNACK_TRACE("sound manager has no audio source; " << what << " not played");
        return;
    }
    // The clip must be set before play, which starts whatever clip the source holds at that
    // moment.
    src->clip = *clip;
    src->play();
}

// ---------------------------------------------------------------- sounds

void Self::Click_s() {
    // Picked once and kept, because a second pick for the play call could choose a different clip
    // from the one traced.
    const std::string* clip = sound::pick(clickSound, "clickSound");
    if (clip) SNACK_TRACE("click sound " << *clip);
    play(clip, "clickSound");
}
void Self::Part_s() {
    play(sound::pick(particleSounds, "particleSounds"), "particleSounds");
}
void Self::Celebration_s() {
    play(sound::pick(celebrationSounds, "celebrationSounds"), "celebrationSounds");
}
// tempNumber counts from 0. With seven clips, 0 to 6 play, while 7 or -1 logs a warning and leaves
// the current sound alone.
void Self::Celebration_New_S(int tempNumber) {
    play(sound::entry(celebrationSounds, tempNumber, "celebrationSounds"), "celebrationSounds");
}
// Chooses any clip of the list; Task_Cmp_S_N plays a given one from the same list.
void Self::Task_Cmp_S() {
    play(sound::pick(Task_Cmp_Sound, "Task_Cmp_Sound"), "Task_Cmp_Sound");
}
void Self::Task_Cmp_S_N(int tempNumber) {
    play(sound::entry(Task_Cmp_Sound, tempNumber, "Task_Cmp_Sound"), "Task_Cmp_Sound");
}
// A member's address is never null, so play does not stop early here as it can for the lists: the
// source's clip is replaced even if this field was left empty. The single-clip methods below work
// the same way.
void Self::Leve_Cmp_F() {
    play(&Level_Cmp_S, "Level_Cmp_S");
}
// Stops whichever sound is on the shared source, whatever method started it. Clearing the clip as
// well means the source no longer holds the stopped sound; the next play sets a new one.
void Self::StopSound() {
    if (engine::AudioSource* src = controller()) {
        src->stop();
        src->clip.clear();
    }
}
void Self::b_light_on() {
    play(&light_on, "light_on");
}
void Self::b_light_off() {
    play(&light_off, "light_off");
}
void Self::v_o_blower() {
    play(&vo_blowr, "vo_blowr");
}
void Self::v_o_boom() {
    play(&vo_boom, "vo_boom");
}
void Self::v_o_dust_remover() {
    play(&vo_dust_remover, "vo_dust_remover");
}
// The method and its clip field have different names: this one plays vo_paintbrush, and v_o_spider
// below plays vo_spider_boom. Check the field, not the method name, when wiring clips.
void Self::v_o_dust_paint_brush() {
    play(&vo_paintbrush, "vo_paintbrush");
}
void Self::v_o_shower() {
    play(&vo_shower, "vo_shower");
}
void Self::v_o_spider() {
    play(&vo_spider_boom, "vo_spider_boom");
}
void Self::v_o_spounge() {
    play(&vo_spounge, "vo_spounge");
}
void Self::v_o_viper() {
    play(&vo_viper, "vo_viper");
}
void Self::v_o_pluck_leaves() {
    play(&vo_pluck_leaves, "vo_pluck_leaves");
}
void Self::v_o_put_strawberry() {
    play(&vo_put_strawberry, "vo_put_strawberry");
}

// ---------------------------------------------------------------- effects

void Self::superb_part() {
    sound::start(superb_partticle, "superb_partticle");
}
void Self::P_Gud_1() {
    sound::start(gud_1, "gud_1");
}
void Self::P_Gud_2() {
    sound::start(gud_2, "gud_2");
}
void Self::P_Hit() {
    sound::start(hit, "hit");
}
void Self::P_Magic_Wall() {
    sound::start(magic_wall, "magic_wall");
}
// Starts part_thread; the method and the field do not share a name.
void Self::P_Third() {
    sound::start(part_thread, "part_thread");
}
void Self::P_Star_1() {
    sound::start(Star_1, "Star_1");
}
void Self::P_Star_2() {
    sound::start(Star_2, "Star_2");
}
void Self::P_Complete() {
    sound::start(complete, "complete");
}
void Self::P_End() {
    sound::start(End, "End");
}
void Self::P_Fire_Cracker_Boom_Long() {
    sound::start(fire_cracker_boom_Long, "fire_cracker_boom_Long");
}
void Self::P_Fire_Cracker_Boom() {
    sound::start(fire_cracker_boom, "fire_cracker_boom");
}
void Self::P_Hit_Boom() {
    // The pointer is in screen coordinates and the effect is placed in the world, so the main
    // camera has to convert it.
    if (engine::Camera* cam = engine::Camera::main()) {
        pos = cam->screen_to_world_point(engine::Input::mouse_position());
        // Flattens the spot onto the z = 0 plane: a converted point of (2.5, -1, -10) is kept as
        // (2.5, -1, 0).
        pos.z = 0;
    } else {
        SNACK_TRACE("no main camera; the hit burst stays at the last pointer spot");
    }
    // Moved before it is started, so the burst begins at the new spot and not where it last went
    // off.
    P_Hit_Boom_S();
    sound::start(hit_boom, "hit_boom");
}
// pos starts as all zeros, so a call before the first hit with a camera puts the burst at the
// origin. An unset effect is passed over without a trace here; in P_Hit_Boom the start that
// follows writes it.
void Self::P_Hit_Boom_S() {
    if (hit_boom) hit_boom->transform().set_position({pos.x, pos.y, 0});
}
void Self::P_V_FX_Thin_Star() {
    sound::start(vfx_thin_star, "vfx_thin_star");
}
void Self::P_Winning_Star() {
    sound::start(Winning_Star, "Winning_Star");
}
void Self::P_Shine() {
    sound::start(Shine_P, "Shine_P");
}
void Self::P_Confetty() {
    sound::start(ConFetty_P, "ConFetty_P");
}
void Self::New_P_Confetty() {
    sound::start(ConFetty_new_P, "ConFetty_new_P");
}
void Self::New_P_shine_static() {
    sound::start(shine_static_P, "shine_static_P");
}
void Self::New_P_shine_1_down() {
    sound::start(shine_1_down_P, "shine_1_down_P");
}
void Self::New_P_shine_2_down() {
    sound::start(shine_2_down_P, "shine_2_down_P");
}
void Self::New_P_shine_3_down() {
    sound::start(shine_3_down_P, "shine_3_down_P");
}
void Self::New_P_Sprinkle() {
    sound::start(sprinkle_new_P, "sprinkle_new_P");
}
void Self::New_P_star_Mid() {
    sound::start(star_mid_P, "star_mid_P");
}
// The two sides are started independently, so if one is not set the other still shows.
void Self::New_P_star_Side() {
    sound::start(star_side_right_P, "star_side_right_P");
    sound::start(star_side_left_P, "star_side_left_P");
}

}  // namespace game
