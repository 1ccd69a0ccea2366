/*
 * Vehicles are assembled here from the look and feel tables, as a root object with a body and two
 * wheels side by side beneath it. Each wheel is a physics body of its own, held to the vehicle's
 * body by a wheel joint, and only the back joint is driven. The controller goes on the body and is
 * handed the parts it works with. Callers get prefabs, whose stored function builds a vehicle in
 * the scene it is given.
 */
#include "game/scenes/drive/vehicle_template.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/wheel_joint2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/drive/CarController.h"
#include "game/drive/vehicle_catalog.h"
#include "game/scenes/kit/sound_kit.h"
#include "game/scenes/kit/world.h"

namespace game::drive {

namespace {

using namespace engine;

constexpr int kBodyOrder = 20;  // in front of the ground, behind the HUD
// Shared by the body and both wheels, so gravity pulls them alike and the joints need not make up
// a difference.
constexpr float kGravityScale = 3;

Vec3 at(Point2 p) {
    return {p.x, p.y, 0};
}

// The wheel hangs under the root, not the body, so that the joint moves it and not the body's
// transform.
GameObject& wheel(Scene& s, Transform& root, const VehicleLook& look, const VehicleFeel& feel,
                  const char* name, Point2 place) {
    GameObject& w = kit::sprite(s, {.name = name,
                                    .sprite = look.wheel_sprite,
                                    .parent = &root,
                                    .at = at(place),
                                    .order = kBodyOrder + 1});
    // The drawing is one wheel; it is scaled to the wheel's radius.
    auto& r = kit::part<SpriteRenderer>(w);
    Vec2 drawn = r.size();
    // A picture with no width would mean a division by zero, so the wheel then keeps its scale.
    if (drawn.x > 0) {
        // With a radius of 0.5 and a picture 2 units wide, k is 0.5.
        float k = 2 * look.wheel_radius / drawn.x;
        w.transform().set_local_scale({k, k, 1});
    }
    auto& c = w.add_component<CircleCollider2D>();
    // The collider's radius is in local units, so dividing by the scale cancels it: 0.5 / 0.5
    // gives 1 locally, which is 0.5 in the world.
    c.set_radius(look.wheel_radius / w.transform().local_scale().x);
    c.set_material({.friction = feel.wheel_friction, .bounciness = 0});
    auto& rb = w.add_component<Rigidbody2D>();
    // Mass follows the wheel's area, so doubling the radius at the same density makes it four
    // times as heavy.
    float area = 3.14159f * look.wheel_radius * look.wheel_radius;
    rb.set_mass(feel.wheel_density * area);
    rb.set_gravity_scale(kGravityScale);
    return w;
}

// The wheel must already have its Rigidbody2D, which the joint connects to. The place is used both
// for the wheel under the root and for the anchor on the body, so the two agree only while the
// body sits at the root's origin.
WheelJoint2D& axle(GameObject& body, GameObject& w, Point2 place, const VehicleFeel& feel,
                   bool driven) {
    auto& j = body.add_component<WheelJoint2D>();
    j.set_connected_body(w.get_component<Rigidbody2D>());
    j.set_anchor({place.x, place.y});
    j.set_suspension(
        {.damping_ratio = feel.suspension_damping, .frequency = feel.suspension_hz, .angle = 90});
    // Both joints get the torque limit, but only the driven one has its motor on, starting at
    // speed 0.
    j.set_use_motor(driven);
    j.set_motor({.motor_speed = 0, .max_motor_torque = feel.motor_torque});
    return j;
}

ParticleSystem& dust(Scene& s, Transform& body, const char* name, Vec3 place, bool smoke) {
    GameObject& o = s.create(name, &body);
    o.transform().set_local_position(place);
    // Thrown back and up, away from the direction of travel.
    o.transform().set_local_euler_angles({0, 0, smoke ? 100.0f : 60.0f});
    auto& ps = o.add_component<ParticleSystem>();
    ps.main.start_lifetime = smoke ? 0.9f : 0.6f;
    ps.main.start_speed = smoke ? 1.2f : 3;
    ps.main.start_speed_variation = 0.6f;
    ps.main.start_size = smoke ? 0.3f : 0.4f;
    ps.main.start_color = smoke ? Color{0.85f, 0.85f, 0.9f, 0.6f} : Color{0.6f, 0.45f, 0.3f, 0.8f};
    // The small negative value makes smoke drift upwards, while dust falls back down.
    ps.main.gravity_modifier = smoke ? -0.02f : 0.15f;
    ps.emission.rate_over_time = smoke ? 12 : 40;
    // Nothing is thrown out until emission is switched on.
    ps.emission.enabled = false;
    ps.spread_degrees = 50;
    return ps;
}

// The index picks the same row in both tables and is not checked here; vehicle_template brings it
// into range first.
GameObject& build(Scene& s, std::size_t index) {
    const VehicleLook& look = vehicle_looks()[index];
    const VehicleFeel& feel = vehicle_feels()[index];
    GameObject& root = s.create(look.key);
    GameObject& body = kit::sprite(s, {.name = "Body",
                                       .sprite = look.body_sprite,
                                       .parent = &root.transform(),
                                       .order = kBodyOrder});
    body.set_tag("Car");
    auto& box = body.add_component<BoxCollider2D>();
    // The box is smaller than the body and shifted up. For a body 1 high it runs from -0.25 to
    // 0.45, leaving the lowest quarter free for the wheels.
    box.set_size({look.body_size.x * 0.92f, look.body_size.y * 0.7f});
    box.set_offset({0, look.body_size.y * 0.1f});
    auto& rb = body.add_component<Rigidbody2D>();
    rb.set_mass(8);
    rb.set_gravity_scale(kGravityScale);
    rb.set_angular_drag(0.5f);

    // The coin trigger covers the body and a little above, so coins on the line are met.
    GameObject& trigger = kit::zone(s, {.name = "CoinTrigger",
                                        .parent = &body.transform(),
                                        .at = {0, 0.2f, 0},
                                        .size = {look.body_size.x, look.body_size.y + 0.8f}});
    trigger.set_tag("CoinTrigger");

    // A quarter of the body's height below its middle, since a low centre of mass makes the
    // vehicle harder to tip over.
    GameObject& mass_at = s.create("CenterOfMass", &body.transform());
    mass_at.transform().set_local_position({0, -look.body_size.y * 0.25f, 0});
    GameObject& dust_at = s.create("ParticlePosition", &body.transform());
    // Behind the back axle and level with the bottom of the wheel. With radius 0.5 and the wheel
    // at (-1, -0.5), this is (-1.3, -1).
    dust_at.transform().set_local_position(
        {look.back_wheel.x - look.wheel_radius * 0.6f, look.back_wheel.y - look.wheel_radius, 0});

    // Both wheels come before the axles, which need their rigid bodies.
    GameObject& back = wheel(s, root.transform(), look, feel, "BackWheel", look.back_wheel);
    GameObject& front = wheel(s, root.transform(), look, feel, "FrontWheel", look.front_wheel);
    WheelJoint2D& driven = axle(body, back, look.back_wheel, feel, true);
    axle(body, front, look.front_wheel, feel, false);

    auto& car = body.add_component<CarController>();
    car.centerOfMass = &mass_at;
    car.motorWheel = &driven;
    car.particlePosition = &dust_at;
    // The dust has the same parent as the marker, so the marker's local position can be used
    // unchanged.
    car.wheelParticle =
        &dust(s, body.transform(), "Wheel_Dust", dust_at.transform().local_position(), false);
    car.useSmoke = true;
    car.smoke = &dust(s, body.transform(), "Smoke",
                      {-look.body_size.x * 0.5f, -look.body_size.y * 0.2f, 0}, true);
    car.EngineSoundS = &kit::sound(s, {.clip = "Engine", .on = &body, .loop = true});
    return root;
}

}  // namespace

// An index past the end falls back to the first vehicle. It is captured by value, so the prefab
// can be used long after this call returns.
engine::Prefab vehicle_template(std::size_t index) {
    if (index >= kVehicleCount) index = 0;
    return {vehicle_looks()[index].key,
            [index](Scene& s) -> GameObject& { return build(s, index); }};
}

// Prefabs keep the catalogue's order, so position i holds vehicle i.
std::vector<engine::Prefab> vehicle_templates() {
    std::vector<engine::Prefab> all;
    for (std::size_t i = 0; i < kVehicleCount; ++i)
        all.push_back(vehicle_template(i));
    return all;
}

}  // namespace game::drive
