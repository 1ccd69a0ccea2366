/*
 * Changes the saved coin balance and skill bar, and plays the animation that goes with each
 * change. The public methods mostly start a routine and return at once, so several effects can
 * overlap and each routine checks its objects again after a wait. A flying coin ends in
 * AddCoinEffect and a flying star in FillSkillBar, which write the saved values; the texts and the
 * bar only mirror these. Big coins also report to counter_popup, whose tally decides when the
 * counter opens. awake must run first, since it seeds the balance key and the session's earned
 * count and registers the handler behind coins::generate.
 */
#include "game/economy/CoinHandler.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/tween/fluent.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/CoinMethod.h"
#include "game/economy/PopUpHandler.h"
#include "game/economy/coin_balance.h"
#include "game/economy/coin_events.h"
#include "game/economy/counter_popup.h"
#include "game/shell/session/GameManager1.h"
#include "game/shell/session/saved_keys.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Routine;
using engine::Vec3;

namespace {

// Pale red shown on the skill bar during the second half of each fill step. Colour parts run from
// 0 to 1, hence the division: 137 / 255 is about 0.54.
constexpr engine::Color kSkillTint{255 / 255.0f, 137 / 255.0f, 137 / 255.0f, 1};
constexpr Vec3 kPulseScale{1.2f, 1.2f, 1};
// The counter pop-up counts a coin each 0.1 s, but never takes longer than 2 s over it: a
// big reward counts faster instead of keeping the child waiting.
constexpr double kCountStep = 0.1;
constexpr double kCountAtMost = 2.0;

// Read from the saved prefs each time rather than kept in a member, so a routine that resumes late
// still sees what the others have written.
int balance() {
    return engine::prefs().get_int(keys::TotalCoin);
}

// Gives null both when no object has this name and when the object has no AudioSource, so callers
// need just one check.
engine::AudioSource* named_source(const char* name) {
    GameObject* o = engine::find(name);
    return o ? o->get_component<engine::AudioSource>() : nullptr;
}

// Sound objects are optional: a scene without one simply stays quiet.
void play_named(const char* name) {
    if (auto* a = named_source(name)) a->play();
}
void stop_named(const char* name) {
    if (auto* a = named_source(name)) a->stop();
}

// Plays the sound carried by the object itself. An empty reference is accepted, because a coin or
// star may have failed to spawn or be gone by the time its sound is due.
void play_own_audio(const Ref<GameObject>& o) {
    if (!o) return;
    if (auto* a = o->get_component<engine::AudioSource>()) a->play();
}

// UI elements keep their anchored position as the authority; laying the element out first
// lets a transform move made right after creation stick.
void settle_layout(GameObject& o) {
    if (auto* r = o.get_component<engine::RectTransform>()) r->layout();
}

// An empty reference is skipped, so the routines can pass an optional text on without checking it
// first.
void scale_linear(const Ref<GameObject>& o, Vec3 to, float seconds) {
    if (o) engine::tween::scale(*o, to, seconds).ease(engine::Ease::Linear);
}

void set_button_enabled(const Ref<GameObject>& o, bool on) {
    if (!o) return;
    if (auto* b = o->get_component<engine::Button>()) b->set_enabled(on);
}

// A pack's shine by coin index: only coins 2, 4 and 5 have one.
engine::Animator* shine_for(int index, const CoinHandler::Objects& shines) {
    // Turns a coin index into a place in the shorter shine list: coin 4 gives entry 1, coin 3
    // gives -1. A coin without a shine returns quietly, while a shine that should be there but is
    // not set logs a warning.
    int entry = index == 2 ? 0 : index == 4 ? 1 : index == 5 ? 2 : -1;
    if (entry < 0) return nullptr;
    if (entry >= static_cast<int>(shines.size()) || !shines[entry]) {
        SNACK_WARN("coin shine " << entry << " is not set");
        return nullptr;
    }
    // Can still be null if the shine object has no Animator, so callers check the result.
    return shines[entry]->get_component<engine::Animator>();
}

// Makes a flying piece under the parent and places it at a world position. A missing template or a
// failed copy gives an empty reference, and the calling routines carry on without the picture so
// the reward still counts.
Ref<GameObject> spawn(const engine::Prefab& prefab, const Ref<GameObject>& parent, Vec3 at,
                      const char* what) {
    if (!prefab) {
        SNACK_WARN("the wallet has no " << what << " template");
        return {};
    }
    GameObject* o = engine::runtime().instantiate(prefab, parent ? &parent->transform() : nullptr);
    if (!o) return {};
    o->transform().set_sibling_index(2);
    settle_layout(*o);
    // The position comes last: set before the layout, it would not stick.
    o->transform().set_position(at);
    return o;
}

}  // namespace

