// LoadingPictures: the loading screen's two pictures of the valley, by day and by night, drawn
// offscreen once per run and kept by the engine for every loading screen after (StagePicture.h).
#pragma once

#include <memory>

namespace rg {

class Texture;

struct LoadingPictures {
    std::shared_ptr<Texture> day;
    std::shared_ptr<Texture> night;
};

// The current engine's pictures. The first call builds their two stages in the scene being built
// (the valley twice, out of the frame: "Loading Pictures/Day" and "Loading Pictures/Night") and
// asks for both pictures, sized to the screen's shape, at most 1600 pixels wide; they are drawn
// before the next frame, so an image showing them can be made at once.
const LoadingPictures& loadingPictures();

}  // namespace rg
