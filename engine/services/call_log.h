#pragma once
// What the test fakes were asked to do, one line per call ("interstitial Mode1").

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CallLog {
  public:
    void add(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view line) const {
        return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
    }
    std::size_t count(std::string_view line) const {
        return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), line));
    }
    void clear() { lines_.clear(); }

  private:
    std::vector<std::string> lines_;
};

}  // namespace engine
