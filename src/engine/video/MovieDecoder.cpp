#include "engine/video/MovieDecoder.h"

#include "engine/core/EngineLog.h"
#include "engine/render/Picture.h"

#include <fmt/format.h>

#include <theora/theoradec.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace cinderline {
namespace {

constexpr std::string_view PageSignature = "OggS";
constexpr std::string_view TheoraSignature = "\x80theora";
constexpr std::string_view VorbisSignature = "\x01vorbis";
constexpr int HeaderPackets = 3;
constexpr long ReadSize = 16 * 1024;

bool Announces(const ogg_page& page, std::string_view signature) {
    const std::string_view body(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    return ogg_page_bos(&page) != 0 && body.starts_with(signature);
}

/// Studio-range BT.601, the only colour coding that Theora has, in 8-bit fixed point.
Pixel ToRgb(int y, int cb, int cr) {
    const auto channel = [](int value) { return static_cast<std::uint8_t>(std::clamp(value >> 8, 0, 255)); };
    const int luma = 298 * (y - 16) + 128;
    cb -= 128;
    cr -= 128;
    return {channel(luma + 409 * cr), channel(luma - 100 * cb - 208 * cr), channel(luma + 516 * cb), 255};
}

} // namespace

struct MovieDecoder::State {
    explicit State(const std::filesystem::path& file) : Path(file), File(file, std::ios::binary) {
        ogg_sync_init(&Sync);
        ogg_stream_init(&Stream, 0);
        th_info_init(&Info);
        th_comment_init(&Comment);
    }

    ~State() {
        th_decode_free(Decoder);
        th_setup_free(Setup);
        th_comment_clear(&Comment);
        th_info_clear(&Info);
        ogg_stream_clear(&Stream);
        ogg_sync_clear(&Sync);
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::runtime_error(Path.string() + ": " + problem);
    }

    /// False at the end of a damaged movie, which ends where what is left of it ends.
    bool NextPage(ogg_page& page) {
        for (int result = 0; (result = ogg_sync_pageout(&Sync, &page)) != 1;) {
            if (result < 0) {
                NoteDamage(); // Bytes that make no whole page were skipped: what follows may still be sound.
                continue;
            }
            File.read(ogg_sync_buffer(&Sync, ReadSize), ReadSize);
            ogg_sync_wrote(&Sync, File.gcount());
            if (File.gcount() > 0 || SkipToNextPage())
                continue;
            if (!HasPictures)
                Fail("expected an Ogg Theora movie");
            if (!IsDamaged)
                Fail("the movie is cut off");
            return false;
        }
        return true;
    }

    /// At the end of the file, a page that waits for more bytes than are left was either cut off or has a damaged
    /// length. It was damaged when another page follows it.
    bool SkipToNextPage() {
        const std::string_view rest(reinterpret_cast<const char*>(Sync.data) + Sync.returned,
                                    static_cast<std::size_t>(Sync.fill - Sync.returned));
        const std::size_t next = rest.empty() ? std::string_view::npos : rest.find(PageSignature, 1);
        if (next == std::string_view::npos)
            return false;
        NoteDamage();
        const std::string following(rest.substr(next));
        ogg_sync_reset(&Sync);
        std::ranges::copy(following, ogg_sync_buffer(&Sync, static_cast<long>(following.size())));
        ogg_sync_wrote(&Sync, static_cast<long>(following.size()));
        return true;
    }

    /// The next packet of the picture stream; false after its last. A gap left by a damaged page is passed over.
    bool NextPacket(ogg_packet& packet) {
        int result = 0;
        while ((result = ogg_stream_packetout(&Stream, &packet)) != 1) {
            if (result < 0) {
                NoteDamage();
                continue;
            }
            if (ogg_stream_eos(&Stream) != 0)
                return false;
            ogg_page page;
            if (!NextPage(page))
                return false;
            HasSound = HasSound || Announces(page, VorbisSignature);
            if (!HasPictures && Announces(page, TheoraSignature)) {
                HasPictures = true;
                ogg_stream_reset_serialno(&Stream, ogg_page_serialno(&page));
            }
            if (HasPictures)
                ogg_stream_pagein(&Stream, &page); // Turns down the pages of other streams.
        }
        return true;
    }

