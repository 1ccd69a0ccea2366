#pragma once
// The game window: an SDL2 window with a renderer, resizable, letterboxed by the camera.
// Events are translated for the game: mouse and touch become the pointer (screen pixels,
// origin bottom left), Escape and the Android back button become the back key.

#include <functional>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

// Receives what the window reports, already in game terms.
struct WindowEvents {
    std::function<void(int finger, Vec2 screen)> pointer_down;
    std::function<void(int finger, Vec2 screen)> pointer_move;
    std::function<void(int finger, Vec2 screen)> pointer_up;
    // Key names as the game spells them: "Escape", "Left", "Right", "Up", "Down", "Space",
    // "Return", "A".."Z", "0".."9".
    std::function<void(const std::string& key, bool down)> key;
    std::function<void(int width, int height)> resized;
    std::function<void(bool paused)> paused;  // focus lost / regained
    std::function<void()> quit;
};

class SdlWindow {
  public:
    SdlWindow(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Delivers every pending event.
    void pump(const WindowEvents& events);
    // Translates one event (exposed for tests).
    void translate(const SDL_Event& e, const WindowEvents& events);
    void present();

    static std::string key_name(int sdl_keycode);

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
    bool mouse_down_ = false;
    std::string error_;
};

}  // namespace engine
