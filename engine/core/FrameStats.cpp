/*
 * Turns clock laps into per-phase times, then folds each finished frame into a histogram and three
 * worst-frame records. With the clock, the order is beginFrame, a lap after each phase, then
 * endFrame; markLoad must fall between the first and last of these, since both clear the flag.
 * Percentiles and the report read only the folded totals, so a frame still open does not show in
 * them.
 */
#include "engine/core/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include <fmt/format.h>
#include <sys/resource.h>

namespace rg {

namespace {

// Indexed by phase number, so the order must follow FramePhase, with the present last.
constexpr std::array<std::string_view, FrameStats::kPhaseCount> kPhaseNames = {
    "Input",     "UiRouting", "ScriptedInput", "Start",  "FixedStep",   "Update",    "Routines", "LateUpdate",
    "Animation", "Tweens",    "Audio",         "Render", "Destruction", "SceneLoad", "Present"};
static_assert(kPhaseNames.size() == kFramePhaseCount + 1);

constexpr double kBinGrowth = 1.01;
constexpr double kFirstBinTopMs = 0.001;

// The most the process has held in memory at once, in kilobytes (Linux and Android count it so).
long peakResidentKilobytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return usage.ru_maxrss;
}

}  // namespace

std::string_view FrameStats::phaseName(std::size_t phase) {
    return phase < kPhaseNames.size() ? kPhaseNames[phase] : std::string_view("?");
}

// Bin 0 takes times up to 0.001 ms, and each later bin ends 1 % above the one before. For 16 ms,
// ln(16000) / ln(1.01) is about 972.9, so it lands in bin 973, whose top is about 16.02 ms. Longer
// times than the table covers share the last bin.
std::size_t FrameStats::binOf(double milliseconds) {
    // Written as a negated test so that a NaN also goes to bin 0 and never reaches the cast.
    if (!(milliseconds > kFirstBinTopMs)) return 0;
    const double steps = std::ceil(std::log(milliseconds / kFirstBinTopMs) / std::log(kBinGrowth));
    return std::min(static_cast<std::size_t>(steps), kBins - 1);
}

double FrameStats::binTop(std::size_t bin) {
    return kFirstBinTopMs * std::pow(kBinGrowth, static_cast<double>(bin));
}

void FrameStats::beginFrame() {
    phases_.fill(0.0);
    loads_ = false;
    lapStart_ = std::chrono::steady_clock::now();
}

void FrameStats::lap(std::size_t phase) {
    const auto now = std::chrono::steady_clock::now();
    addPhaseTime(phase, std::chrono::duration<double, std::milli>(now - lapStart_).count());
    // The same clock reading ends this lap and starts the next, so no time is lost between phases.
    lapStart_ = now;
}

// Times add up, so a phase may be lapped several times in a frame; an unknown phase number is
// ignored.
void FrameStats::addPhaseTime(std::size_t phase, double milliseconds) {
    if (phase < kPhaseCount) phases_[phase] += milliseconds;
}

void FrameStats::endFrame() {
    double total = 0.0;
    for (double ms : phases_) total += ms;
    ++frames_;
    ++bins_[binOf(total)];
    // The first frame is taken even at 0 ms, and a tie keeps the earlier frame. The count was
    // raised above, so numbering starts at 1.
    const auto beats = [&](Worst& w) {
        if (w.frame != 0 && total <= w.milliseconds) return false;
        w = Worst{total, frames_};
        return true;
    };
    if (beats(worst_)) worstPhases_ = phases_;
    if (loads_) {
        ++loadFrames_;
        beats(worstLoad_);
    } else {
        beats(worstOutsideLoads_);
    }
    // Clearing here as well lets frames added by hand follow one another without beginFrame.
    phases_.fill(0.0);
    loads_ = false;
}

double FrameStats::percentileMilliseconds(double fraction) const {
    if (frames_ == 0) return 0.0;
    // The frame at that rank, counted from the fastest (the nearest-rank rule).
    const auto rank = static_cast<std::uint64_t>(
        std::max(1.0, std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(frames_))));
    std::uint64_t seen = 0;
    for (std::size_t bin = 0; bin < kBins; ++bin) {
        seen += bins_[bin];
        // A bin's top can lie above every time in it, so the exact worst time caps the answer: a
        // single 16 ms frame gives 16, not 16.02.
        if (seen >= rank) return std::min(binTop(bin), worst_.milliseconds);
    }
    return worst_.milliseconds;
}

void FrameStats::report(std::ostream& out) const {
    out << fmt::format("stats: frames={} median_ms={:.3f} p99_ms={:.3f} worst_ms={:.3f} worst_frame={}\n",
                       frames_, percentileMilliseconds(0.5), percentileMilliseconds(0.99),
                       worst_.milliseconds, worst_.frame);
    out << fmt::format("stats: worst_outside_loads_ms={:.3f} frame={}\n", worstOutsideLoads_.milliseconds,
                       worstOutsideLoads_.frame);
    out << fmt::format("stats: worst_load_ms={:.3f} frame={} load_frames={}\n", worstLoad_.milliseconds,
                       worstLoad_.frame, loadFrames_);
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
        out << fmt::format("stats: worst_frame_phase={} ms={:.3f}\n", phaseName(phase), worstPhases_[phase]);
    }
    out << fmt::format("stats: peak_resident_kb={}\n", peakResidentKilobytes());
}

}  // namespace rg
