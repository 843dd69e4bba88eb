/*
 * Turns WAV or Ogg Vorbis bytes into a clip that holds the encoded bytes plus the measured length,
 * rate and channel count. load() registers the resource loader if there is none yet; the loader
 * reads the file and passes its bytes to fromBytes(), which picks a decoder by how the bytes
 * begin. The decoders only check and measure, and no decoded samples are kept.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace rg {
namespace {

struct Decoded {
    float length = 0.f;
    int frequency = 0;
    int channels = 0;
};

void setError(std::string& error, std::string text) {
    error = std::move(text);
}

// SDL reads every WAV encoding it knows (PCM, float, ADPCM) and checks the file while doing so.
std::optional<Decoded> decodeWav(const std::string& bytes, std::string& error) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    // The 1 tells SDL to close the stream itself, whether loading succeeds or not.
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &spec, &samples, &size)) {
        setError(error, std::string("not a readable WAV file: ") + SDL_GetError());
        return std::nullopt;
    }
    SDL_FreeWAV(samples);
    // A frame is one sample for each channel: 16-bit stereo takes 16 / 8 * 2 = 4 bytes, so 176400
    // bytes at 44100 Hz are 44100 frames, or 1 s.
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (spec.freq <= 0 || frameBytes <= 0) {
        setError(error, "WAV file without a sample rate or channels");
        return std::nullopt;
    }
    return Decoded{static_cast<float>(size / frameBytes) / static_cast<float>(spec.freq), spec.freq,
                   spec.channels};
}

// Vorbisfile reads through these callbacks straight from the bytes in memory.
struct MemoryStream {
    const std::string* bytes;
    size_t position = 0;
};

// Follows fread: it copies whole items only and returns how many, 0 at the end. With 100 bytes
// left, a request for 4096 items of size 1 returns 100. position never passes the end, which keeps
// the unsigned subtraction from wrapping.
size_t readMemory(void* out, size_t size, size_t count, void* source) {
    auto* stream = static_cast<MemoryStream*>(source);
    if (size == 0) return 0;
    const size_t items = std::min(count, (stream->bytes->size() - stream->position) / size);
    std::memcpy(out, stream->bytes->data() + stream->position, items * size);
    stream->position += items * size;
    return items;
}

// Refuses targets outside the data and leaves position unchanged then, which upholds the bound
// readMemory() relies on. The end itself is allowed, since Vorbisfile seeks there to find the
// length.
int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* stream = static_cast<MemoryStream*>(source);
    const auto size = static_cast<ogg_int64_t>(stream->bytes->size());
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(stream->position)
                                            : size;
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > size) return -1;
    stream->position = static_cast<size_t>(target);
    return 0;
}

long tellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryStream*>(source)->position);
}

std::optional<Decoded> decodeOgg(const std::string& bytes, std::string& error) {
    MemoryStream stream{&bytes};
    OggVorbis_File file;
    // There is no close callback because the bytes belong to the caller.
    const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    // Vorbisfile cleans up after a failed open by itself, so ov_clear() is due only past this
    // point.
    if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) {
        setError(error, "not a readable Ogg Vorbis file");
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(&file, -1);
    // -1 asks for the frames of the whole file, and a negative answer means failure. 88200 frames
    // at 44100 Hz give 2 s.
    const ogg_int64_t frames = ov_pcm_total(&file, -1);
    std::optional<Decoded> decoded;
    if (info && info->rate > 0 && frames >= 0) {
        decoded = Decoded{static_cast<float>(static_cast<double>(frames) / static_cast<double>(info->rate)),
                          static_cast<int>(info->rate), info->channels};
    } else {
        setError(error, "Ogg Vorbis file without a length");
    }
    ov_clear(&file);
    return decoded;
}

bool looksLikeOgg(const std::string& bytes) {
    return bytes.starts_with("OggS");
}

}  // namespace

std::optional<AudioClip> AudioClip::fromBytes(std::string path, std::string bytes, std::string& error) {
    const Format format = looksLikeOgg(bytes) ? Format::Ogg : Format::Wav;
    const std::optional<Decoded> decoded =
        format == Format::Ogg ? decodeOgg(bytes, error) : decodeWav(bytes, error);
    if (!decoded) return std::nullopt;
    AudioClip clip;
    clip.path_ = std::move(path);
    // Moved only after decoding, because the decoders read from this same string.
    clip.encoded_ = std::move(bytes);
    clip.format_ = format;
    clip.length_ = decoded->length;
    clip.frequency_ = decoded->frequency;
    clip.channels_ = decoded->channels;
    return clip;
}

void AudioClip::registerLoader() {
    Resources::registerLoader<AudioClip>([](std::string_view path) -> std::shared_ptr<AudioClip> {
        std::optional<Resources::File> file = Resources::readFile(path, {".wav", ".ogg"});
        if (!file) return nullptr;
        std::string error;
        std::optional<AudioClip> clip = fromBytes(std::string(path), std::move(file->bytes), error);
        // Only the bytes were moved out of file, so its location can still be logged.
        if (!clip) {
            log::warn("AudioClip: {}: {}", file->location, error);
            return nullptr;
        }
        return std::make_shared<AudioClip>(std::move(*clip));
    });
}

std::shared_ptr<AudioClip> AudioClip::load(std::string_view path) {
    if (!Resources::hasLoader<AudioClip>()) registerLoader();
    return Resources::load<AudioClip>(path);
}

}  // namespace rg
