/*
 * Backs the device services with what a desktop has. Vibration and sharing only keep state: a
 * pattern with its time left, and a queue of screenshot requests that the front end empties
 * through take_capture_request. The device part does real work, opening addresses and looking
 * through the network interfaces. DesktopServices joins them, sending the adverts' links through
 * its device.
 */
#include "engine/services/desktop_services.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

// ---------------------------------------------------------------- vibration

void DesktopVibration::vibrate_pattern(const std::vector<int>& pattern, int repeat) {
    pattern_ = pattern;
    // A repeat index outside the pattern means play once: with 2 steps, 0 and 1 are kept, while 2
    // or -3 becomes -1.
    repeat_ = repeat >= 0 && repeat < static_cast<int>(pattern.size()) ? repeat : -1;
    // The steps are added up as milliseconds: vibrate(40) passes {0, 40}, which leaves 40 ms and
    // is used up after 0.04 s of advance.
    left_ms_ = std::accumulate(pattern.begin(), pattern.end(), 0.0);
    if (pattern_.empty()) return;
    SNACK_TRACE("vibration: pattern of " << pattern.size() << " steps, repeat " << repeat_);
}

void DesktopVibration::cancel() {
    pattern_.clear();
    repeat_ = -1;
}

void DesktopVibration::advance(double real_dt) {
    // A repeating pattern does not run down with time; it lasts until cancel or a new pattern
    // replaces it.
    if (pattern_.empty() || repeat_ >= 0) return;
    left_ms_ -= real_dt * 1000;
    if (left_ms_ <= 0) cancel();
}

// ---------------------------------------------------------------- sharing

std::optional<DesktopSharing::Request> DesktopSharing::take_capture_request() {
    if (requests_.empty()) return std::nullopt;
    Request r = std::move(requests_.front());
    // Requests leave in the order they were made, one per call.
    requests_.erase(requests_.begin());
    return r;
}

namespace {
// The user's pictures folder ($XDG_PICTURES_DIR, else ~/Pictures), made if missing; the
// temporary folder when there is none.
std::filesystem::path pictures_folder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path dir;
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg)
        dir = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        dir = fs::path(home) / "Pictures";
    if (!dir.empty()) {
        fs::create_directories(dir, ec);
        // A folder that already exists is no error, and the second test turns away a path that
        // names something other than a folder.
        if (!ec && fs::is_directory(dir, ec)) return dir;
    }
    dir = fs::temp_directory_path(ec);
    return ec ? fs::path(".") : dir;
}
}  // namespace

void DesktopSharing::capture_screenshot(std::string path, CaptureDone done) {
    if (path.empty()) {
        // A new name each time, so an earlier picture is never written over.
        std::filesystem::path dir = pictures_folder();
        std::error_code ec;
        int n = 1;
        std::filesystem::path file;
        do {
            file = dir / ("snackshack-" + std::to_string(n++) + ".png");
        } while (std::filesystem::exists(file, ec) && n < 100000);
        path = file.string();
    }
    requests_.push_back({std::move(path), std::move(done)});
}

void DesktopSharing::share(std::string_view text, std::string_view image_path) {
    text_ = std::string(text);
    image_ = std::string(image_path);
    SNACK_WARN("sharing: the desktop has no share sheet; the picture is at " << image_path);
}

// ---------------------------------------------------------------- device

DesktopDevice::DesktopDevice(std::function<bool(std::string_view)> opener)
    : opener_(std::move(opener)) {
    if (!opener_)
        opener_ = [](std::string_view address) {
            // SDL returns 0 on success, which becomes true here. The view is copied into a string
            // because SDL needs a terminating zero that a view may not have.
            return SDL_OpenURL(std::string(address).c_str()) == 0;
        };
}

void DesktopDevice::open_url(std::string_view address) {
    if (address.empty()) {
        SNACK_WARN("open_url: the address is empty (is it missing from the settings?)");
        return;
    }
    if (!opener_(address)) SNACK_WARN("open_url: could not open " << address);
}

bool DesktopDevice::network_reachable() const {
    ifaddrs* list = nullptr;
    // When the interfaces cannot be listed, the answer is the same as having no network.
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // An interface may be listed without an address, so the pointer is tested before its
        // family is read below.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
        int family = a->ifa_addr->sa_family;
        found = family == AF_INET || family == AF_INET6;
    }
    // The loop stops through found instead of returning, so the list is freed on every path once
    // getifaddrs has succeeded.
    freeifaddrs(list);
    return found;
}

void DesktopDevice::quit() {
    if (Engine::has_current()) Engine::current().quit();
}

// ---------------------------------------------------------------- the set

namespace {
double rewarded_seconds(const Settings& settings) {
    constexpr double kDefault = 5;
    // An advert a child waits through; anything longer is a slip of the keyboard.
    constexpr double kLongest = 120;
    if (!settings.has("rewarded_seconds")) return kDefault;
    const std::string& text = settings.get("rewarded_seconds");
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // The whole text must be a number: "5s" stops at the s and is refused, as is empty text.
    // Writing !(v >= 0) refuses NaN as well as negatives, and infinity fails the upper limit.
    if (end == text.c_str() || *end != '\0' || !(v >= 0) || v > kLongest) {
        SNACK_WARN("settings: rewarded_seconds '"
                   << text << "' is not a number of seconds from 0 to " << kLongest << "; using "
                   << kDefault);
        return kDefault;
    }
    return v;
}
}  // namespace

// The opener captures this, so the set must stay where it was built. Since device is declared
// before ads, it is built first and destroyed last, and outlives the callback that uses it.
DesktopServices::DesktopServices(const Settings& settings)
    : ads({rewarded_seconds(settings), settings.privacy_policy(), settings.more_games(),
           [this](std::string_view a) { device.open_url(a); }}) {}

}  // namespace engine
