// FrameStats: how long the run's frames took, for --stats — the spread of frame times, the worst
// frame with and without a scene load, where the worst frame's time went, and the peak memory.
//
// A frame is timed from the start of Engine::frame to the end of what presents it (the flush of
// an offscreen frame included). A scene load spans two frames, the one whose end builds the scene and
// the next, which starts its components (their start()): both count as load frames. The engine times its
// phases itself once stats are enabled (Engine::enableFrameStats); the frame's owner, the application's loop,
// adds the present and closes the frame.
//
// Nothing is kept per frame: the times go into a fixed histogram of 1 % wide bins from 1 µs to
// minutes, so a run of any length costs the same memory and no frame allocates. The median and
// the 99th percentile are read from it, to within 1 %; the worst frames are kept exactly.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string_view>

#include "engine/core/Engine.h"

namespace rg {

class FrameStats {
  public:
    // The engine's phases (FramePhase order), then the present.
    static constexpr std::size_t kPresent = kFramePhaseCount;
    static constexpr std::size_t kPhaseCount = kFramePhaseCount + 1;
    static std::string_view phaseName(std::size_t phase);  // "Input" ... "SceneLoad", "Present"

    // --- Timing a frame with the clock
    void beginFrame();                  // the frame starts now
    void lap(std::size_t phase);        // the time since the last lap (or the start) went to `phase`
    void markLoad() { loads_ = true; }  // this frame is part of a scene load
    void endFrame();                    // the frame is over: its time is the sum of its laps

    // --- Adding a frame by hand (what endFrame does with the laps; tests use it directly)
    void addPhaseTime(std::size_t phase, double milliseconds);

    // --- Reading
    std::uint64_t frameCount() const { return frames_; }
    double percentileMilliseconds(double fraction) const;  // 0.5: the median; 0 with no frames
    double worstMilliseconds() const { return worst_.milliseconds; }
    double worstOutsideLoadsMilliseconds() const { return worstOutsideLoads_.milliseconds; }
    double worstLoadMilliseconds() const { return worstLoad_.milliseconds; }
    // The worst frame's time in `phase`.
    double worstFramePhaseMilliseconds(std::size_t phase) const { return worstPhases_[phase]; }

    // Lines of `stats: key=value ...`, one per figure, peak resident memory last.
    void report(std::ostream& out) const;

  private:
    struct Worst {
        double milliseconds = 0.0;
        std::uint64_t frame = 0;  // 1 for the first frame timed; 0: none yet
    };
    static constexpr std::size_t kBins = 2400;  // 1.01^2400 µs: about 6 minutes
    static std::size_t binOf(double milliseconds);
    static double binTop(std::size_t bin);  // milliseconds

    std::array<std::uint64_t, kBins> bins_{};
    std::array<double, kPhaseCount> phases_{};  // this frame's, so far
    std::array<double, kPhaseCount> worstPhases_{};
    std::uint64_t frames_ = 0;
    std::uint64_t loadFrames_ = 0;
    Worst worst_, worstOutsideLoads_, worstLoad_;
    bool loads_ = false;
    std::chrono::steady_clock::time_point lapStart_;
};

}  // namespace rg
