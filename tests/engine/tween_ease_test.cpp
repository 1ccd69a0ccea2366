// Easing curves and loop types: names, codes, exact ends and fallbacks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

using namespace engine;

namespace {

// The hash-argument codes in their fixed order, as scripts pass them.
const char* const kCodeNames[kEaseCodeCount] = {
    "easeInQuad",      "easeOutQuad",      "easeInOutQuad", "easeInCubic",    "easeOutCubic",
    "easeInOutCubic",  "easeInQuart",      "easeOutQuart",  "easeInOutQuart", "easeInQuint",
    "easeOutQuint",    "easeInOutQuint",   "easeInSine",    "easeOutSine",    "easeInOutSine",
    "easeInExpo",      "easeOutExpo",      "easeInOutExpo", "easeInCirc",     "easeOutCirc",
    "easeInOutCirc",   "linear",           "spring",        "easeInBounce",   "easeOutBounce",
    "easeInOutBounce", "easeInBack",       "easeOutBack",   "easeInOutBack",  "easeInElastic",
    "easeOutElastic",  "easeInOutElastic", "punch",
};

// A name's position in kCodeNames is its code, so reordering the table changes which curve a
// script code is expected to give. The lookup is checked both ways: code and name must meet at one
// Ease, and ease_name must give back the table's exact spelling.
TEST(TweenEase, EveryCodeNamesItsCurveAndStartsAndEndsExactly) {
    for (int code = 0; code < kEaseCodeCount; ++code) {
        SCOPED_TRACE(kCodeNames[code]);
        auto by_code = ease_from_code(code);
        auto by_name = find_ease(kCodeNames[code]);
        // Stops the test here, because both results are dereferenced below.
        ASSERT_TRUE(by_code && by_name);
        EXPECT_EQ(*by_code, *by_name);
        EXPECT_EQ(ease_name(*by_code), kCodeNames[code]);
        // The ends are compared exactly, not nearly: an exponential curve computed as 1 - 2^(-10t)
        // would give about 0.99902 at t = 1 and fail.
        EXPECT_EQ(evaluate(*by_code, 0.0f), 0.0f);
        EXPECT_EQ(evaluate(*by_code, 1.0f), 1.0f);
    }
    // Every curve has a code, so the table above covers the whole set.
    for (int i = 0; i < kEaseCount; ++i) {
        // The loop above cannot notice a curve that has no code, so this one searches from the
        // curve's side.
        bool has_code = false;
        for (int code = 0; code < kEaseCodeCount; ++code)
            has_code = has_code || ease_from_code(code) == static_cast<Ease>(i);
        EXPECT_TRUE(has_code) << ease_name(static_cast<Ease>(i));
    }
}

// The expected values can be worked out by hand: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, InCirc
// at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and InBounce at 0.5 mirrors OutBounce there, 1 - 0.765625 =
// 0.234375.
TEST(TweenEase, KnownPointsOfTheCurves) {
    struct Case {
        Ease e;
        float t, want;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 0.29289322f},  {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},    {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(evaluate(c.e, c.t), c.want, 1e-5f) << ease_name(c.e) << " at " << c.t;
}

TEST(TweenEase, OvershootingCurvesLeaveTheRangeOthersStayInIt) {
    auto range_of = [](Ease e) {
        // Seeded with the normal range, so the result is never narrower than 0 to 1 and only a
        // sample outside it moves a bound.
        float lo = 0, hi = 1;
        for (int i = 0; i <= 1000; ++i) {
            float v = evaluate(e, i / 1000.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return std::pair{lo, hi};
    };
    for (Ease e : {Ease::OutBack, Ease::OutElastic, Ease::Spring, Ease::Punch})
        EXPECT_GT(range_of(e).second, 1.05f) << ease_name(e);
    for (Ease e : {Ease::InBack, Ease::InElastic})
        EXPECT_LT(range_of(e).first, -0.05f) << ease_name(e);
    for (Ease e : {Ease::OutBounce, Ease::InOutSine, Ease::InOutCirc, Ease::OutQuint}) {
        EXPECT_GE(range_of(e).first, 0.0f) << ease_name(e);
        // The upper bound allows for float rounding just above 1; the lower one has no such slack.
        EXPECT_LE(range_of(e).second, 1.0f + 1e-6f) << ease_name(e);
    }
}

TEST(TweenEase, NamesInAnyCaseWithOrWithoutThePrefix) {
    for (const char* n : {"easeOutElastic", "EASEOUTELASTIC", "OutElastic", "outelastic"})
        EXPECT_EQ(find_ease(n), Ease::OutElastic) << n;
    EXPECT_EQ(find_ease("Linear"), Ease::Linear);
    EXPECT_EQ(find_ease("SPRING"), Ease::Spring);
    // The prefix on its own names no curve, so it must not match.
    EXPECT_FALSE(find_ease("ease"));
    EXPECT_FALSE(find_ease(""));
}

TEST(TweenEase, UnknownEaseOrLoopFallsBackWithAWarning) {
    // Collects log output, so it has to exist before the lookups that warn.
    log::Capture cap;
    EXPECT_EQ(ease_or_linear("easeOutWobble"), Ease::Linear);
    EXPECT_TRUE(cap.contains("warning: tween: unknown ease 'easeOutWobble'"));
    // kCodeNames lists 33 curves under codes 0 to 32, so 33 is the first code past the end.
    EXPECT_EQ(ease_or_linear(33), Ease::Linear);
    EXPECT_EQ(ease_or_linear(-1), Ease::Linear);
    EXPECT_TRUE(cap.contains("unknown ease code 33"));
    EXPECT_EQ(loop_type_or_none("bounceAround"), LoopType::None);
    EXPECT_TRUE(cap.contains("warning: tween: unknown loop type 'bounceAround'"));
    EXPECT_EQ(loop_type_or_none(3), LoopType::None);
    EXPECT_TRUE(cap.contains("unknown loop type code 3"));
}

// The script names differ from the enum names: "loop" means Restart and "pingpong" means Yoyo.
// Case is ignored here as it is for eases.
TEST(TweenEase, LoopTypesByNameAndCode) {
    struct Case {
        const char* name;
        int code;
        LoopType want;
    } cases[] = {{"none", 0, LoopType::None},
                 {"LOOP", 1, LoopType::Restart},
                 {"pingpong", 2, LoopType::Yoyo}};
    log::Capture cap;
    for (const Case& c : cases) {
        EXPECT_EQ(loop_type_or_none(c.name), c.want) << c.name;
        EXPECT_EQ(loop_type_or_none(c.code), c.want) << c.code;
    }
    // None is also the fallback, so only the absence of a warning shows that "none" and 0 were
    // really recognised.
    EXPECT_FALSE(cap.contains("warning"));
}

}  // namespace
