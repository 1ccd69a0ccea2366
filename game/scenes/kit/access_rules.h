#pragma once
// The sizes every scene keeps so that a three-year-old can play it: targets a small finger
// hits, room between them, none under a rounded corner or a notch, and texts a child can read
// at arm's length. Tests walk every registered scene against these numbers.
//
// They come from the smallest window the game supports: a phone held sideways, 360 dp high.
// The 1280x720 canvas is then 2 canvas units a dp, and the world view (a camera of half-height
// 5, so 10 world units high) is 1/36 world unit a dp. A finger needs 48 dp, targets 8 dp
// apart, and the edge/notch margin is 16 dp; each number is rounded up to a round one.

namespace game::kit::rules {

inline constexpr float kDpPerScreenHeight = 360;

// Canvas units (1280x720 layout).
inline constexpr float kCanvasPerDp = 720 / kDpPerScreenHeight;
inline constexpr float kMinTargetCanvas = 100;  // 48 dp = 96, each side
inline constexpr float kMinGapCanvas = 16;      // 8 dp between two targets
inline constexpr float kEdgeCanvas = 32;        // 16 dp from every screen edge

// World units (camera half-height 5).
inline constexpr float kWorldPerDp = 10 / kDpPerScreenHeight;
inline constexpr float kMinTargetWorld = 1.4f;  // 48 dp = 1.33, each side
inline constexpr float kMinGapWorld = 0.25f;    // 8 dp = 0.22
inline constexpr float kEdgeWorld = 0.45f;      // 16 dp = 0.44

// Texts: no text smaller than 14 dp (the size of a picture book's print held at arm's
// length on the smallest screen), instructing captions at 18 dp or more.
inline constexpr int kMinTextCanvas = 28;
inline constexpr int kCaptionTextCanvas = 36;
inline constexpr float kMinTextWorld = kMinTextCanvas / 72.0f;  // 72 canvas units a world unit

static_assert(kMinTargetCanvas >= 48 * kCanvasPerDp);
static_assert(kMinGapCanvas >= 8 * kCanvasPerDp);
static_assert(kEdgeCanvas >= 16 * kCanvasPerDp);
static_assert(kMinTargetWorld >= 48 * kWorldPerDp);
static_assert(kMinGapWorld >= 8 * kWorldPerDp);
static_assert(kEdgeWorld >= 16 * kWorldPerDp);
static_assert(kMinTextCanvas >= 14 * kCanvasPerDp);

}  // namespace game::kit::rules
