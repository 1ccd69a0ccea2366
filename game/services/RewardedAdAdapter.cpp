#include "game/services/RewardedAdAdapter.h"

#include "engine/core/log.h"
#include "engine/services/services.h"

namespace game {

void RewardedAdAdapter::CallRewardedAd() {
    // The video may end after this scene is gone: then nobody is paid.
    engine::Services::ads().show_rewarded_video(PlacementName,
                                                engine::while_alive(*this, [this] { grant(); }));
}

void RewardedAdAdapter::grant() const {
    SNACK_TRACE("rewarded video '" << PlacementName << "' watched; " << OnRewardComplete.size()
                                   << " reward handler(s)");
    // A handler may change the list (a reward that rebinds the button): run a copy.
    const std::vector<engine::NamedCall> handlers = OnRewardComplete;
    for (const engine::NamedCall& h : handlers)
        h.call();
}

}  // namespace game
