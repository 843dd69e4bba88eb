// Texture: a picture an Image shows — RGBA, 8 bits a channel, the top row first. It starts empty
// and is filled once its pixels exist: by the renderer, which draws a stage of the scene offscreen
// into it (StagePicture.h), or by hand. An Image whose texture is not filled draws its plain colour,
// so a run that draws nothing (--no-render) shows the colour and loses nothing else.
//
// The pixels stay on this side of the renderer: a GPU copy is made from them on first sight and
// again when they change (version()), so a lost graphics context costs a re-upload, not the picture.
#pragma once

#include <cstdint>
#include <vector>

namespace rg {

class Texture {
  public:
    Texture(int width, int height);  // sizes below 1 are raised to 1

    int width() const { return width_; }
    int height() const { return height_; }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

    // Whether pixels were given; until then images showing the texture draw their plain colour.
    bool ready() const { return !pixels_.empty(); }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Replaces the picture: width * height * 4 bytes; any other length is refused (false).
    bool setPixels(std::vector<std::uint8_t> rgba);
    // Grows by one with each setPixels.
    std::uint32_t version() const { return version_; }

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint32_t version_ = 0;
};

}  // namespace rg