// Registers members under text names. A string here does not follow a C++ rename, so whatever
// looks a member up by name depends on these strings staying as they are. Instance is exposed just
// as a yes or no: whether there is a wallet.
void CoinHandler::describe(engine::ClassBuilder<CoinHandler>& b) {
    b.method("AddSimpleCoin", &CoinHandler::AddSimpleCoin)
        .method("DetectCoin", &CoinHandler::DetectCoin)
        .method("AddCoinEffect", &CoinHandler::AddCoinEffect)
        .method("DoubleTheEarnCoin", &CoinHandler::DoubleTheEarnCoin)
        .method("TestCoin", &CoinHandler::TestCoin)
        .method("FillSkillBar", &CoinHandler::FillSkillBar)
        .method("CompleteSkillBar", &CoinHandler::CompleteSkillBar)
        .method("ReSet_SkillBar", &CoinHandler::ReSet_SkillBar)
        .method("StartLevelCompleteCoin", &CoinHandler::StartLevelCompleteCoin)
        .method("ShowLevelCompleteCoin", &CoinHandler::ShowLevelCompleteCoin)
        .method("EarnCoinPopUp", &CoinHandler::EarnCoinPopUp)
        .method("AddCoinEffectInCoinPopUp", &CoinHandler::AddCoinEffectInCoinPopUp)
        .method("StartCoinEffect", &CoinHandler::StartCoinEffect)
        .method("ResetCoin", &CoinHandler::ResetCoin)
        .method("OnClickNextBtn", &CoinHandler::OnClickNextBtn)
        .field("_SkillBarSkillSet", &CoinHandler::_SkillBarSkillSet)
        .field("_CoinRange", &CoinHandler::_CoinRange)
        .field("_CountStar", &CoinHandler::_CountStar)
        .field("_StopCorutine", &CoinHandler::_StopCorutine)
        .static_value("Instance", [] { return engine::Value{static_cast<bool>(Instance)}; });
}

// The balance key is created before anything reads it, and the newest wallet replaces the earlier
// one as Instance. The session's earned count is set back to the balance here, so each new wallet
// starts that count afresh.
void CoinHandler::awake() {
    auto& p = engine::prefs();
    if (!p.has_key(keys::TotalCoin)) p.set_int(keys::TotalCoin, 0);
    Instance = this;
    show_balance(balance());
    GameManager1::Instance()._TotalEarnCoin = balance();
    ReSet_SkillBar();
    // The handler captures nothing and looks up Instance when called, so it holds no pointer to a
    // wallet that may have been destroyed.
    coins::set_generate_handler([](Vec3 from) {
        if (CoinHandler* h = Instance.get())
            h->GenerateCoinAt(from);
        else
            SNACK_TRACE("coin asked for after the wallet has gone");
    });
}

void CoinHandler::on_destroy() {
    // When a newer wallet has already taken over, the old one must leave Instance and the coin
    // handler alone, or the new scene would lose its coins.
    if (Instance.get() != this) return;
    Instance = nullptr;
    coins::set_generate_handler(nullptr);
}

void CoinHandler::show_balance(int b) {
    if (_CoinText) _CoinText->text = std::to_string(b);
}

// Grows the object for half a second, then starts shrinking it back; the routine ends while the
// shrink is still running. The reference is taken by value so that it lives in the routine across
// the wait.
Routine CoinHandler::pulse(Ref<GameObject> obj) {
    scale_linear(obj, kPulseScale, 0.5f);
    co_await engine::wait(0.5);
    scale_linear(obj, Vec3::one(), 0.5f);
}

// ---------------------------------------------------------------- balance

void CoinHandler::instant_change(std::int64_t delta) {
    play_named("CountCoinSnd1");
    show_balance(coins::change(keys::TotalCoin, delta));
    if (_CoinText) start_routine(pulse(&_CoinText->game_object()));
}

