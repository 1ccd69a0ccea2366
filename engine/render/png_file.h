#pragma once
// Writes screenshots as PNG files quickly: a game frame is mostly flat colour and gradients,
// which a light deflate pass packs well enough in a tenth of the time the strongest setting
// takes.

#include <cstdint>
#include <string>

namespace engine {

// Writes w x h opaque pixels given as 0xAARRGGBB words (alpha ignored), row after row, `pitch`
// bytes apart. Creates the file's folder; false, with a warning line, when it cannot write.
bool write_opaque_png(const std::string& path, const std::uint32_t* pixels, int w, int h,
                      int pitch);

}  // namespace engine
