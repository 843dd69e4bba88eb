// SineWav: a tiny WAV writer for tests — a sine tone as 16-bit PCM.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace rg::testing {

// Writes the lowest byte first whatever the host's byte order: 8000 (0x1F40) in four bytes becomes
// 40 1F 00 00.
inline void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The bytes of a WAV file holding `seconds` of a sine tone.
inline std::string sineWav(double seconds, int rate = 8000, int channels = 1, double hertz = 440.0) {
    const auto frames = static_cast<std::uint32_t>(std::lround(seconds * rate));
    // Two bytes per sample and channel: 0.25 s at 8000 Hz mono is 2000 frames and 4000 bytes.
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
    std::string out = "RIFF";
    // Counts all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data chunk's header, then the samples.
    putLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, static_cast<std::uint32_t>(channels), 2);
    putLittleEndian(out, static_cast<std::uint32_t>(rate), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(rate * channels * 2), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(channels * 2), 2);
    putLittleEndian(out, 16, 2);
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const double sample = 0.5 * std::sin(2.0 * std::numbers::pi * hertz * frame / rate);
        for (int c = 0; c < channels; ++c) {
            // Every channel gets the same sample, interleaved by frame. Half amplitude peaks at
            // 16383, well inside the 16-bit range.
            putLittleEndian(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767.0)), 2);
        }
    }
    return out;
}

}  // namespace rg::testing
