// FontLibrary: the game's two faces (DejaVu Sans and Sans Bold) opened on demand at each pixel size.
#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/render/Font.h"

namespace rg {

class FontLibrary {
  public:
    // Where the faces are looked for: DejaVuSans.ttf and DejaVuSans-Bold.ttf in `folder`.
    explicit FontLibrary(std::filesystem::path folder = "/usr/share/fonts/truetype/dejavu");

    // The face at a pixel size (clamped to 4..400), or null when its file cannot be opened
    // (logged once per face). `id` receives a number unique to that face and size.
    const Font* font(bool bold, int pixelSize, int* id = nullptr);

  private:
    struct Entry {
        std::unique_ptr<Font> font;
        int id = 0;
    };
    std::filesystem::path folder_;
    std::map<std::pair<bool, int>, Entry> fonts_;
    bool failed_[2] = {false, false};
    int nextId_ = 0;
};

}  // namespace rg
