#pragma once
// The bubble play at the end of a delivery: the drive's controls leave the screen and bubbles
// rise for the child to pop. Next goes on to the judges in an order run, else home.

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace game {

class BubbleLoad : public engine::Component {
    SNACK_CLASS(BubbleLoad)
  public:
    static constexpr int kEnoughPopped = 9;
    static inline engine::Ref<BubbleLoad> instance;

    int BubbleCount = 0;
    std::vector<engine::Ref<engine::GameObject>> UiObject;  // the drive's on-screen controls
    std::vector<engine::Color> CheckColor;
    int ColorCount = 0;
    int _coinCount = 0;
    engine::Ref<engine::GameObject> bubble;  // the spawner, switched on at the finish
    engine::Ref<engine::GameObject> Win_menu;
    engine::Ref<engine::GameObject> loadingPanel;  // the way on, with its bar
    engine::Ref<engine::AudioSource> praise;       // heard when the bubbles start

    void start() override;

    void pointLoadBubble();
    void OnCheckUiObjecteDisable();
    void OnCheckUiObjecteEnable();
    void nextlevel();
    void hidebanner();

    static void describe(engine::ClassBuilder<BubbleLoad>& b) {
        b.method("pointLoadBubble", &BubbleLoad::pointLoadBubble)
            .method("OnCheckUiObjecteDisable", &BubbleLoad::OnCheckUiObjecteDisable)
            .method("OnCheckUiObjecteEnable", &BubbleLoad::OnCheckUiObjecteEnable)
            .method("nextlevel", &BubbleLoad::nextlevel)
            .method("hidebanner", &BubbleLoad::hidebanner)
            .field("BubbleCount", &BubbleLoad::BubbleCount)
            .field("ColorCount", &BubbleLoad::ColorCount)
            .field("_coinCount", &BubbleLoad::_coinCount)
            .static_value("instance", [] { return engine::Value{static_cast<bool>(instance)}; });
    }

  private:
    engine::Routine point_load_bubble();
    void show_controls(bool on);
    bool Iswin = true;
    bool leaving_ = false;
};

}  // namespace game
