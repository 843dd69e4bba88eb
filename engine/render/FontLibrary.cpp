/*
 * Opens a font the first time a weight and size are asked for, then returns the cached one.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace rg {

FontLibrary::FontLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

const Font* FontLibrary::font(bool bold, int pixelSize, int* id) {
    // Clamping comes before the key is built, so requests for 2 and 4 share one entry and one id.
    pixelSize = std::clamp(pixelSize, 4, 400);
    const auto key = std::make_pair(bold, pixelSize);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        // One failure stops new sizes of that weight, but cached sizes are found first and still
        // returned.
        if (failed_[bold]) return nullptr;
        std::string error;
        auto font = Font::open(folder_ / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"), pixelSize, error);
        if (!font) {
            failed_[bold] = true;
            log::error("text will not be drawn: {}", error);
            return nullptr;
        }
        it = fonts_.emplace(key, Entry{std::move(font), nextId_++}).first;
    }
    if (id != nullptr) *id = it->second.id;
    return it->second.font.get();
}

}  // namespace rg
