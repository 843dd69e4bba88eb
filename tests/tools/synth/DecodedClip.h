// DecodedClip: a shipped sound file read back into samples, as the game's decoders would: 16-bit
// PCM WAV by its chunks, Ogg Vorbis through vorbisfile.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "tools/synth/Sound.h"

namespace rg::testing {

// Reads from the highest byte down, so 44 AC 00 00 becomes 0xAC44, or 44100. The unsigned cast
// stops bytes from 0x80 up from sign-extending into the rest. The caller keeps at + count within
// the string.
inline std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Our WAV files only: 16-bit PCM at the tool's rate. Nullopt for anything else.
inline std::optional<synth::Sound> decodeWav(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    int channels = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk that claims more bytes than remain rejects the whole file.
        if (body + size > bytes.size()) return std::nullopt;
        if (id == "fmt ") {
            if (littleEndian(bytes, body, 2) != 1 || littleEndian(bytes, body + 4, 4) != synth::kSampleRate ||
                littleEndian(bytes, body + 14, 2) != 16)
                return std::nullopt;
            channels = static_cast<int>(littleEndian(bytes, body + 2, 2));
        } else if (id == "data" && channels > 0) {
            // Channels stay 0 until "fmt " has been read, so a data chunk ahead of it is passed
            // over. Eight bytes of stereo make 8 / 2 / 2 = 2 frames.
            synth::Sound sound =
                synth::Sound::ofFrames(size / 2 / static_cast<std::size_t>(channels), channels);
            for (std::size_t i = 0; i < sound.samples.size(); ++i) {
                // Narrowing to 16 bits brings the sign back: 0xFFFF reads as 65535 and becomes -1.
                const auto value = static_cast<std::int16_t>(littleEndian(bytes, body + 2 * i, 2));
                sound.samples[i] = static_cast<float>(value) / 32767.f;
            }
            return sound;
        }
        // RIFF pads odd chunks to an even length: a 5-byte body moves the walk on by 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

inline std::optional<synth::Sound> decodeOgg(const std::string& bytes) {
    struct Reader {
        const std::string* bytes;
        std::size_t at = 0;
    } reader{&bytes};
    // With no seek callback vorbisfile reads strictly forward, and with no close callback the
    // string stays the caller's.
    const ov_callbacks callbacks{
        [](void* out, std::size_t size, std::size_t count, void* source) -> std::size_t {
            auto* r = static_cast<Reader*>(source);
            // Copies whole items only; at the end of the string this gives 0, which vorbisfile
            // takes as end of file.
            const std::size_t items = size ? std::min(count, (r->bytes->size() - r->at) / size) : 0;
            std::memcpy(out, r->bytes->data() + r->at, items * size);
            r->at += items * size;
            return items;
        },
        nullptr, nullptr, nullptr};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return std::nullopt;
    const vorbis_info* info = ov_info(&file, -1);
    synth::Sound sound;
    sound.channels = info->channels;
    // From here on the decoder is open, so each way out has to pass through ov_clear.
    if (info->rate != synth::kSampleRate) {
        ov_clear(&file);
        return std::nullopt;
    }
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames <= 0) break;
        // Vorbisfile hands back one array per channel; the samples are stored interleaved, frame
        // by frame.
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < sound.channels; ++c) sound.samples.push_back(pcm[c][i]);
        }
    }
    ov_clear(&file);
    return sound;
}

inline std::optional<synth::Sound> decodeClip(const std::string& bytes) {
    // Chosen by Ogg's page marker, not by file name. Empty input goes to decodeWav, whose 12-byte
    // minimum turns it into nullopt.
    return bytes.starts_with("OggS") ? decodeOgg(bytes) : decodeWav(bytes);
}

}  // namespace rg::testing
