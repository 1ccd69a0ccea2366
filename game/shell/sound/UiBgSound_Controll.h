#pragma once
// The menus' background music, on the source of its own object. The "Music" switch decides:
// 0 stops it, 1 starts it, anything else leaves it as the scene set it.

#include "engine/core/engine.h"

namespace game {

class UiBgSound_Controll : public engine::Component {
    SNACK_CLASS(UiBgSound_Controll)
  public:
    static inline engine::Ref<UiBgSound_Controll> instance;

    void start() override;
    void OnCheckSoundPlay();

    static void describe(engine::ClassBuilder<UiBgSound_Controll>& b);
};

}  // namespace game
