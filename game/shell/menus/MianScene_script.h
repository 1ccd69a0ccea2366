#pragma once
// The hub script. This holds what the order scene's buttons use (the hint arrow and the
// level list); the hub's own behaviour grows here.

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace game {

class MianScene_script : public engine::Component {
    SNACK_CLASS(MianScene_script)
  public:
    static inline engine::Ref<MianScene_script> _inst;

    engine::Ref<engine::GameObject> indicater;  // the hint arrow towards the telephone
    std::vector<std::string> Level_To_Load;     // scene of each level, in order
    // The price of each level in coins, by level index; the topping table shows it too.
    static inline std::vector<int> level_amount_val = {0,   100, 150, 200, 250, 300, 350,
                                                       400, 450, 500, 550, 600, 650, 700,
                                                       750, 800, 850, 900, 950, 1000};

    void awake() override {
        if (!_inst) _inst = this;
    }
    void on_destroy() override {
        if (_inst.get() == this) _inst.reset();
    }
};

}  // namespace game