void CoinHandler::AddSimpleCoin(int _Amount) {
    instant_change(_Amount);
}

void CoinHandler::DetectCoin(int _Amount) {
    // Widened before the sign is turned: the negative of the lowest int, 2147483648, does not fit
    // in an int.
    instant_change(-static_cast<std::int64_t>(_Amount));
}

void CoinHandler::DoubleTheEarnCoin() {
    // Widened before doubling: 1,500,000,000 twice is 3,000,000,000, which is beyond an int.
    instant_change(2 * static_cast<std::int64_t>(GameManager1::Instance()._TotalEarnCoin));
}

void CoinHandler::AddCoinEffect(int _AddCoin) {
    start_routine(add_coin_effect(_AddCoin));
}

Routine CoinHandler::add_coin_effect(int add) {
    // Read and write in one step, so counts that overlap never lose a coin.
    const int b = balance();
    // A full balance ends the routine here, so there is no counting, sound, pulse or particle
    // effect either.
    if (b >= coins::kCap) {
        SNACK_TRACE("balance " << b << " is at the cap; the coin is not added");
        co_return;
    }
    // Saved before the counting starts, so leaving the scene halfway through the animation loses
    // no coins.
    const int after = coins::change(keys::TotalCoin, add);
    // A take shows at once; a gain counts up, but only as far as the cap let it go.
    if (after < b) show_balance(after);
    // With a balance of 20 and 3 coins added, this shows 21, 22 and 23, each followed by a 0.05 s
    // wait and a sound. After a take or no change, the loop does not run.
    for (int shown = b; shown < after;) {
        show_balance(++shown);
        co_await engine::wait(0.05);
        play_named("COINSOUND");
    }
    Ref<GameObject> text = _CoinText ? &_CoinText->game_object() : nullptr;
    scale_linear(text, kPulseScale, 0.5f);
    GameObject* bar = engine::find("CoinBarParticle");
    if (auto* ps = bar ? bar->get_component<engine::ParticleSystem>() : nullptr)
        ps->play();
    else
        SNACK_WARN("the scene has no particle effect named CoinBarParticle");
    co_await engine::wait(0.5);
    scale_linear(text, Vec3::one(), 0.5f);
}

// The earned count starts from the balance, so it keeps the balance's bounds.
void CoinHandler::earn_one() {
    int& earned = GameManager1::Instance()._TotalEarnCoin;
    earned = coins::saturated(earned, 1);
}

// ---------------------------------------------------------------- fly-ins

void CoinHandler::GenerateCoin(const engine::Transform& _CoinPos) {
    InstantiateCoin(_CoinPos);
}
// For callers that have just a point. It joins the same routine as InstantiateCoin, so both ways
// of asking for a coin count alike.
void CoinHandler::GenerateCoinAt(Vec3 from) {
    start_routine(instantiate_coin(from));
}
void CoinHandler::GenerateStarAt(Vec3 from) {
    start_routine(instantiate_skill_star(from));
}
void CoinHandler::GenerateStar(const engine::Transform& _starPos) {
    InstantiateSkillStar(_starPos);
}
void CoinHandler::GenerateCoin_Star(const engine::Transform& _Pos) {
    InstantiateCoin(_Pos);
    InstantiateSkillStar(_Pos);
}
void CoinHandler::InstantiateCoin(const engine::Transform& _CoinPos) {
    // The position is copied out now, so the routine does not depend on the source transform still
    // existing later.
    start_routine(instantiate_coin(_CoinPos.position()));
}
void CoinHandler::InstantiateSkillStar(const engine::Transform& _starPos) {
    start_routine(instantiate_skill_star(_starPos.position()));
}

// Timeline: the coin appears and starts moving at 0 s, sounds at 0.2 s, is added to the balance at
// 1 s, and fades from 1.5 s to 2.5 s before its removal is requested. The earned count rises at
// the very start, a second ahead of the balance. Without a template the waits and the counting
// still happen.
Routine CoinHandler::instantiate_coin(Vec3 from) {
    earn_one();
    play_named("DropCoinSnd");
    Ref<GameObject> coin = spawn(_CoinPrefeb, _CoinParent, from, "coin");
    if (coin && _CoinBar) engine::tween::move(*coin, _CoinBar->transform().position(), 0.5f);
    co_await engine::wait(0.2);
    play_own_audio(coin);
    co_await engine::wait(0.8);
    co_await fly_and_fade(coin, true);
    engine::destroy(coin.get(), 0.5);
}

