#pragma once
// Tween records in fixed-size blocks: a record never moves, so a callback may start new
// tweens (growing the pool) while the engine holds a reference to the record that called it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/tween_slot.h"

namespace engine::tween_detail {

class SlotPool {
  public:
    static constexpr std::uint32_t kBlockBits = 8;
    static constexpr std::uint32_t kBlock = 1u << kBlockBits;

    std::uint32_t size() const { return size_; }
    Slot& operator[](std::uint32_t i) { return blocks_[i >> kBlockBits][i & (kBlock - 1)]; }
    const Slot& operator[](std::uint32_t i) const {
        return blocks_[i >> kBlockBits][i & (kBlock - 1)];
    }
    // Index of a new, default record at the end.
    std::uint32_t grow() {
        if ((size_ & (kBlock - 1)) == 0) blocks_.push_back(std::make_unique<Slot[]>(kBlock));
        return size_++;
    }
    void clear() {
        blocks_.clear();
        size_ = 0;
    }

  private:
    std::vector<std::unique_ptr<Slot[]>> blocks_;
    std::uint32_t size_ = 0;
};

}  // namespace engine::tween_detail
