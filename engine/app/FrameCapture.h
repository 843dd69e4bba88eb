// FrameCapture: which frames become pictures — screenshots at given game times and a numbered
// sequence every so many game seconds.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/app/AppOptions.h"

namespace rg {

class FrameCapture {
  public:
    FrameCapture() = default;
    explicit FrameCapture(const AppOptions& options);

    // The files the frame at `gameTime` must be written to: every screenshot whose time has come
    // (the first frame at or past it) and the next sequence picture when one is due. Each file is
    // returned once; a sequence that falls behind the frame rate skips numbers' times, not numbers.
    std::vector<std::filesystem::path> due(double gameTime);

    // Whether anything is still to be taken, and the screenshots that never came due.
    bool pending() const;
    std::vector<AppOptions::Screenshot> missed() const;

  private:
    std::vector<AppOptions::Screenshot> shots_;  // sorted by time
    std::size_t nextShot_ = 0;
    std::optional<std::filesystem::path> framesDir_;
    double every_ = 1.0;
    double nextFrameTime_ = 0.0;
    int nextFrameNumber_ = 0;
};

}  // namespace rg