// Runs on the same timing as a coin, but jumps to the star bar, feeds the skill bar and does not
// touch the earned count.
Routine CoinHandler::instantiate_skill_star(Vec3 from) {
    play_named("DropCoinSnd");
    Ref<GameObject> star = spawn(_StarPrefeb, _StarParent, from, "star");
    if (star && _StarBar)
        engine::tween::jump(*star, _StarBar->transform().position(), 1, 1, 1.5f)
            .ease(engine::Ease::Linear);
    co_await engine::wait(0.2);
    play_own_audio(star);
    co_await engine::wait(0.8);
    // Awaited rather than started, so the star is not destroyed until its fade has finished.
    co_await fly_and_fade(star, false);
    engine::destroy(star.get(), 0.4);
}

// From one second in: shrink by where it stands, rock until removed, count it in, then fade
// out in ten steps.
Routine CoinHandler::fly_and_fade(Ref<GameObject> piece, bool coin) {
    if (piece) {
        engine::Transform& t = piece->transform();
        float k = 0.2f * t.position().x;
        scale_linear(piece, {k, k, t.local_scale().z}, 0.7f);
        engine::tween::rotate(t, {0, 0, 90}, 0.7f)
            .ease(engine::Ease::Linear)
            .loops(-1, engine::LoopType::Yoyo);
    }
    // Outside the check on the piece, so a reward whose picture is missing still counts. Both
    // calls start their own routine, so the fade below does not wait for the counting.
    if (coin)
        AddCoinEffect(1);
    else
        FillSkillBar(1);
    co_await engine::wait(0.5);
    // Ten steps of 0.1 take a fully opaque image to clear in one second. The piece is checked in
    // each step because it can disappear during a wait.
    for (int i = 0; i < 10; ++i) {
        if (piece)
            if (auto* img = piece->get_component<engine::Image>())
                img->color = {1, 1, 1, img->color.a - 0.1f};
        co_await engine::wait(0.1);
    }
}

void CoinHandler::TestCoin() {
    start_routine(test_coin());
}

// Sends two coin and star pairs from the wallet's own position, 0.3 s apart, so their effects
// overlap.
Routine CoinHandler::test_coin() {
    GenerateCoin_Star(transform());
    co_await engine::wait(0.3);
    GenerateCoin_Star(transform());
}

// ---------------------------------------------------------------- skill bar

void CoinHandler::FillSkillBar(int addSkill) {
    start_routine(fill_skill_bar(addSkill));
}

Routine CoinHandler::fill_skill_bar(int add_skill) {
    // Also protects the division below from zero.
    if (_SkillBarSkillSet <= 0) {
        SNACK_WARN("_SkillBarSkillSet is " << _SkillBarSkillSet << "; the skill bar cannot fill");
        co_return;
    }
    auto& p = engine::prefs();
    // Used both as the share of the bar that one star fills and as the seconds the fill takes:
    // with 10 stars to a bar, each adds 0.1 over 0.1 s.
    const float step = 1.0f / _SkillBarSkillSet;
    const float v = p.get_float(keys::SkillBarValue);
    for (int i = 0; i < add_skill; ++i) {
        if (_SkillBar) {
            engine::Image* bar = _SkillBar.get();
            engine::tween::to(
                bar, [bar] { return bar->fill_amount(); },
                [bar](float f) { bar->set_fill_amount(f); }, v + step, step)
                .ease(engine::Ease::Linear);
        }
        // The step's time is split in two so that the tint shows for the second half; the new
        // value is saved when both halves are over.
        co_await engine::wait(step / 2);
        if (_SkillBar) _SkillBar->color = kSkillTint;
        co_await engine::wait(step / 2);
        p.set_float(keys::SkillBarValue, v + step);
        if (_SkillBar) _SkillBar->color = engine::Color::white();
        if (p.get_float(keys::SkillBarValue) >= 1) {
            CompleteSkillBar();
            // Waits until complete_skill_bar has emptied the bar and raised the flag, then lowers
            // the flag so the next full bar waits properly again.
            co_await engine::wait_until([this] { return _StopCorutine; });
            _StopCorutine = false;
        }
    }
}

