#pragma once
// Turns the loaded scene into a RenderList: the main camera's view, every sprite, text mesh
// and particle in draw order, then the UI canvases.

#include "engine/render/render_list.h"

namespace engine {

class Engine;

void build_render_list(Engine& engine, RenderList& list, int screen_w, int screen_h);

}  // namespace engine
