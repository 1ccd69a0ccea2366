#include "game/kitchen/levels/Level_Selection.h"

#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/tween/fluent.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/kitchen/levels/LevelLock.h"
#include "game/kitchen/levels/level_rules.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/saved_keys.h"

namespace game {

namespace {

constexpr const char* kHub = "0_0_Main_Scene";

template <class T>
T* at(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

const std::string* at(const std::vector<std::string>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

void show(engine::GameObject* o, bool on) {
    if (o) o->set_active(on);
}

// A lock goes for good: hidden at once (it neither shows nor catches a tap this frame) and
// destroyed at the end of the frame.
void remove(engine::GameObject* o) {
    if (!o) return;
    o->set_active(false);
    engine::destroy(o);
}

void set_open(engine::GameObject* button, bool open) {
    if (!button) return;
    if (auto* b = button->get_component<engine::Button>()) {
        b->set_enabled(true);
        b->interactable = open;
    }
}

bool is_open_button(const engine::GameObject* button) {
    auto* b = button ? button->get_component<engine::Button>() : nullptr;
    return b && b->enabled() && b->interactable;
}

void set_picture(engine::GameObject* button, const std::string* sprite) {
    if (!button || !sprite || sprite->empty()) return;
    if (auto* img = button->get_component<engine::Image>()) img->sprite = *sprite;
}

// The hand pokes at whatever it points at from its right, drawn over the buttons; `offset`
// is from the target's centre to the fingertip.
void point_at(engine::GameObject* hand, engine::GameObject* target, engine::Vec2 offset,
              engine::Tween& bob) {
    bob.kill();
    if (!hand) return;
    auto* rect = hand->get_component<engine::RectTransform>();
    if (!target || !rect) {
        hand->set_active(false);
        return;
    }
    auto* t = target->get_component<engine::RectTransform>();
    engine::Vec2 spot = t ? t->anchored_position : engine::Vec2{};
    // A price tag sits on its level button: add the button's place.
    engine::Transform* up = target->transform().parent();
    if (up && up != hand->transform().parent())
        if (auto* p = up->game_object().get_component<engine::RectTransform>())
            spot = spot + p->anchored_position;
    engine::Vec2 base = spot + offset;
    rect->anchored_position = base;
    hand->set_active(true);
    bob = engine::tween::anchor_pos(*rect, base + engine::Vec2{-10, 0}, 0.45f)
              .ease(engine::Ease::InOutSine)
              .loops(-1, engine::LoopType::Yoyo);
}

void hop(engine::GameObject* button) {
    if (!button) return;
    auto& t = button->transform();
    engine::tween::kill(button);
    t.set_local_scale({1, 1, 1});
    engine::tween::punch_scale(t, {0.25f, 0.25f, 0}, 0.6f, 6, 0.5f);
}

void play(const engine::Ref<engine::AudioSource>& a) {
    if (a) a->play();
}

// Leaves for `scene` if it exists, with the last kitchen's kept objects gone; otherwise
// stays, saying why.
bool leave_for(const std::string& scene, const char* who) {
    if (!engine::runtime().has_scene(scene)) {
        SNACK_WARN(who << ": the scene '" << scene << "' is not built yet; staying here");
        return false;
    }
    levels::drop_kept_kitchen();
    return engine::runtime().load_scene(scene);
}

bool back_key() {
    return engine::Input::get_key_up(engine::Key::escape);
}

}  // namespace

// --- "levelSelection" ---

void level_selection::describe(engine::ClassBuilder<level_selection>& b) {
    b.method("levle_selection", &level_selection::levle_selection)
        .method("Level_load", &level_selection::Level_load)
        .method("Detect_level_amount_func", &level_selection::Detect_level_amount_func)
        .method("Back_To_Hub", &level_selection::Back_To_Hub)
        .static_field("temp_level_value", &temp_level_value)
        .static_value("ins", [] { return engine::Value{static_cast<bool>(ins)}; });
}

void level_selection::reset_statics() {
    ins.reset();
    temp_level_value = 0;
}

int level_selection::newest() {
    return levels::clamp_level(engine::prefs().get_int(keys::level_Val));
}

bool level_selection::all_played() {
    return engine::prefs().get_int(keys::level_Val) > levels::kLastLevel;
}

bool level_selection::newest_unpaid() {
    if (all_played()) return false;  // the last level was paid for before it was played
    auto p = levels::price(newest());
    return engine::prefs().get_int(keys::isPerchsed) == 1 && p && *p > 0;
}

bool level_selection::playable(int index) {
    if (!levels::is_level(index)) return false;
    int v = newest();
    return index < v || (index == v && !newest_unpaid());
}

std::string level_selection::level_scene(int index) {
    if (ins)
        if (const std::string* s = at(ins->Level_To_Load, index)) return *s;
    return levels::scene_of(index);
}

int level_selection::price_of(int index) const {
    if (index >= 0 && index < static_cast<int>(level_amount_val.size()))
        return level_amount_val[static_cast<std::size_t>(index)];
    return levels::price(index).value_or(0);
}

void level_selection::awake() {
    ins = this;
    for (std::size_t i = 0; i < level_value.size() && i < level_amount_val.size(); ++i)
        if (level_value[i]) level_value[i]->text = std::to_string(level_amount_val[i]);
    show_progress();
}

void level_selection::start() {
    if (!levels.empty()) play(newest_unpaid() ? Vo_Pay_Level : Vo_Pick_Level);
}

void level_selection::on_destroy() {
    if (ins.get() == this) ins.reset();
}

void level_selection::update() {
    if (!levels.empty() && back_key()) Back_To_Hub();
}

// Played levels are open with their played picture; the newest shows its own picture and,
// while unpaid, its price tag instead of opening; later levels stay behind their locks.
void level_selection::show_progress() {
    int v = newest();
    bool unpaid = newest_unpaid();
    bool done = all_played();
    for (int j = 0; j < static_cast<int>(levels.size()); ++j) {
        engine::GameObject* button = at(levels, j);
        engine::GameObject* lock = at(locks, j);
        engine::GameObject* tag = at(level_amount, j);
        if (j > v) {
            show(tag, false);
            set_open(button, false);
            show(lock, true);
            continue;
        }
        remove(lock);
        bool played = j < v || done;
        set_picture(button, played ? at(level_complete_Image, j) : at(level_image, j));
        bool waits = j == v && unpaid;
        show(tag, waits);
        set_open(button, !waits);
    }
    point_hint();
}

void level_selection::point_hint() {
    int v = newest();
    if (newest_unpaid())
        point_at(Level_Hint.get(), at(level_amount, v), {64, 0}, hint_bob_);
    else
        point_at(Level_Hint.get(), at(levels, v), {62, 0}, hint_bob_);
}

void level_selection::levle_selection(int level_val) {
    if (level_val < 0 || level_val >= static_cast<int>(levels.size()) || !playable(level_val)) {
        SNACK_TRACE("levelSelection: level " << level_val << " is not open");
        return;
    }
    // One level per visit: a second tap while the first is on its way changes nothing.
    if (loading_) return;
    loading_ = true;
    GameManager1::Instance().Level_Text = 1;
    temp_level_value = level_val;
    play(Pick_s);
    hop(at(levels, level_val));
    invoke("Level_load", kLoadDelay);
}

void level_selection::Level_load() {
    loading_ = false;
    GameManager1& gm = GameManager1::Instance();
    if (!levels::is_level(temp_level_value)) {
        SNACK_WARN("levelSelection: no level " << temp_level_value << " to load");
        return;
    }
    const std::string* listed = at(Level_To_Load, temp_level_value);
    std::string scene = listed ? *listed : levels::scene_of(temp_level_value);
    gm._G_Level_Scene = 1;
    gm._G_Order_Mode = 0;  // a level is no customer's order
    if (leave_for(scene, "levelSelection")) levels::set_last_map("levelSelection");
}

void level_selection::Detect_level_amount_func(int /*amount*/) {
    if (!newest_unpaid()) {
        SNACK_TRACE("levelSelection: the newest level is paid for already");
        return;
    }
    int v = newest();
    int price = price_of(v);
    if (!levels::pay(price)) {
        play(Refuse_s);
        if (engine::GameObject* tag = at(level_amount, v))
            engine::tween::punch_position(tag->transform(), {14, 0, 0}, 0.4f, 8, 0.5f);
        return;
    }
    engine::prefs().set_int(keys::isPerchsed, 0);
    engine::prefs().save();
    show_progress();
    play(Vo_Pick_Level);
}

void level_selection::Back_To_Hub() {
    leave_for(kHub, "levelSelection");
}

// --- "Level_Selection" ---

void Level_Selection::describe(engine::ClassBuilder<Level_Selection>& b) {
    b.method("Load_Level_F", &Level_Selection::Load_Level_F)
        .method("_Next_Btn_Cmp", &Level_Selection::_Next_Btn_Cmp)
        .method("Selection_Btn", &Level_Selection::Selection_Btn)
        .method("Back_To_Hub", &Level_Selection::Back_To_Hub)
        .field("level_no", &Level_Selection::level_no)
        .static_field("temp_level_No", &Level_Selection::temp_level_No)
        .static_value("inst", [] { return engine::Value{static_cast<bool>(inst)}; });
}

void Level_Selection::reset_statics() {
    inst.reset();
    temp_level_No = 0;
}

void Level_Selection::awake() {
    if (!inst) inst = this;
    show_progress();
}

void Level_Selection::start() {
    if (!Level_Numbers.empty()) play(Vo_Pick_Level);
}

void Level_Selection::on_destroy() {
    if (inst.get() == this) inst.reset();
}

bool Level_Selection::is_open(int number) const {
    int j = number - 1;
    if (!levels::is_level(j)) return false;
    if (j <= levels::clamp_level(engine::prefs().get_int(keys::Lock_Level))) return true;
    engine::GameObject* lock = at(Locks, j);
    if (lock) return lock->get_component<LevelLock>() && LevelLock::bought(*lock);
    return is_open_button(at(Level_Numbers, j));
}

// Levels up to the saved one and the next are open with their unlocked picture and no lock
// or coin button; each later level is kept shut by its lock, whose coin button opens the
// unlock pop-up.
void Level_Selection::show_progress() {
    int k = levels::clamp_level(engine::prefs().get_int(keys::Lock_Level));
    for (int j = 0; j < static_cast<int>(Level_Numbers.size()); ++j) {
        engine::GameObject* button = at(Level_Numbers, j);
        engine::GameObject* lock = at(Locks, j);
        engine::GameObject* coin = at(Coin_Btn, j);
        bool by_play = j <= k;
        if (by_play) remove(lock);
        bool bought = !by_play && lock && LevelLock::bought(*lock);
        if (by_play || bought) {
            set_picture(button, at(Change_Sprites, j));
            set_open(button, true);
            show(coin, false);
            continue;
        }
        // Without a lock nothing could ever open it out of turn.
        if (!lock) set_open(button, false);
        show(coin, lock != nullptr);
    }
    if (!Level_Numbers.empty())
        point_at(Level_Hint.get(), at(Level_Numbers, k), {62, 0}, hint_bob_);
}

// A lock bought on this screen has opened its button and gone: the level takes its
// unlocked picture and its coin button leaves.
void Level_Selection::update() {
    if (Level_Numbers.empty()) return;  // serving a level's buttons, not a map
    if (back_key() && !UnlockLevelWithCoin::close_open_pop_up()) Back_To_Hub();
    for (int j = 0; j < static_cast<int>(Level_Numbers.size()); ++j) {
        engine::GameObject* coin = at(Coin_Btn, j);
        if (!coin || !coin->active_self() || !is_open(j + 1)) continue;
        show(coin, false);
        set_picture(at(Level_Numbers, j), at(Change_Sprites, j));
        set_open(at(Level_Numbers, j), true);
    }
}

std::string Level_Selection::scene_for(int number) const {
    const Level_Selection* map = inst ? inst.get() : this;
    if (!inst) SNACK_TRACE("Level_Selection: no map registered; using this one's scene list");
    if (const std::string* s = at(map->Scene_Name, number - 1)) return *s;
    if (const std::string* s = at(Scene_Name, number - 1)) return *s;
    return levels::scene_of(number - 1);
}

void Level_Selection::enter(int number) {
    GameManager1& gm = GameManager1::Instance();
    temp_level_No = number;
    // The topping table sets itself up from the index, and shows the level's banner.
    level_selection::temp_level_value = number - 1;
    gm.Level_Text = 1;
    gm._G_Level_Scene = 1;
    gm._G_Order_Mode = 0;
    if (leave_for(scene_for(number), "Level_Selection")) levels::set_last_map("Level_Selection");
}

void Level_Selection::Load_Level_F(int btn) {
    if (!levels::is_level(btn - 1) || (!Level_Numbers.empty() && !is_open(btn))) {
        SNACK_TRACE("Level_Selection: level " << btn << " is not open");
        return;
    }
    level_no = btn;
    SNACK_TRACE("Level_Selection: level " << btn);
    play(Pick_s);
    enter(btn);
}

void Level_Selection::_Next_Btn_Cmp() {
    int number = temp_level_No < 1 ? 1 : temp_level_No;
    if (number <= levels::kLevelCount) ++number;
    auto& store = engine::prefs();
    int lock = store.get_int(keys::Lock_Level);
    // Opens the level after the one just played; never past the last level.
    if (number >= lock && lock < levels::kLastLevel) {
        store.set_int(keys::Lock_Level, lock + 1);
        SNACK_TRACE("Lock_Level " << lock + 1);
    }
    if (number <= levels::kLevelCount) {
        enter(number);
        return;
    }
    temp_level_No = levels::kLevelCount;
    leave_for(kHub, "Level_Selection");
}

void Level_Selection::Selection_Btn() {
    auto& store = engine::prefs();
    int played = temp_level_No < 0 ? 0 : temp_level_No;
    if (played > levels::kLastLevel) played = levels::kLastLevel;
    // Never lowers the saved level: a replay of an older level leaves it as it was.
    if (played >= store.get_int(keys::Lock_Level)) {
        store.set_int(keys::Lock_Level, played);
        SNACK_TRACE("Lock_Level " << played);
    }
    leave_for("Level_Selection", "Level_Selection");
}

void Level_Selection::Back_To_Hub() {
    leave_for(kHub, "Level_Selection");
}

}  // namespace game
