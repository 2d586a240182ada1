/*
 * Encodes a whole buffer of interleaved floats as Vorbis and writes it out in Ogg pages. Write
 * sets up an Encoder, puts the header packets on disk, then feeds the sound in chunks and has
 * Drain move the finished packets to the file after each one. A failed write stops the feeding,
 * and the file is still closed.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace floe {
namespace {

// The info and comment parts live from construction; the other three are set up later, so dspReady
// tells the destructor whether to clear them. They are cleared first because they build on info.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool dspReady = false;
    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (dspReady) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

bool WritePage(FILE* out, const ogg_page& page) {
    return std::fwrite(page.header, 1, size_t(page.header_len), out) == size_t(page.header_len) &&
           std::fwrite(page.body, 1, size_t(page.body_len), out) == size_t(page.body_len);
}

// Moves finished blocks into pages and writes them; false on a write error.
bool Drain(Encoder& e, FILE* out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
            ogg_stream_packetin(&e.stream, &packet);
            // Hands out full pages only; a part-filled one stays in the stream for the next call
            // or the final flush.
            while (ogg_stream_pageout(&e.stream, &page))
                if (!WritePage(out, page)) return false;
        }
    }
    return true;
}

}  // namespace

Status OggWriter::Write(const std::filesystem::path& file, const std::vector<float>& samples, int channels,
                        int frequency, float quality) {
    if (channels < 1 || channels > 2 || frequency <= 0 || samples.size() % size_t(channels) != 0)
        return Error{"cannot write " + file.string() + ": samples do not form whole mono or stereo frames"};
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, channels, frequency, quality) != 0)
        return Error{"cannot write " + file.string() + ": the encoder refuses this format"};
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, std::rand());
    e.dspReady = true;

    // Opened only after the encoder took the format, because this mode empties an existing file.
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return Error{"cannot write " + file.string()};
    bool ok = true;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentHeader);
    ogg_stream_packetin(&e.stream, &codeHeader);
    // Flushing forces the headers out even on a part-filled page, so the sound starts on a fresh
    // one, as Ogg Vorbis requires.
    ogg_page page;
    while (ok && ogg_stream_flush(&e.stream, &page)) ok = WritePage(out, page);

    const size_t CHUNK = 4096;
    size_t frames = samples.size() / size_t(channels);
    for (size_t start = 0; ok && start < frames; start += CHUNK) {
        size_t count = std::min(CHUNK, frames - start);
        // The encoder takes one array per channel: in stereo, buffer[1] gets its value for frame 5
        // from samples[11].
        float** buffer = vorbis_analysis_buffer(&e.dsp, int(count));
        for (size_t i = 0; i < count; ++i)
            for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(start + i) * size_t(channels) + size_t(c)];
        vorbis_analysis_wrote(&e.dsp, int(count));
        ok = Drain(e, out);
    }
    if (ok) {
        vorbis_analysis_wrote(&e.dsp, 0);  // end of stream
        ok = Drain(e, out);
        while (ok && ogg_stream_flush(&e.stream, &page)) ok = WritePage(out, page);
    }
    // The close stands first so that it runs even after a failed write; it also reports buffered
    // bytes that did not reach the file.
    ok = (std::fclose(out) == 0) && ok;
    if (!ok) return Error{"cannot write " + file.string() + ": write failed"};
    return Status::Success();
}

}  // namespace floe
