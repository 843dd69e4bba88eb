/*
 * Plays each voice as a decoded chunk on an SDL_mixer channel. start() finds or decodes the chunk,
 * takes a free channel, and records the voice in channels_ at that channel's index. Later calls
 * search this table by id and check that the channel is still playing, so the id of a finished
 * sound matches nothing. Playback positions come from clock_, which moves only through advance(),
 * not from the mixer.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace rg {
namespace {

constexpr int kInitialChannels = 32;
// Past this many sounds at once a new one is dropped rather than growing the mixer further.
constexpr int kMaxChannels = 256;

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(std::string& error) {
    auto fail = [&](std::string what) -> std::unique_ptr<MixerAudioBackend> {
        error = what + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("no audio subsystem");
    // WAV needs no decoder library; Ogg does, and a missing one only costs the Ogg clips.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        log::warn("SDL_mixer: no Ogg Vorbis decoder: {}", Mix_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The message is built before the shutdown calls, which could change what SDL_GetError()
        // returns.
        auto result = fail("no sound device");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return result;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    // Sized by the count the mixer returns, so that a channel number can index the table.
    backend->channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)));
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Order matters: channels stop before their chunks are freed, and chunks are freed before the
    // mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [clip, cached] : chunks_) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::chunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
    const std::string& bytes = clip->encoded();
    // The final 1 hands the RWops to the mixer, which frees it.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
        log::warn("SDL_mixer: cannot decode \"{}\": {}", clip->path(), Mix_GetError());
        return nullptr;
    }
    // Holding the clip also keeps its address from being reused by another clip, which would then
    // find the wrong chunk under this key.
    chunks_.emplace(clip.get(), CachedChunk{clip, chunk});
    return chunk;
}

int MixerAudioBackend::playOnFreeChannel(Mix_Chunk* chunk, bool loop) {
    // SDL_mixer counts extra passes: -1 repeats without end, 0 plays once.
    const int loops = loop ? -1 : 0;
    int channel = Mix_PlayChannel(-1, chunk, loops);
    // The pool doubles when no channel is free: 32, 64, 128, then 256. At the cap the negative
    // channel goes back to start(), which drops the sound.
    if (channel < 0 && static_cast<int>(channels_.size()) < kMaxChannels) {
        const int count =
            Mix_AllocateChannels(static_cast<int>(std::min(channels_.size() * 2, size_t{kMaxChannels})));
        channels_.resize(static_cast<size_t>(count));
        channel = Mix_PlayChannel(-1, chunk, loops);
    }
    return channel;
}

VoiceId MixerAudioBackend::start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return 0;
    const int channel = playOnFreeChannel(chunk, loop);
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) {
        log::warn("SDL_mixer: no free channel for \"{}\"", clip->path());
        return 0;
    }
    // Overwrites whatever voice last used this channel, so that older id is no longer found.
    channels_[static_cast<size_t>(channel)] = Voice{newVoiceId(), volume, clip->length(), loop, clock_};
    applyVolume(channel);
    // The pause in setPaused() reached only the sounds active then, so one started during a pause
    // is held here.
    if (paused_) Mix_Pause(channel);
    return channels_[static_cast<size_t>(channel)].id;
}

const MixerAudioBackend::Voice* MixerAudioBackend::voiceOnChannel(VoiceId voice, int* channel) const {
    if (voice == 0) return nullptr;
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].id != voice) continue;
        // Mix_Playing() also counts paused channels, so a paused voice still exists for stop(),
        // setVolume() and time().
        if (!Mix_Playing(static_cast<int>(i))) return nullptr;
        if (channel) *channel = static_cast<int>(i);
        return &channels_[i];
    }
    return nullptr;
}

void MixerAudioBackend::stop(VoiceId voice) {
    int channel = -1;
    if (voiceOnChannel(voice, &channel)) Mix_HaltChannel(channel);
}

void MixerAudioBackend::setVolume(VoiceId voice, float volume) {
    int channel = -1;
    if (!voiceOnChannel(voice, &channel)) return;
    channels_[static_cast<size_t>(channel)].volume = volume;
    applyVolume(channel);
}

bool MixerAudioBackend::isPlaying(VoiceId voice) const {
    return voiceOnChannel(voice) != nullptr;
}

float MixerAudioBackend::time(VoiceId voice) const {
    const Voice* playing = voiceOnChannel(voice);
    if (!playing) return 0.f;
    const double played = clock_ - playing->startedAt;
    // A 2 s loop that has run for 5 s reads 1 s.
    if (playing->loop && playing->length > 0.f) return static_cast<float>(std::fmod(played, playing->length));
    return static_cast<float>(std::min(played, static_cast<double>(playing->length)));
}

void MixerAudioBackend::applyVolume(int channel) {
    // The voice's own volume is stored without the master, so applying a new master never
    // compounds. Voice 0.5 under master 0.5 gives 0.25, which is 32 of the mixer's 128.
    const float volume = std::clamp(channels_[static_cast<size_t>(channel)].volume * masterVolume_, 0.f, 1.f);
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void MixerAudioBackend::setMasterVolume(float volume) {
    if (volume == masterVolume_) return;
    masterVolume_ = volume;
    for (size_t i = 0; i < channels_.size(); ++i) applyVolume(static_cast<int>(i));
}

void MixerAudioBackend::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

void MixerAudioBackend::advance(float seconds) {
    // The clock stands still during a pause, so time() holds its value as well.
    if (!paused_ && seconds > 0.f) clock_ += seconds;
}

}  // namespace rg