    /// Says once what is wrong, and where: the movie plays on, with some pictures missing or garbled.
    void NoteDamage() {
        if (std::exchange(IsDamaged, true))
            return;
        const double seconds = double(PicturesDecoded) * Info.fps_denominator / std::max(Info.fps_numerator, 1u);
        EngineLog::Warning(fmt::format("{}: the movie is damaged after {:.1f} s; it plays on", Path.string(), seconds));
    }

    std::filesystem::path Path;
    std::ifstream File;
    ogg_sync_state Sync;
    ogg_stream_state Stream;
    th_info Info;
    th_comment Comment;
    th_setup_info* Setup = nullptr;
    th_dec_ctx* Decoder = nullptr;
    bool HasPictures = false;
    bool HasSound = false;
    bool IsDamaged = false;
    ogg_int64_t PicturesDecoded = 0;
};

MovieDecoder::MovieDecoder(const std::filesystem::path& file) : _state(std::make_unique<State>(file)) {
    State& state = *_state;
    if (!state.File)
        state.Fail("cannot be opened");
    for (int header = 0; header < HeaderPackets; ++header) {
        ogg_packet packet;
        if (!state.NextPacket(packet) || th_decode_headerin(&state.Info, &state.Comment, &state.Setup, &packet) <= 0)
            state.Fail("the movie's header is damaged");
    }
    state.Decoder = th_decode_alloc(&state.Info, state.Setup);
    if (!state.Decoder)
        state.Fail("the movie's format cannot be decoded");
}

MovieDecoder::~MovieDecoder() = default;

int MovieDecoder::Width() const {
    return static_cast<int>(_state->Info.pic_width);
}

int MovieDecoder::Height() const {
    return static_cast<int>(_state->Info.pic_height);
}

bool MovieDecoder::HasSound() const {
    return _state->HasSound;
}

double MovieDecoder::PictureEnd() const {
    return static_cast<double>(_state->PicturesDecoded) * _state->Info.fps_denominator / _state->Info.fps_numerator;
}

bool MovieDecoder::NextPicture() {
    ogg_packet packet;
    if (!_state->NextPacket(packet))
        return false;
    if (th_decode_packetin(_state->Decoder, &packet, nullptr) < 0)
        _state->NoteDamage();
    // A page's last packet says which picture it is, which puts the count right again after a gap.
    const ogg_int64_t picture = packet.granulepos >= 0 ? th_granule_frame(_state->Decoder, packet.granulepos) : -1;
    _state->PicturesDecoded = picture >= 0 ? picture + 1 : _state->PicturesDecoded + 1;
    return true;
}

void MovieDecoder::CopyPicture(Picture& picture) const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(_state->Decoder, planes);
    const th_info& info = _state->Info;
    const int chromaShiftX = info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int chromaShiftY = info.pixel_fmt == TH_PF_420 ? 1 : 0;
    const auto row = [&](int plane, std::ptrdiff_t y) { return planes[plane].data + y * planes[plane].stride; };

    Pixel* pixel = &picture.At(0, 0);
    for (auto y = info.pic_y; y < info.pic_y + info.pic_height; ++y) {
        const unsigned char* luma = row(0, y);
        const unsigned char* cb = row(1, y >> chromaShiftY);
        const unsigned char* cr = row(2, y >> chromaShiftY);
        for (auto x = info.pic_x; x < info.pic_x + info.pic_width; ++x)
            *pixel++ = ToRgb(luma[x], cb[x >> chromaShiftX], cr[x >> chromaShiftX]);
    }
}

} // namespace cinderline
