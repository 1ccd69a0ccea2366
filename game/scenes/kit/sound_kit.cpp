/*
 * Builds the objects that a scene's sounds and celebration bursts come from. The manager is filled
 * from two tables of member pointers: kClips puts clip names into its string fields, and kBursts
 * describes the particle bursts that add_burst makes as children of the manager's object. The
 * effect player has its clip fields set directly, with numbered() spelling out the clip lists. The
 * general maker sound() puts a source on a new or a given object, and the giggle helper calls it
 * in a loop. The sources made here stay silent at the start, except that on_activation arms one to
 * play when its hidden object is switched on.
 */
#include "game/scenes/kit/sound_kit.h"

#include "engine/fx/particle_system.h"

namespace game::kit {

using engine::Color;
using engine::Vec3;

namespace {

// Bright, friendly colours for the bursts, one palette a line.
// clang-format off
const std::vector<Color> kRainbow  = {{1.0f, 0.35f, 0.37f, 1}, {1.0f, 0.79f, 0.23f, 1}, {0.54f, 0.79f, 0.15f, 1}, {0.1f, 0.51f, 0.77f, 1}, {0.62f, 0.4f, 0.85f, 1}};
const std::vector<Color> kWarm     = {{1.0f, 0.82f, 0.25f, 1}, {1.0f, 0.62f, 0.11f, 1}, {1.0f, 0.36f, 0.56f, 1}};
const std::vector<Color> kStars    = {{1.0f, 0.84f, 0.2f, 1}, {1.0f, 0.95f, 0.6f, 1}, {1.0f, 1.0f, 1.0f, 1}};
// Alpha is 0.9 here, so the glints are slightly see-through, unlike the other palettes, which are
// fully opaque.
const std::vector<Color> kShine    = {{1.0f, 1.0f, 1.0f, 0.9f}, {1.0f, 0.97f, 0.7f, 0.9f}, {0.7f, 0.9f, 1.0f, 0.9f}};
const std::vector<Color> kMagic    = {{0.62f, 0.4f, 0.85f, 1}, {0.4f, 0.7f, 1.0f, 1}, {1.0f, 0.5f, 0.8f, 1}};
const std::vector<Color> kSprinkle = {{1.0f, 0.6f, 0.75f, 1}, {0.6f, 0.95f, 0.8f, 1}, {1.0f, 0.95f, 0.5f, 1}, {0.6f, 0.8f, 1.0f, 1}, {0.8f, 0.7f, 1.0f, 1}};
const std::vector<Color> kDone     = {{0.45f, 0.85f, 0.3f, 1}, {1.0f, 0.84f, 0.2f, 1}, {1.0f, 1.0f, 1.0f, 1}};
// clang-format on

struct Burst {
    // The manager's field that receives the finished burst. Holding it as a member pointer lets
    // one loop fill all the effects, so a new effect needs a field in the manager and a row in
    // kBursts.
    SoundManager_Own_Kv::Effect SoundManager_Own_Kv::*field;
    // Becomes the name of the child object; the rows keep it equal to the field's name.
    const char* name;
    Vec3 at;
    // Points at one of the palettes above. add_burst dereferences it without a test, so a row must
    // always name a palette.
    const std::vector<Color>* colours;
    int count;
    float speed;
    float size;
    float lifetime;
    // The rows are filled by position, so the defaults from here on apply where a row stops early.
    // A row that sets a later value must write the ones before it too: fire_cracker_boom_Long
    // gives 0.6 and 360 in order to reach its 0.4 repeat.
    float gravity = 0.4f;
    float spread = 360;      // around straight up
    float repeat_every = 0;  // > 0: three bursts this far apart
};

using M = SoundManager_Own_Kv;
// clang-format off
const Burst kBursts[] = {
    {&M::superb_partticle,       "superb_partticle",       {0, 0.5f, 0},  &kRainbow,  40, 5.0f, 0.26f, 1.0f},
    {&M::gud_1,                  "gud_1",                  {-3, 1, 0},    &kWarm,     20, 3.0f, 0.22f, 0.8f},
    {&M::gud_2,                  "gud_2",                  {3, 1, 0},     &kWarm,     20, 3.0f, 0.22f, 0.8f},
    {&M::hit,                    "hit",                    {0, 0, 0},     &kStars,    12, 4.0f, 0.18f, 0.4f, 0},
    {&M::magic_wall,             "magic_wall",             {0, -4, 0},    &kMagic,    30, 6.0f, 0.22f, 1.2f, 0.3f, 40},
    {&M::part_thread,            "part_thread",            {0, -3, 0},    &kSprinkle, 25, 5.0f, 0.16f, 1.0f, 0.5f, 30},
    {&M::Star_1,                 "Star_1",                 {-2, 1.5f, 0}, &kStars,    24, 4.0f, 0.3f,  0.9f},
    {&M::Star_2,                 "Star_2",                 {2, 1.5f, 0},  &kStars,    24, 4.0f, 0.3f,  0.9f},
    {&M::complete,               "complete",               {0, 0, 0},     &kDone,     36, 5.0f, 0.26f, 1.0f},
    {&M::End,                    "End",                    {0, 2, 0},     &kRainbow,  50, 6.0f, 0.24f, 1.3f, 1.0f},
    {&M::fire_cracker_boom_Long, "fire_cracker_boom_Long", {0, 2, 0},     &kRainbow,  30, 5.5f, 0.22f, 1.1f, 0.6f, 360, 0.4f},
    {&M::fire_cracker_boom,      "fire_cracker_boom",      {0, 2, 0},     &kRainbow,  40, 6.0f, 0.22f, 1.2f, 0.6f},
    {&M::hit_boom,               "hit_boom",               {0, 0, 0},     &kWarm,     24, 4.0f, 0.22f, 0.6f, 0.2f},
    {&M::vfx_thin_star,          "vfx_thin_star",          {0, 1, 0},     &kShine,    16, 2.5f, 0.12f, 0.8f, 0},
    {&M::Winning_Star,           "Winning_Star",           {0, 0.5f, 0},  &kStars,    40, 5.5f, 0.3f,  1.4f},
    {&M::Shine_P,                "Shine_P",                {0, 1, 0},     &kShine,    20, 1.5f, 0.35f, 1.0f, 0},
    {&M::ConFetty_P,             "ConFetty_P",             {0, 3.5f, 0},  &kRainbow,  50, 5.0f, 0.2f,  1.6f, 1.0f, 160},
    {&M::ConFetty_new_P,         "ConFetty_new_P",         {0, -4.5f, 0}, &kRainbow,  60, 9.0f, 0.2f,  1.8f, 1.0f, 60},
    {&M::shine_static_P,         "shine_static_P",         {0, 0, 0},     &kShine,    12, 0.8f, 0.4f,  0.9f, 0},
    {&M::shine_1_down_P,         "shine_1_down_P",         {-4, 4, 0},    &kShine,    18, 1.5f, 0.3f,  1.2f, 0.5f},
    {&M::shine_2_down_P,         "shine_2_down_P",         {0, 4, 0},     &kShine,    18, 1.5f, 0.3f,  1.2f, 0.5f},
    {&M::shine_3_down_P,         "shine_3_down_P",         {4, 4, 0},     &kShine,    18, 1.5f, 0.3f,  1.2f, 0.5f},
    {&M::sprinkle_new_P,         "sprinkle_new_P",         {0, 3, 0},     &kSprinkle, 40, 3.0f, 0.15f, 1.4f, 0.8f},
    {&M::star_mid_P,             "star_mid_P",             {0, 0, 0},     &kStars,    30, 4.0f, 0.28f, 1.0f},
    {&M::star_side_right_P,      "star_side_right_P",      {6, -2, 0},    &kStars,    24, 7.0f, 0.26f, 1.2f, 1.0f, 60},
    {&M::star_side_left_P,       "star_side_left_P",       {-6, -2, 0},   &kStars,    24, 7.0f, 0.26f, 1.2f, 1.0f, 60},
};
// clang-format on

// The manager's single clips, each kept in the field of its own name: the level's, the light
// switch's and the tools' voice-overs.
// clang-format off
const std::pair<std::string M::*, const char*> kClips[] = {
    {&M::Level_Cmp_S, "Level_Cmp_S"}, {&M::light_on, "light_on"}, {&M::light_off, "light_off"},
    {&M::vo_blowr, "vo_blowr"}, {&M::vo_boom, "vo_boom"}, {&M::vo_dust_remover, "vo_dust_remover"},
    {&M::vo_paintbrush, "vo_paintbrush"}, {&M::vo_shower, "vo_shower"},
    {&M::vo_spider_boom, "vo_spider_boom"}, {&M::vo_spounge, "vo_spounge"}, {&M::vo_viper, "vo_viper"},
    {&M::vo_pluck_leaves, "vo_pluck_leaves"}, {&M::vo_put_strawberry, "vo_put_strawberry"},
};
// clang-format on

engine::ParticleSystem& add_burst(engine::Scene& s, engine::Transform& parent, const Burst& b) {
    // Makes one child object with a particle system set up from the table row. It stays idle until
    // something plays it.
    engine::GameObject& o = s.create(b.name, &parent);
    o.transform().set_position(b.at);
    auto& ps = o.add_component<engine::ParticleSystem>();
    // With this on, the bursts would all go off as the scene starts.
    ps.main.play_on_awake = false;
    ps.main.looping = false;
    ps.main.start_lifetime = b.lifetime;
    ps.main.start_speed = b.speed;
    ps.main.start_speed_variation = 0.6f;
    ps.main.start_size = b.size;
    ps.main.start_colors = *b.colours;
    ps.main.gravity_modifier = b.gravity;
    ps.spread_degrees = b.spread;
    // No steady stream: the particles come from the timed bursts below alone.
    ps.emission.rate_over_time = 0;
    // A burst is a time and a count; this first one fires the moment the system is played.
    ps.emission.bursts = {{0, b.count}};
    // The repeats come one and two intervals after the first burst. With repeat_every 0.4 and
    // count 30, bursts of 30 fire at 0, 0.4 and 0.8, and the duration is 0.85. The extra 0.05
    // keeps the last burst inside the cycle, so raise the duration too if more repeats are added.
    if (b.repeat_every > 0) {
        ps.emission.bursts.push_back({b.repeat_every, b.count});
        ps.emission.bursts.push_back({2 * b.repeat_every, b.count});
        ps.main.duration = 2 * b.repeat_every + 0.05f;
    } else {
        // A short cycle: a second tap soon starts a fresh burst.
        ps.main.duration = 0.05f;
    }
    return ps;
}

// Adds a source that does not start by itself when the scene comes up; the manager and the effect
// player both get theirs from here.
engine::AudioSource& quiet_source(engine::GameObject& o) {
    auto& src = o.add_component<engine::AudioSource>();
    src.play_on_awake = false;
    return src;
}

// Lists clip names counted from zero: numbered("Drag_", 2) gives "Drag_0" and "Drag_1". A count of
// zero or less gives an empty list. The stem is joined as it stands, so an underscore has to be
// part of it.
std::vector<std::string> numbered(const std::string& stem, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.push_back(stem + std::to_string(i));
    return out;
}

}  // namespace

// Fills the manager in one go: the clip lists by hand, then the single clips and the bursts from
// their tables. A field missing from both the code here and the tables keeps whatever the class
// gave it.
SoundManager_Own_Kv& add_sound_manager(engine::Scene& s) {
    engine::GameObject& o = s.create("SoundManager_Own_Kv");
    quiet_source(o);
    auto& m = o.add_component<SoundManager_Own_Kv>();
    m.clickSound = {"ClickSound", "Pop"};
    m.particleSounds = {"Sparkle", "Twinkle"};
    // "Celebration0" to "Celebration6"; the stem has no underscore, unlike the one below, which
    // gives "Task_Cmp_0" to "Task_Cmp_3".
    m.celebrationSounds = numbered("Celebration", 7);
    m.Task_Cmp_Sound = numbered("Task_Cmp_", 4);
    for (const auto& [field, clip] : kClips)
        m.*field = clip;
    // The dot binds tighter than the member-pointer operator, so m.*b.field reads b.field first
    // and then picks that field of m. The field takes the address of a particle system that lives
    // in the scene under the manager's object.
    for (const Burst& b : kBursts)
        m.*b.field = &add_burst(s, o.transform(), b);
    return m;
}

// The object is named "Sound_Manager" although the script on it is Sound_Effect, so a search by
// object name must use the former.
Sound_Effect& add_sound_effect(engine::Scene& s) {
    engine::GameObject& o = s.create("Sound_Manager");
    quiet_source(o);
    auto& fx = o.add_component<Sound_Effect>();
    // The counts must match the numbered clips that exist: a higher count would list names with no
    // sound behind them.
    fx.Drag_sound = numbered("Drag_", 2);
    fx.Click_Sound = {"ClickSound"};
    fx.Effect_Sound = numbered("Effect_", 2);
    fx.Fruite_Cutting = numbered("Fruite_Cutting_", 2);
    fx.Water_Pour = "Water_Pour";
    fx.Machine_Pour = "Machine_Pour";
    fx.Drinking_Eating = "Drinking_Eating";
    fx.Slush_Pour = "Slush_Pour";
    fx.LevelComplete = "LevelComplete";
    fx.StrawAdd = "StrawAdd";
    fx.OvenStart = "OvenStart";
    fx.OvenComplete = "OvenComplete";
    fx.Blender = "Blender";
    return fx;
}

// Uses the object in `on` if there is one, and then `parent` is ignored along with the name.
// Otherwise it creates an object, at the top of the scene when `parent` is null.
engine::AudioSource& sound(engine::Scene& s, const SoundDef& d) {
    engine::GameObject& o = d.on ? *d.on : s.create(d.name, d.parent);
    auto& src = o.add_component<engine::AudioSource>();
    src.clip = d.clip;
    src.pitch = d.pitch;
    src.loop = d.loop;
    src.play_on_awake = d.on_activation;
    // Hides the whole object, not just the source. When the sound was put on an existing object,
    // that object disappears with it until it is switched on.
    if (d.on_activation) o.set_active(false);
    return src;
}

SoundHalper& add_sound_helper(engine::Scene& s) {
    engine::GameObject& o = s.create("SoundHalper");
    auto& helper = o.add_component<SoundHalper>();
    // Four giggles, each at five pitches: twenty different little laughs.
    static const float kPitches[] = {0.9f, 1.0f, 1.1f, 1.2f, 1.3f};
    // The remainder picks the giggle and the quotient picks the pitch, so the pitch rises after
    // every four laughs. For n = 6, 5 % 4 gives "BabyLaugh1" and 5 / 4 gives pitch 1.0; n = 20
    // gives "BabyLaugh3" at 1.3. Five pitches cover twenty laughs, so a larger kLaughs needs more
    // pitches or the index runs past the array.
    for (int n = 1; n <= SoundHalper::kLaughs; ++n)
        sound(s, {.name = "laugh" + std::to_string(n),
                  .clip = "BabyLaugh" + std::to_string((n - 1) % 4),
                  .parent = &o.transform(),
                  .pitch = kPitches[(n - 1) / 4]});
    return helper;
}

}  // namespace game::kit
