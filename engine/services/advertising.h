#pragma once
// The advertising service as the game uses it. The adverts themselves (networks, ad units,
// consent, caching) are the platform's business; the game only asks for these operations.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace engine {

class Advertising {
  public:
    virtual ~Advertising() = default;

    virtual void show_banner() = 0;
    virtual void hide_banner() = 0;
    virtual void show_medium_rectangle() = 0;
    virtual void hide_medium_rectangle() = 0;
    virtual void show_interstitial(std::string_view placement) = 0;
    // on_completed runs only when the video was watched to the end: never when it is skipped,
    // closed early or fails to show. It may run in a later frame than the call.
    virtual void show_rewarded_video(std::string_view placement,
                                     std::function<void()> on_completed) = 0;
    virtual bool is_rewarded_ready() const = 0;
    virtual void show_privacy_policy() = 0;
    // The maker's page of other games (a setting).
    virtual std::string more_games_address() const = 0;

    // Once a frame at the input step, with the real frame time: delivers what finished.
    virtual void advance(double /*real_dt*/) {}
};

// A reward callback that does nothing once its owner is gone, for callbacks that touch a
// component: the video may end after the scene that asked for it was left.
inline std::function<void()> while_alive(const Object& owner, std::function<void()> fn) {
    return [alive = Ref<const Object>(&owner), fn = std::move(fn)] {
        if (alive && fn) fn();
    };
}

}  // namespace engine
