/*
 * Writes each service request to the shared log as one line of text, so a test can compare exact
 * strings. Nothing is shown, written or buzzed. Rewarded videos and screenshots are held as
 * pending work, and their callbacks run from advance, not from the call that asked for them.
 */
#include "engine/services/fake_services.h"

#include <sstream>

namespace engine {

// ---------------------------------------------------------------- advertising

void FakeAdvertising::show_banner() {
    banner_ = true;
    log_->add("banner show");
}
void FakeAdvertising::hide_banner() {
    banner_ = false;
    log_->add("banner hide");
}
void FakeAdvertising::show_medium_rectangle() {
    rectangle_ = true;
    log_->add("medium rectangle show");
}
void FakeAdvertising::hide_medium_rectangle() {
    rectangle_ = false;
    log_->add("medium rectangle hide");
}
void FakeAdvertising::show_interstitial(std::string_view placement) {
    log_->add("interstitial " + std::string(placement));
}

void FakeAdvertising::show_rewarded_video(std::string_view placement,
                                          std::function<void()> on_completed) {
    log_->add("rewarded " + std::string(placement));
    // The outcome set by the test counts only when the service is ready and no video is pending;
    // otherwise this one fails. The setting is used up either way, so the following call starts
    // from complete.
    Outcome o = ready_ && !pending_ ? next_ : Outcome::fail;
    next_ = Outcome::complete;
    // A missing callback is replaced by an empty action, because a non-empty pending_ is what
    // marks a video as running. Skip and fail leave nothing pending.
    if (o == Outcome::complete) pending_ = on_completed ? std::move(on_completed) : [] {};
}

void FakeAdvertising::advance(double) {
    if (!pending_) return;
    auto done = std::move(pending_);
    // Cleared before the callback runs, so a reward may ask for another video; that one then waits
    // for the next advance.
    pending_ = nullptr;
    done();
}

// ---------------------------------------------------------------- vibration

void FakeVibration::vibrate(int milliseconds) {
    log_->add("vibrate " + std::to_string(milliseconds));
}

void FakeVibration::vibrate_pattern(const std::vector<int>& pattern, int repeat) {
    std::ostringstream line;
    line << "vibrate pattern";
    // For example, {0, 40} with repeat -1 gives "vibrate pattern 0,40 repeat -1".
    for (std::size_t i = 0; i < pattern.size(); ++i)
        line << (i ? "," : " ") << pattern[i];
    line << " repeat " << repeat;
    log_->add(line.str());
    // The log keeps the index as given, but only one inside the pattern counts as repeating: with
    // 2 steps, 2 does not.
    repeating_ = repeat >= 0 && repeat < static_cast<int>(pattern.size());
}

void FakeVibration::cancel() {
    repeating_ = false;
    log_->add("vibrate cancel");
}

// ---------------------------------------------------------------- sharing

void FakeSharing::capture_screenshot(std::string path, CaptureDone done) {
    if (path.empty()) path = "screenshot.png";
    log_->add("screenshot " + path);
    pending_.emplace_back(std::move(path), std::move(done));
}

void FakeSharing::share(std::string_view text, std::string_view image_path) {
    log_->add("share " + std::string(text) + " | " + std::string(image_path));
}

void FakeSharing::advance(double) {
    // The list is taken over first, so a capture requested from within a callback joins the
    // emptied pending_ for the next advance and does not disturb this loop.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& [path, done] : due)
        if (done) done(path, capture_ok_);
}

// ---------------------------------------------------------------- device

void FakeDevice::open_url(std::string_view address) {
    log_->add("open_url " + std::string(address));
}

void FakeDevice::set_sleep_timeout(SleepTimeout t) {
    log_->add(t == SleepTimeout::never ? "sleep never" : "sleep system");
}

void FakeDevice::set_target_frame_rate(int frames_per_second) {
    log_->add("frame rate " + std::to_string(frames_per_second));
}

}  // namespace engine
