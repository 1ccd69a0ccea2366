#pragma once
// The desktop adverts as honest placeholders: a banner strip, a medium rectangle, a
// full-screen interstitial the player closes, and a rewarded-video countdown that can be
// watched to the end or skipped.

#include "engine/render/render_list.h"

namespace engine {

class DesktopAdvertising;

void add_ad_placeholders(const DesktopAdvertising& ads, RenderList& list, int screen_w,
                         int screen_h);
// A press at a screen point (origin bottom left). True when the placeholders took it: an
// open interstitial or video takes every press, so the game under it gets none.
bool ad_placeholder_press(DesktopAdvertising& ads, Vec2 screen, int screen_w, int screen_h);

}  // namespace engine
