/*
 * Decides from game time which files the current frame must be written to. The constructor sorts
 * the requested shots by time, then due() moves a cursor through them and keeps a separate next
 * time for the numbered sequence. Neither ever moves back, so due() expects times that do not
 * decrease.
 */
#include "engine/app/FrameCapture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rg {

namespace {
constexpr double kTimeSlack = 1e-9;  // 1/60 steps add up to 1.9999999 where 2 was meant
}

FrameCapture::FrameCapture(const AppOptions& options)
    : shots_(options.screenshots), framesDir_(options.framesDir), every_(std::max(options.frameEvery, 1e-6)) {
    std::stable_sort(shots_.begin(), shots_.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
}

std::vector<std::filesystem::path> FrameCapture::due(double gameTime) {
    std::vector<std::filesystem::path> files;
    for (; nextShot_ < shots_.size() && gameTime + kTimeSlack >= shots_[nextShot_].at; ++nextShot_) {
        files.push_back(shots_[nextShot_].file);
    }
    if (framesDir_ && gameTime + kTimeSlack >= nextFrameTime_) {
        char name[32];
        std::snprintf(name, sizeof name, "frame_%05d.png", nextFrameNumber_++);
        files.push_back(*framesDir_ / name);
        // Jumps to the next multiple of every_ after now, so a slow frame yields one picture, not
        // a backlog: with every_ 0.5 and a frame at 1.3, floor(2.6) + 1 = 3 gives 1.5.
        nextFrameTime_ = (std::floor((gameTime + kTimeSlack) / every_) + 1.0) * every_;
    }
    return files;
}

bool FrameCapture::pending() const {
    return nextShot_ < shots_.size() || framesDir_.has_value();
}

std::vector<AppOptions::Screenshot> FrameCapture::missed() const {
    return {shots_.begin() + static_cast<std::ptrdiff_t>(nextShot_), shots_.end()};
}

}  // namespace rg