void CoinHandler::CompleteSkillBar() {
    start_routine(complete_skill_bar());
}

// Trades a full bar for one skill star. The star is saved before the animation, and the text
// object is switched on because ReSet_SkillBar hides it while there are no stars.
Routine CoinHandler::complete_skill_bar() {
    auto& p = engine::prefs();
    p.set_int(keys::SkillStarCount, p.get_int(keys::SkillStarCount) + 1);
    Ref<GameObject> text = _SkillStarText ? &_SkillStarText->game_object() : nullptr;
    if (text) text->set_active(true);
    scale_linear(text, kPulseScale, 0.5f);
    play_own_audio(text);
    co_await engine::wait(0.5);
    scale_linear(text, Vec3::one(), 0.5f);
    // Order matters: the saved value is cleared first because ReSet_SkillBar draws the bar from
    // it, and the flag goes up last because fill_skill_bar resumes on it.
    p.set_float(keys::SkillBarValue, 0);
    ReSet_SkillBar();
    _StopCorutine = true;
}

// Redraws the bar and star count from the saved values and changes neither, so awake can use it to
// restore them. With no stars the text is hidden instead of showing 0; showing it again is left to
// complete_skill_bar.
void CoinHandler::ReSet_SkillBar() {
    auto& p = engine::prefs();
    int stars = p.get_int(keys::SkillStarCount);
    if (_SkillStarText) {
        if (stars != 0)
            _SkillStarText->text = std::to_string(stars);
        else
            _SkillStarText->game_object().set_active(false);
    }
    if (_SkillBar) _SkillBar->set_fill_amount(p.get_float(keys::SkillBarValue));
}

// ---------------------------------------------------------------- big coins

void CoinHandler::ShuffleArray(std::vector<int>& Num) {
    const int n = static_cast<int>(Num.size());
    for (int i = 0; i < n; ++i) {
        // The upper end must be excluded, since j indexes the array: with ten entries the last
        // pass can pick only 9. Starting at i lets an entry stay where it is.
        int j = engine::random().range(i, n);
        std::swap(Num[i], Num[j]);
    }
}

void CoinHandler::StartLevelCompleteCoin() {
    ShowLevelCompleteCoin();
}

void CoinHandler::ShowLevelCompleteCoin() {
    start_routine(show_level_complete_coin());
}

namespace {
// The counter pop-up opens when the child has tapped the last big coin of a burst.
void open_counter_pop_up() {
    if (PopUpHandler* pop = PopUpHandler::Instance.get())
        pop->ActiveLevelComplete_CoinCounterPopUp();
    else
        SNACK_TRACE("no PopUpHandler in the scene to open the coin counter");
}
}  // namespace

Routine CoinHandler::show_level_complete_coin() {
    // Shuffling the slot indices and then taking them from the front gives each coin a different
    // slot, as long as the list names each slot once.
    ShuffleArray(_PositionIndexHolder);
    // The upper end is excluded, as in ShuffleArray, so a burst asks for 5, 6 or 7 coins.
    _CoinRange = engine::random().range(5, 8);
    if (!_LevelCompleteCoinPrefeb) {
        SNACK_WARN("the wallet has no big-coin template");
        co_return;
    }
    // Each burst counts its own coins, so every pop-up's last coin opens the counter.
    counter_popup::begin_burst();
    for (int k = 1; k <= _CoinRange; ++k) {
        // Running out of indices ends the burst, while a single bad slot below skips just that
        // coin. Either way fewer coins may be placed than _CoinRange asks for.
        if (k > static_cast<int>(_PositionIndexHolder.size())) {
            SNACK_WARN("only " << _PositionIndexHolder.size() << " big-coin slot indices");
            break;
        }
        int index = _PositionIndexHolder[k - 1];
        if (index < 0 || index >= static_cast<int>(_LevelCompleteCoinPos.size()) ||
            !_LevelCompleteCoinPos[index]) {
            SNACK_WARN("big-coin slot " << index << " is not set");
            continue;
        }
        Ref<GameObject> slot = _LevelCompleteCoinPos[index];
        Ref<GameObject> copy = engine::runtime().instantiate(
            _LevelCompleteCoinPrefeb, _CoinParent ? &_CoinParent->transform() : nullptr);
        if (!copy) continue;
        // Counted before the first wait, so a coin is already part of the burst by the time the
        // child can tap it.
        counter_popup::coin_placed();
        if (engine::Transform* face = copy->transform().child(0)) {
            settle_layout(face->game_object());
            // The first child takes the slot's x and starts high up; the fall below then moves the
            // whole copy on y, so the two settings do not disturb each other.
            face->set_local_position({slot->transform().local_position().x, 6.2f, 0});
        }
        // Spaces the coins 0.1 s apart. Both the copy and the slot may be gone after the wait,
        // hence the check that follows.
        co_await engine::wait(0.1);
        if (copy && slot)
            engine::tween::move_y(*copy, slot->transform().position().y, 0.7f)
                .ease(engine::Ease::Linear);
        // Started, not awaited, so the next coin can be placed while this one is still falling.
        start_routine(add_level_complete_pop_up(copy));
    }
    // A burst that could place nothing (or was tapped out while still falling) must not
    // leave the child without the counter and its Next.
    if (counter_popup::end_placing()) open_counter_pop_up();
}

