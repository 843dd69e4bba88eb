// SineOgg: encodes a sine tone as Ogg Vorbis for tests, with the Debian vorbis encoder.
#pragma once

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

namespace rg::testing {

// Returns the whole file in memory as one mono channel, or an empty string if the encoder refuses
// the settings. Samples go in by chunks, and finished packets are packed into pages as they
// appear.
inline std::string sineOgg(double seconds, int rate = 22050) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, 0.1f) != 0) return {};
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string out;
    ogg_page page;
    // Without flush, only pages that libogg considers full enough come out; with it, whatever is
    // waiting is written as well.
    auto writePages = [&](bool flush) {
        while ((flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) != 0) {
            out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
            out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
        }
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Vorbis needs its three header packets first and in this order, and the flush makes the audio
    // begin on a fresh page.
    writePages(true);

    ogg_packet packet;
    // One chunk may complete no block or several, so this loops until the encoder wants more
    // input. Packets come from the bitrate stage, which is why the analysis call gets a null
    // packet.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                writePages(false);
            }
        }
    };
    const long frames = std::lround(seconds * rate);
    constexpr long kChunk = 1024;
    // For 1.5 s at 22050 Hz there are 33075 frames: 32 full chunks and a last one of 307. Using
    // done + i keeps the wave unbroken across chunks.
    for (long done = 0; done < frames; done += kChunk) {
        const long count = std::min(kChunk, frames - done);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (long i = 0; i < count; ++i) {
            buffer[0][i] =
                0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * (done + i) / rate));
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
    // The end mark releases the blocks still held back, and the flush after it writes the last,
    // partly filled page.
    drain();
    writePages(true);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    // The info goes last because the encoder state refers to it.
    vorbis_info_clear(&info);
    return out;
}

}  // namespace rg::testing
