#pragma once
// The machine's bulbs: bright for half a second, dim for a second, for as long as it stands.

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace game {

class MachineLightEffect : public engine::Component {
    SNACK_CLASS(MachineLightEffect)
  public:
    std::vector<engine::Ref<engine::GameObject>> _LightObj;
    std::string _Light, _DimLight;

    void start() override;

    static void describe(engine::ClassBuilder<MachineLightEffect>& b) {
        b.field("_Light", &MachineLightEffect::_Light)
            .field("_DimLight", &MachineLightEffect::_DimLight);
    }

  private:
    engine::Routine blink();
    void show(const std::string& sprite);
};

}  // namespace game
