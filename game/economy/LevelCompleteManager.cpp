/*
 * Runs the level-complete panel from awake: it picks a puppy, starts the panel's scale tween,
 * shows the first pose and schedules the second. Poses go through show_pose, which checks the
 * index before touching the image. The next button is enabled and disabled by separate methods
 * that are registered by name for outside callers.
 */
#include "game/economy/LevelCompleteManager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/tween/fluent.h"
#include "engine/ui/button.h"

namespace game {

namespace {

void set_button(const engine::Ref<engine::GameObject>& o, bool on) {
    if (!o) return;
    if (auto* b = o->get_component<engine::Button>()) b->set_enabled(on);
}

}  // namespace

void LevelCompleteManager::describe(engine::ClassBuilder<LevelCompleteManager>& b) {
    using C = LevelCompleteManager;
    b.method("changePuppySprt", &C::changePuppySprt)
        .method("ActiveNextBtn", &C::ActiveNextBtn)
        .method("OnClickNextBtn", &C::OnClickNextBtn)
        .field("_ActivePuppy", &C::_ActivePuppy)
        .static_value("Instance", [] { return engine::Value{static_cast<bool>(Instance)}; });
}

void LevelCompleteManager::awake() {
    Instance = this;
    engine::Random& rnd = engine::random();
    // The upper bound is excluded, giving 1 to 4. The value is 1-based while the pose list is
    // 0-based, so puppy 3 shows _PuppySprt1[2].
    _ActivePuppy = rnd.range(1, 5);
    set_button(_DisAbleBtn, false);
    engine::tween::scale(transform(), engine::Vec3{kPanelScale, kPanelScale, 1}, 1)
        .ease(engine::Ease::OutBounce);
    show_pose(_PuppySprt1, _ActivePuppy - 1);
    invoke("changePuppySprt", kSecondPose);
    const int r = rnd.range(1, kCheers + 1);
    // The sound is optional: if the scene has no object with the drawn name, or it has no audio
    // source, the panel opens silently.
    if (engine::GameObject* o = engine::find("particle" + std::to_string(r)))
        if (auto* a = o->get_component<engine::AudioSource>()) a->play();
}

void LevelCompleteManager::on_destroy() {
    // A newer panel may already have taken Instance, so it is cleared only while it still points
    // here.
    if (Instance.get() == this) Instance = nullptr;
}

void LevelCompleteManager::show_pose(const std::vector<std::string>& poses, int index) {
    // A list shorter than expected leaves the current sprite in place and logs a warning instead
    // of reading past the end.
    if (index < 0 || index >= static_cast<int>(poses.size())) {
        SNACK_WARN("puppy pose " << index << " is not set");
        return;
    }
    if (_PuppyObj) _PuppyObj->sprite = poses[static_cast<std::size_t>(index)];
}

void LevelCompleteManager::changePuppySprt() {
    // Draws index 0, 1 or 2, independently of _ActivePuppy.
    show_pose(_PuppySprt2, engine::random().range(0, 3));
}

void LevelCompleteManager::ActiveNextBtn() {
    if (!_NextBtn) return;
    set_button(_NextBtn, true);
    if (auto* img = _NextBtn->get_component<engine::Image>()) img->set_enabled(true);
}

void LevelCompleteManager::OnClickNextBtn() {
    set_button(_NextBtn, false);
    if (engine::Transform* first = transform().child(0))
        engine::tween::scale(*first, engine::Vec3{0, 0, 1}, 0.5f).ease(engine::Ease::OutBounce);
}

}  // namespace game