Routine CoinHandler::add_level_complete_pop_up(Ref<GameObject> copy) {
    // As long as the fall in show_level_complete_coin, so the effect starts when the coin lands;
    // change the two times together.
    co_await engine::wait(0.7);
    if (!copy) co_return;
    engine::Transform* face = copy->transform().child(0);
    CoinMethod* m = face ? face->game_object().get_component<CoinMethod>() : nullptr;
    if (m)
        m->AssignEffect();
    else
        SNACK_WARN("big coin '" << copy->name() << "' has no CoinMethod on its first child");
}

void CoinHandler::GenerateCoinForBigCoin(const engine::Transform& _Pos) {
    _CountStar += 1;
    InstantiateCoin(_Pos);
    InstantiateSkillStar(_Pos);
    // The coin's fly-in adds it to the balance; the counter shows it among this pop-up's.
    counter_popup::earn(1);
    // Comes after earn, so the last coin tapped is already in the tally when the counter opens.
    if (counter_popup::coin_tapped()) open_counter_pop_up();
    earn_one();
}

// ---------------------------------------------------------------- counter pop-up

// The coins just earned on this pop-up, not the whole balance (which `_TotalEarnCoin` starts
// from): the counter tells the child what the level gave.
void CoinHandler::EarnCoinPopUp() {
    AddCoinEffectInCoinPopUp(counter_popup::take_earned());
}

void CoinHandler::AddCoinEffectInCoinPopUp(int _AddCoin) {
    start_routine(add_coin_effect_in_coin_pop_up(_AddCoin));
}

// Counts up to the given number after a one-second pause, pulses the text, and only then shows the
// Next button.
Routine CoinHandler::add_coin_effect_in_coin_pop_up(int add) {
    co_await engine::wait(1);
    play_named("CountCoinSnd");
    // Keeps zero away from the division below. With nothing earned the text is left as it is, and
    // the counting sound is stopped right after it starts.
    if (add > 0) {
        // Counted against the clock rather than a wait per coin, which could not go faster
        // than one coin a frame.
        const double step = std::min(kCountStep, kCountAtMost / add);
        // The step depends on the amount: 8 coins take 0.1 s each, 0.8 s in all, while 100 coins
        // take 0.02 s each and finish in 2 s.
        const double start = engine::runtime().time().time;
        for (int shown = 0;;) {
            const double t = engine::runtime().time().time - start;
            // The first coin shows at once: at 0 s this gives 1, and at 0.25 s with a 0.1 s step
            // it gives 3. The slack keeps a time that lands a hair below a step from showing one
            // coin too few; min stops the count at the total.
            const int due = std::min(add, static_cast<int>(t / step + engine::Time::kSlack) + 1);
            if (due != shown && _EarnCoinText) _EarnCoinText->text = std::to_string(due);
            shown = due;
            // Ends one step after the last number appears: 8 coins reach 8 at 0.7 s and finish at
            // 0.8 s, so the total gets its full time as well.
            if (t + engine::Time::kSlack >= step * add) break;
            co_await engine::next_frame();
        }
    }
    stop_named("CountCoinSnd");
    Ref<GameObject> text = _EarnCoinText ? &_EarnCoinText->game_object() : nullptr;
    scale_linear(text, kPulseScale, 0.5f);
    co_await engine::wait(0.5);
    scale_linear(text, Vec3::one(), 0.5f);
    // The button comes from counter_popup rather than a field of this class, and a scene may have
    // none.
    if (GameObject* next = counter_popup::next_button()) {
        next->set_active(true);
        scale_linear(next, Vec3::one(), 0.5f);
    } else {
        SNACK_TRACE("the coin counter has no next button to show");
    }
}

