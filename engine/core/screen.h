#pragma once
// The size of the game's screen in pixels (the window, or the headless surface).

namespace engine {

class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float aspect() { return height_ > 0 ? static_cast<float>(width_) / height_ : 1.0f; }
    static void set_size(int w, int h) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
    }

  private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
};

}  // namespace engine
