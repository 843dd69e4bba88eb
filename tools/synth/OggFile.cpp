/*
 * Turns a sound into an Ogg Vorbis stream in memory, with libvorbis doing the coding and libogg
 * the container. Samples go in chunks to the analysis buffer, come back as blocks, become packets
 * and are gathered into pages whose bytes are appended to the result. The three header packets
 * must go out before the audio, and an end mark must follow it.
 */
#include "tools/synth/OggFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace rg::synth {
namespace {

constexpr int kSerialNumber = 0x52475244;  // fixed, so the bytes depend on the sound alone
constexpr std::size_t kFramesPerBlock = 1024;

// The encoder's state, released whichever way encoding ends.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // Set once dsp, block and stream are initialised; when the settings are refused, only info and
    // comment are there to clear.
    bool started = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    // Clears in the reverse order of setup: dsp keeps a pointer to info, so info goes last.
    ~Encoder() {
        if (started) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

}  // namespace

std::string encodeOgg(const Sound& sound, float quality, std::string_view title) {
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, sound.channels, kSampleRate, quality) != 0) return {};
    const std::string titleTag(title);
    vorbis_comment_add_tag(&e.comment, "TITLE", titleTag.c_str());
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, kSerialNumber);
    e.started = true;

    std::string out;
    ogg_page page;
    // Pageout gives a page only when enough data has gathered, while flush forces out a
    // part-filled one.
    const auto writePages = [&](bool flush) {
        while ((flush ? ogg_stream_flush(&e.stream, &page) : ogg_stream_pageout(&e.stream, &page)) != 0) {
            out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
            out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
        }
    };
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &identification);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    writePages(true);  // the audio starts on a page of its own, as decoders expect

    ogg_packet packet;
    const auto drain = [&] {
        // One chunk of input may complete no block or several, hence the loop.
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
                ogg_stream_packetin(&e.stream, &packet);
                writePages(false);
            }
        }
    };
    const std::size_t frames = sound.frames();
    // 2500 frames go in as 1024, 1024 and 452; an empty sound skips the loop and still gets its
    // headers and end mark.
    for (std::size_t done = 0; done < frames; done += kFramesPerBlock) {
        const std::size_t count = std::min(kFramesPerBlock, frames - done);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(count));
        for (std::size_t i = 0; i < count; ++i) {
            for (int c = 0; c < sound.channels; ++c) buffer[c][i] = sound.at(done + i, c);
        }
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(count));
        drain();
    }
    // Without this the encoder would hold back its last samples, waiting for more input.
    vorbis_analysis_wrote(&e.dsp, 0);  // the end of the stream
    drain();
    writePages(true);
    return out;
}

}  // namespace rg::synth