// ---------------------------------------------------------------- coin-shop packs

void CoinHandler::StartCoinEffect() {
    start_routine(start_coin_effect());
}

// The packs start at 0.5, 0.9 and 1.2 s in the order 3, 2, 1, and may overlap because none is
// awaited. Both buttons are disabled first; the close button returns when pack 1 is done, and the
// open button waits for reset_coin.
Routine CoinHandler::start_coin_effect() {
    set_button_enabled(_WatchVideoOpenPop_Btn, false);
    set_button_enabled(_WatchVideoClosePop_Btn, false);
    co_await engine::wait(0.5);
    start_routine(shop_coin_effect(3));
    co_await engine::wait(0.4);
    start_routine(shop_coin_effect(2));
    co_await engine::wait(0.3);
    start_routine(shop_coin_effect(1));
}

// The pack number must be 1 to 3, because it also indexes the shadow sizes. The shadow grows while
// the coins appear 0.1 s apart, each followed by its shine if it has one.
Routine CoinHandler::shop_coin_effect(int pack) {
    static constexpr float kShadowSize[3] = {1.0f, 0.7434971f, 0.89f};
    const Objects& coins = pack == 1 ? _CoinPack1 : pack == 2 ? _CoinPack2 : _CoinPack3;
    const Objects& shines = pack == 1 ? _CoinShine1 : pack == 2 ? _CoinShine2 : _CoinShine3;
    // The shadow list is filled separately and may be shorter than three; a pack without a shadow
    // still shows its coins.
    if (pack - 1 < static_cast<int>(_CoinShado.size())) {
        float s = kShadowSize[pack - 1];
        scale_linear(_CoinShado[pack - 1], {s, s, 1}, 0.3f);
    }
    for (int i = 0; i < static_cast<int>(coins.size()); ++i) {
        if (coins[i]) coins[i]->set_active(true);
        co_await engine::wait(0.1);
        MycoinShine(i, shines);
    }
    if (pack == 1) set_button_enabled(_WatchVideoClosePop_Btn, true);
}

void CoinHandler::MycoinShine(int index, const Objects& Mtemp) {
    if (engine::Animator* a = shine_for(index, Mtemp)) {
        // Rebound before it is enabled, so a shine that has run before starts again from the
        // beginning.
        a->rebind();
        a->set_enabled(true);
    }
}

void CoinHandler::ResetcoinShine(int index, const Objects& Mtemp) {
    if (engine::Animator* a = shine_for(index, Mtemp)) a->set_enabled(false);
}

void CoinHandler::ResetCoin() {
    start_routine(reset_coin());
}

Routine CoinHandler::reset_coin() {
    co_await engine::wait(0.01);
    // Pointers to the member lists, so that the loop can treat the three packs alike without
    // copying them.
    const Objects* packs[3] = {&_CoinPack1, &_CoinPack2, &_CoinPack3};
    const Objects* shines[3] = {&_CoinShine1, &_CoinShine2, &_CoinShine3};
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < static_cast<int>(packs[p]->size()); ++i) {
            if ((*packs[p])[i]) (*packs[p])[i]->set_active(false);
            MycoinShine(i, *shines[p]);
        }
    // Shrinks the shadows to nothing, the size from which shop_coin_effect grows them the next
    // time.
    for (auto& shadow : _CoinShado)
        scale_linear(shadow, {0, 0, 1}, 0.01f);
    set_button_enabled(_WatchVideoOpenPop_Btn, true);
}

void CoinHandler::OnClickNextBtn() {
    engine::runtime().load_scene("SplashScene");
}

}  // namespace game
