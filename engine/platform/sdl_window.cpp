/*
 * Owns the SDL window and renderer and turns SDL's event queue into WindowEvents calls. The
 * constructor builds window, then renderer, and stops at the first failure with SDL's text in
 * error_ and renderer_ null, which is what ok() tests. Each frame, pump drains the queue through
 * translate, and present shows what was drawn. width_ and height_ hold renderer pixels, refreshed
 * on a size change, and pointer positions are scaled to them.
 */
#include "engine/platform/sdl_window.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {

SdlWindow::SdlWindow(const std::string& title, int width, int height)
    : width_(width), height_(height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = SDL_GetError();
        return;
    }
    // Touch arrives as touch events; keep SDL from also sending synthetic mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Makes Android deliver the back button as a key event, which key_name maps to Escape, instead
    // of letting it close the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = SDL_GetError();
        return;
    }
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Software rendering is the fallback where no accelerated renderer with vsync can be made.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = SDL_GetError();
        return;
    }
    // Replaces the requested size with real pixels: an 800-wide window on a double-density screen
    // gives 1600.
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string SdlWindow::key_name(int k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return "Escape";
        case SDLK_LEFT:
            return "Left";
        case SDLK_RIGHT:
            return "Right";
        case SDLK_UP:
            return "Up";
        case SDLK_DOWN:
            return "Down";
        case SDLK_SPACE:
            return "Space";
        case SDLK_RETURN:
            return "Return";
        default:
            break;
    }
    // SDL's letter codes are consecutive lowercase ASCII, so SDLK_c is 2 past SDLK_a and gives
    // "C". Keys not covered here return an empty name, which translate drops.
    if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('A' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
    return "";
}

void SdlWindow::translate(const SDL_Event& e, const WindowEvents& ev) {
    // Window coordinates may differ from renderer pixels on high-density screens.
    int ww = width_, wh = height_;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    // Pixels per window unit, such as 1600 / 800 = 2. Without a window the sizes stay equal and
    // the scale is 1; the check also avoids dividing by zero.
    float sx = ww > 0 ? static_cast<float>(width_) / ww : 1.0f;
    float sy = wh > 0 ? static_cast<float>(height_) / wh : 1.0f;
    // SDL counts y down from the top, the game up from the bottom. With a 600-high window and 1200
    // pixels, y = 100 becomes 1200 - 200 = 1000.
    auto from_window = [&](int x, int y) {
        return Vec2{static_cast<float>(x) * sx,
                    static_cast<float>(height_) - static_cast<float>(y) * sy};
    };
    // SDL gives touches as fractions of the window, so they need no density scale: y = 0.25 at
    // 1200 pixels becomes 900.
    auto from_touch = [&](float x, float y) {
        return Vec2{x * static_cast<float>(width_), static_cast<float>(height_) * (1.0f - y)};
    };
    switch (e.type) {
        case SDL_QUIT:
            if (ev.quit) ev.quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The mouse reports as finger 0. Events SDL synthesises from touch are skipped, or one
            // tap would press twice.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                mouse_down_ = true;
                if (ev.pointer_down) ev.pointer_down(0, from_window(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && ev.pointer_move)
                ev.pointer_move(0, from_window(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press seen here, so pointer_up is not sent for a press
            // that began elsewhere.
            if (e.button.button == SDL_BUTTON_LEFT && mouse_down_ &&
                e.button.which != SDL_TOUCH_MOUSEID) {
                mouse_down_ = false;
                if (ev.pointer_up) ev.pointer_up(0, from_window(e.button.x, e.button.y));
            }
            break;
        case SDL_FINGERDOWN:
            if (ev.pointer_down)
                ev.pointer_down(static_cast<int>(e.tfinger.fingerId),
                                from_touch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (ev.pointer_move)
                ev.pointer_move(static_cast<int>(e.tfinger.fingerId),
                                from_touch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (ev.pointer_up)
                ev.pointer_up(static_cast<int>(e.tfinger.fingerId),
                              from_touch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key reports down once, not at every auto-repeat.
            if (e.key.repeat) break;
            std::string name = key_name(e.key.keysym.sym);
            if (!name.empty() && ev.key) ev.key(name, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            // Sizes are refreshed before resized is called, so the handler and later pointer
            // events use the new pixels.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                if (renderer_) SDL_GetRendererOutputSize(renderer_, &width_, &height_);
                if (ev.resized) ev.resized(width_, height_);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                if (ev.paused) ev.paused(true);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                if (ev.paused) ev.paused(false);
            }
            break;
        // Mobile systems report backgrounding separately from focus, so paused may get the same
        // value twice in a row.
        case SDL_APP_WILLENTERBACKGROUND:
            if (ev.paused) ev.paused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (ev.paused) ev.paused(false);
            break;
        default:
            break;
    }
}

void SdlWindow::pump(const WindowEvents& events) {
    SDL_Event e;
    // Handlers run inside this loop, on the calling thread; it returns once the queue is empty,
    // without waiting for new events.
    while (SDL_PollEvent(&e))
        translate(e, events);
}

void SdlWindow::present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

}  // namespace engine
