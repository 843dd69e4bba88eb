// FontLibrary: the game's two faces (DejaVu Sans and Sans Bold) opened on demand at each pixel size.
// Their files ship with the game's data, fonts/DejaVuSans.ttf and fonts/DejaVuSans-Bold.ttf, and
// are read through the content source only: a system copy is never looked for, so a package that
// lacks them shows it at once on every machine rather than only on a device.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Font.h"

namespace rg {

class FontLibrary {
  public:
    static constexpr const char* kRegular = "fonts/DejaVuSans.ttf";
    static constexpr const char* kBold = "fonts/DejaVuSans-Bold.ttf";

    // The face at a pixel size (clamped to 4..400), or null when its file cannot be read or opened
    // (logged once per face). `id` receives a number unique to that face and size. Each file is
    // read once, on first use, and its sizes share the bytes.
    const Font* font(bool bold, int pixelSize, int* id = nullptr);

  private:
    struct Entry {
        std::unique_ptr<Font> font;
        int id = 0;
    };
    std::map<std::pair<bool, int>, Entry> fonts_;
    std::shared_ptr<const std::string> files_[2];
    bool failed_[2] = {false, false};
    int nextId_ = 0;
};

}  // namespace rg
