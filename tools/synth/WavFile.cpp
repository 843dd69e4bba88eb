/*
 * Writes a Sound as a 44-byte RIFF/WAVE header followed by its 16-bit samples, all in one string.
 * Numbers go out byte by byte, lowest first, so the machine's own byte order does not matter.
 */
#include "tools/synth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rg::synth {
namespace {

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string encodeWav(const Sound& sound) {
    const auto channels = static_cast<std::uint32_t>(sound.channels);
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44.
    putLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);  // the format chunk's size
    putLittleEndian(out, 1, 2);   // integer PCM
    putLittleEndian(out, channels, 2);
    putLittleEndian(out, kSampleRate, 4);
    putLittleEndian(out, kSampleRate * channels * 2, 4);  // bytes per second
    putLittleEndian(out, channels * 2, 2);                // bytes per frame
    putLittleEndian(out, 16, 2);
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    for (float sample : sound.samples) {
        const long value = std::lround(std::clamp(sample, -1.f, 1.f) * 32767.f);
        // Going through int16_t keeps the two's complement bits: -1.0 becomes -32767, stored as 01
        // 80.
        putLittleEndian(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)), 2);
    }
    return out;
}

}  // namespace rg::synth
