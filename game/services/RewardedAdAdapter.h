#pragma once
// The watch-a-video button's helper: asks the advertising service for a rewarded video under
// its placement name and, only when the service reports the video watched to the end, runs
// the reward operations the scene bound to it. A skipped, closed or failed video pays nothing.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/named_call.h"

namespace game {

class RewardedAdAdapter : public engine::Component {
    SNACK_CLASS(RewardedAdAdapter)
  public:
    std::string PlacementName;
    // The handlers that grant the reward, called by name in the order they were bound.
    std::vector<engine::NamedCall> OnRewardComplete;

    void bind(engine::GameObject& target, std::string operation,
              std::optional<int> arg = std::nullopt, std::string component = {}) {
        OnRewardComplete.push_back({&target, std::move(operation), arg, std::move(component)});
    }

    void CallRewardedAd();

    static void describe(engine::ClassBuilder<RewardedAdAdapter>& b) {
        b.method("CallRewardedAd", &RewardedAdAdapter::CallRewardedAd)
            .field("PlacementName", &RewardedAdAdapter::PlacementName);
    }

  private:
    void grant() const;
};

}  // namespace game
