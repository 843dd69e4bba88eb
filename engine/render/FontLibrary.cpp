/*
 * Opens each face and size on first request and hands back the same font afterwards.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>

#include "engine/core/ContentSource.h"
#include "engine/core/Log.h"

namespace rg {

const Font* FontLibrary::font(bool bold, int pixelSize, int* id) {
    // Clamped before the key is made, so sizes 2 and 4 share one entry.
    pixelSize = std::clamp(pixelSize, 4, 400);
    const auto key = std::make_pair(bold, pixelSize);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        // Failure is kept per face, not per size: sizes opened earlier are still found above, but
        // no new one is tried or logged.
        if (failed_[bold]) return nullptr;
        const std::string name = bold ? kBold : kRegular;
        std::string error;
        if (!files_[bold]) {
            if (auto bytes = ContentSource::read(name, error))
                files_[bold] = std::make_shared<const std::string>(std::move(*bytes));
        }
        auto font = files_[bold] ? Font::open(files_[bold], ContentSource::location(name), pixelSize, error) : nullptr;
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
