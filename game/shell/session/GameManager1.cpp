/*
 * Gives out the shared session record and reads its fields by name. Instance takes the record from
 * the current engine's Holder module, so callers should ask for it anew rather than keep a
 * reference past the engine's end.
 */
#include "game/shell/session/GameManager1.h"

#include <functional>
#include <map>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace game {

// Held by the engine, the session goes when the engine goes, and the next engine makes a new
// one with the start values.
struct GameManager1::Holder : engine::Module {
    GameManager1 session;
};

GameManager1& GameManager1::Instance() {
    if (engine::Engine::has_current())
        return engine::Engine::current().ensure_module<Holder>().session;
    SNACK_ERROR("the session was asked for with no engine running; a stand-in answers");
    // Built on the first call without an engine, then shared by every later such call, so values
    // written to it persist between them.
    static GameManager1 stand_in;
    return stand_in;
}

std::optional<engine::Value> GameManager1::field(const std::string& name) const {
    using V = engine::Value;
    auto i = [](int v) { return V{static_cast<std::int64_t>(v)}; };
    // The table is rebuilt on each call and its lambdas capture locals by reference, so they must
    // not outlive it. A new field can be read by name only once it has a row here.
    const std::map<std::string, std::function<V()>> fields = {
        {"_G_Machine", [&] { return i(_G_Machine); }},
        {"_G_Eat", [&] { return i(_G_Eat); }},
        {"_Generate", [&] { return i(_Generate); }},
        {"_G_Burger_Scene", [&] { return i(_G_Burger_Scene); }},
        {"_G_Fries_Scene", [&] { return i(_G_Fries_Scene); }},
        {"_G_Juice_Scene", [&] { return i(_G_Juice_Scene); }},
        {"_TotalEarnCoin", [&] { return i(_TotalEarnCoin); }},
        {"_G_Order_Mode", [&] { return i(_G_Order_Mode); }},
        {"_G_Level_Scene", [&] { return i(_G_Level_Scene); }},
        {"level_no", [&] { return i(level_no); }},
        {"Level_Text", [&] { return i(Level_Text); }},
        {"is_old_position.x", [&] { return V{double{is_old_position.x}}; }},
        {"is_old_position.y", [&] { return V{double{is_old_position.y}}; }},
        {"is_old_position.z", [&] { return V{double{is_old_position.z}}; }},
        {"Tk_2d_Obj", [&] { return V{Tk_2d_Obj ? Tk_2d_Obj->name() : std::string()}; }},
    };
    auto it = fields.find(name);
    // An unknown name gives no value, which differs from a known field holding 0 or an unset
    // Tk_2d_Obj, which gives an empty string.
    if (it == fields.end()) return std::nullopt;
    return it->second();
}

}  // namespace game
