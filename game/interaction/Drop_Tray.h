#pragma once
// A tray that lights up while a dragged piece is over it and counts the pieces that came by.

#include <string>

#include "engine/core/engine.h"

namespace game {

class Drop_Tray : public engine::Component {
    SNACK_CLASS(Drop_Tray)
  public:
    std::string idle_sprite = "drop_tray";
    std::string lit_sprite = "drop_tray_lit";
    int visits = 0;  // pieces that entered so far
    int over = 0;    // pieces over it now

    void on_trigger_enter_2d(engine::Collider2D& other) override;
    void on_trigger_exit_2d(engine::Collider2D& other) override;

    static void describe(engine::ClassBuilder<Drop_Tray>& b) {
        b.field("visits", &Drop_Tray::visits).field("over", &Drop_Tray::over);
    }

  private:
    void show();
};

}  // namespace game
