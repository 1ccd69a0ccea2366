#pragma once
// Lays out every canvas once a frame, before drawing, so the transforms of UI objects are
// where their anchors put them even for code that only reads transforms.

#include "engine/core/module.h"

namespace engine {

class UiLayout : public Module {
  public:
    void on_frame_end(const Time&) override { layout_all(); }
    void on_scene_loaded(Scene&) override { layout_all(); }
    static void layout_all();
};

}  // namespace engine
