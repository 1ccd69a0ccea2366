/*
 * Appends placeholder adverts to a RenderList and routes presses to the advert that is open.
 * DesktopAdvertising holds the state: drawing reads it, while a press may change it through close,
 * watch_through or skip. Both sides get their button boxes from the same functions of the screen
 * size, so they must be given the same w and h, or the buttons react away from where they show.
 * Coordinates are pixels from the bottom left, and boxes are stored by their centre.
 */
#include "engine/frame/ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/services/desktop_advertising.h"

namespace engine {
namespace {

struct Box {
    float cx, cy, w, h;
    bool contains(Vec2 p) const {
        return std::fabs(p.x - cx) <= w / 2 && std::fabs(p.y - cy) <= h / 2;
    }
};

// Layout, shared by drawing and pressing.
Box close_box(int w, int h) {
    return {w - 50.0f, h - 50.0f, 64, 64};
}
// The button centres lie 260 apart and the widths are 220, leaving a gap of 40. On a screen 800
// wide, watch spans 160 to 380 and skip 420 to 640.
Box watch_box(int w, int) {
    return {w / 2.0f - 130, 120, 220, 70};
}
Box skip_box(int w, int) {
    return {w / 2.0f + 130, 120, 220, 70};
}

void rect(RenderList& l, Box b, Color c) {
    RenderItem it;
    it.kind = RenderItem::Kind::rect;
    it.space = RenderSpace::screen;
    it.center = {b.cx, b.cy};
    it.size = {b.w, b.h};
    it.color = c;
    l.items.push_back(it);
}

void text(RenderList& l, Box b, const std::string& s, float px, Color c = Color::white()) {
    RenderItem it;
    it.kind = RenderItem::Kind::text;
    it.space = RenderSpace::screen;
    it.sprite = s;
    it.center = {b.cx, b.cy};
    it.size = {b.w, b.h};
    it.font_size = px;
    it.color = c;
    l.items.push_back(it);
}

void button(RenderList& l, Box b, const std::string& label) {
    rect(l, b, {0.98f, 0.75f, 0.2f, 1});
    text(l, b, label, 28, {0.25f, 0.15f, 0.05f, 1});
}

// Every advert wears a yellow frame and an "Ad" badge in its top left corner, so it never
// passes for one of the game's own buttons or panels.
void marked(RenderList& l, Box b, Color fill) {
    constexpr float kFrame = 5;
    rect(l, {b.cx, b.cy, b.w, b.h}, {1.0f, 0.84f, 0.1f, 1});
    // Covers all but a 5 pixel rim of the yellow below it, so this relies on items being drawn in
    // list order.
    rect(l, {b.cx, b.cy, b.w - 2 * kFrame, b.h - 2 * kFrame}, fill);
    // The 30 and 16 are half the badge's size, which sets it flush inside the frame. A banner on
    // an 800 wide screen puts it at x 5 to 65, y 23 to 55.
    Box badge{b.cx - b.w / 2 + kFrame + 30, b.cy + b.h / 2 - kFrame - 16, 60, 32};
    rect(l, badge, {1.0f, 0.84f, 0.1f, 1});
    text(l, badge, "Ad", 22, {0.1f, 0.1f, 0.14f, 1});
}

}  // namespace

void add_ad_placeholders(const DesktopAdvertising& ads, RenderList& l, int w, int h) {
    const Color panel{0.15f, 0.15f, 0.2f, 0.92f};
    if (ads.banner_visible()) {
        Box b{w / 2.0f, 30, static_cast<float>(w), 60};
        marked(l, b, panel);
        text(l, b, "Advert banner", 22);
    }
    if (ads.medium_rectangle_visible()) {
        // The centre height is the banner's 60, half of the 250 height and a gap of 20: 205, so
        // the box spans y 80 to 330.
        Box b{w / 2.0f, 60 + 125 + 20, 300, 250};
        marked(l, b, panel);
        text(l, b, "Advert", 26);
    }
    // The full-screen adverts come last, so that they cover the banner and the rectangle.
    if (ads.open() == DesktopAdvertising::Open::none) return;
    Box screen{w / 2.0f, h / 2.0f, static_cast<float>(w), static_cast<float>(h)};
    marked(l, screen, {0.1f, 0.1f, 0.14f, 0.96f});
    if (ads.open() == DesktopAdvertising::Open::interstitial) {
        text(l, {w / 2.0f, h / 2.0f, static_cast<float>(w), 80}, "Advert: " + ads.open_placement(),
             40);
        button(l, close_box(w, h), "X");
    } else {
        // Bounded before the cast: a countdown configured by code, not settings, is unchecked.
        int secs = static_cast<int>(std::clamp(std::ceil(ads.rewarded_remaining()), 0.0, 9999.0));
        text(l, {w / 2.0f, h / 2.0f + 40, static_cast<float>(w), 80},
             "Video: " + ads.open_placement(), 40);
        text(l, {w / 2.0f, h / 2.0f - 30, static_cast<float>(w), 60}, std::to_string(secs) + " s",
             36);
        button(l, watch_box(w, h), "watch");
        button(l, skip_box(w, h), "skip");
    }
}

bool ad_placeholder_press(DesktopAdvertising& ads, Vec2 p, int w, int h) {
    switch (ads.open()) {
        case DesktopAdvertising::Open::none:
            return false;
        case DesktopAdvertising::Open::interstitial:
            if (close_box(w, h).contains(p)) ads.close();
            return true;
        case DesktopAdvertising::Open::rewarded:
            if (watch_box(w, h).contains(p))
                ads.watch_through();
            else if (skip_box(w, h).contains(p))
                ads.skip();
            return true;
    }
    // Reached only if open() gives a value outside the cases above.
    return false;
}

}  // namespace engine
