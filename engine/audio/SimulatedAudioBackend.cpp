/*
 * Imitates playback with records alone: start() appends one, and advance() moves the clock and
 * ends the non-looping ones whose length has run out. A voice counts as playing until advance() or
 * stop() marks its record. Finished records stay for later questions until clearHistory() drops
 * them. Lookup by id is a binary search, so the records must stay in ascending id order.
 */
#include "engine/audio/SimulatedAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace rg {

VoiceId SimulatedAudioBackend::start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    Record record;
    record.id = newVoiceId();
    record.clipPath = clip->path();
    record.clipLength = clip->length();
    record.volume = volume;
    record.loop = loop;
    record.startedAt = clock_;
    history_.push_back(std::move(record));
    return history_.back().id;
}

void SimulatedAudioBackend::stop(VoiceId voice) {
    Record* record = findMutable(voice);
    // A voice that has already finished keeps its first end time and reason.
    if (!record || record->end != End::StillPlaying) return;
    record->end = End::Stopped;
    record->endedAt = clock_;
}

void SimulatedAudioBackend::setVolume(VoiceId voice, float volume) {
    if (Record* record = findMutable(voice)) record->volume = volume;
}

bool SimulatedAudioBackend::isPlaying(VoiceId voice) const {
    const Record* record = find(voice);
    return record && record->end == End::StillPlaying;
}

float SimulatedAudioBackend::time(VoiceId voice) const {
    const Record* record = find(voice);
    if (!record || record->end != End::StillPlaying) return 0.f;
    const double played = clock_ - record->startedAt;
    // A 2 s loop that has run for 5 s reads 1 s. The length check avoids fmod by zero, which gives
    // NaN.
    if (record->loop && record->clipLength > 0.f)
        return static_cast<float>(std::fmod(played, record->clipLength));
    return static_cast<float>(played);
}

void SimulatedAudioBackend::advance(float seconds) {
    if (paused_ || seconds <= 0.f) return;
    clock_ += seconds;
    for (Record& record : history_) {
        // Loops never run out; only stop() ends them.
        if (record.end != End::StillPlaying || record.loop) continue;
        // The end time is where the clip ran out, not the frame that noticed it.
        const double endsAt = record.startedAt + record.clipLength;
        // A 1.5 s clip started at 2.0 gets 3.5 as its end, even if the clock steps from 3.4 to
        // 4.0.
        if (endsAt <= clock_) {
            record.end = End::Ended;
            record.endedAt = endsAt;
        }
    }
}

std::vector<SimulatedAudioBackend::Record> SimulatedAudioBackend::playing() const {
    std::vector<Record> result;
    std::copy_if(history_.begin(), history_.end(), std::back_inserter(result),
                 [](const Record& record) { return record.end == End::StillPlaying; });
    return result;
}

bool SimulatedAudioBackend::isPlayingClip(std::string_view clipPath) const {
    return std::any_of(history_.begin(), history_.end(), [&](const Record& record) {
        return record.end == End::StillPlaying && record.clipPath == clipPath;
    });
}

int SimulatedAudioBackend::startCount(std::string_view clipPath) const {
    return static_cast<int>(std::count_if(history_.begin(), history_.end(),
                                          [&](const Record& record) { return record.clipPath == clipPath; }));
}

const SimulatedAudioBackend::Record* SimulatedAudioBackend::find(VoiceId voice) const {
    // Records stay in id order: ids only grow and clearing keeps the order of what remains.
    auto it = std::lower_bound(history_.begin(), history_.end(), voice,
                               [](const Record& record, VoiceId id) { return record.id < id; });
    // lower_bound gives the first id not below the one asked for, so a cleared voice would land on
    // a later record without the equality test.
    return it != history_.end() && it->id == voice ? &*it : nullptr;
}

SimulatedAudioBackend::Record* SimulatedAudioBackend::findMutable(VoiceId voice) {
    // Casting const away is allowed because this method runs on a non-const object.
    return const_cast<Record*>(std::as_const(*this).find(voice));
}

void SimulatedAudioBackend::clearHistory() {
    // startCount() counts records, so voices dropped here no longer add to it.
    std::erase_if(history_, [](const Record& record) { return record.end != End::StillPlaying; });
}

}  // namespace rg
