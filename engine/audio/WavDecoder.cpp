#include "engine/audio/WavDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/Exceptions.h"

namespace korv::engine {

namespace {

struct WavBuffer {
    Uint8* data = nullptr;
    ~WavBuffer() {
        if (data) SDL_FreeWAV(data);
    }
};

struct Stream {
    SDL_AudioStream* stream = nullptr;
    ~Stream() {
        if (stream) SDL_FreeAudioStream(stream);
    }
};

uint32_t ReadLE32(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// SDL allocates a chunk's declared length before it reads the chunk (also in
// bytes without the RIFF/WAVE signature), so a corrupt length would ask for up
// to 4 GB: bytes without the signature, or the first chunk that claims more
// bytes than the file holds, are named here, before SDL sees them.
std::optional<std::string> WavLayoutFault(std::span<const uint8_t> bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return "not a WAV file (no RIFF/WAVE signature)";
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t length = ReadLE32(bytes, at + 4);
        if (length > bytes.size() - at - 8)
            return "its \"" + std::string(reinterpret_cast<const char*>(bytes.data() + at), 4) + "\" chunk claims " +
                   std::to_string(length) + " bytes, past the end of the file";
        at += 8 + static_cast<size_t>(length) + (length & 1);
    }
    return std::nullopt;
}

void PutLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::unique_ptr<AudioClip> DecodeWavClip(std::span<const uint8_t> bytes, const std::string& name,
                                         const std::string& file) {
    auto fail = [&](const std::string& what) { throw InvalidDataException(file + ": " + what); };
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) fail("not a WAV file");
    if (const auto fault = WavLayoutFault(bytes)) fail(*fault);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) fail("not readable");
    SDL_AudioSpec header{};
    WavBuffer wav;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &header, &wav.data, &length)) fail(std::string("not a WAV file SDL reads: ") + SDL_GetError());
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(header.format) / 8) * header.channels;
    if (header.freq <= 0 || header.channels == 0 || frameBytes <= 0) fail("no sound format");
    // SDL's resampler sizes its buffers by the rate ratio and overflows far past any real rate.
    if (header.freq > kMaxClipRate)
        fail("a sample rate of " + std::to_string(header.freq) + " Hz (at most " + std::to_string(kMaxClipRate) + ")");
    const double seconds = static_cast<double>(length / static_cast<Uint32>(frameBytes)) / header.freq;
    if (seconds > kMaxClipSeconds) fail("plays " + std::to_string(static_cast<int>(seconds)) + " s, over ten minutes");
    Stream converter;
    converter.stream = SDL_NewAudioStream(header.format, header.channels, header.freq, AUDIO_F32SYS, kMixChannels, kMixRate);
    if (!converter.stream) fail(std::string("no conversion: ") + SDL_GetError());
    const Uint32 whole = length - length % static_cast<Uint32>(frameBytes);
    // The resampler keeps back the last few milliseconds even when flushed:
    // a tenth of a second of silence behind the sound pushes them out, and the
    // output is cut to the sound's own length below.
    std::vector<Uint8> tail(static_cast<size_t>(header.freq / 10 + 16) * static_cast<size_t>(frameBytes), header.silence);
    if (SDL_AudioStreamPut(converter.stream, wav.data, static_cast<int>(whole)) != 0 ||
        SDL_AudioStreamPut(converter.stream, tail.data(), static_cast<int>(tail.size())) != 0 ||
        SDL_AudioStreamFlush(converter.stream) != 0)
        fail(std::string("conversion failed: ") + SDL_GetError());
    const size_t frames = static_cast<size_t>(
        std::llround(static_cast<double>(whole / static_cast<Uint32>(frameBytes)) * kMixRate / header.freq));
    auto clip = AudioClip::Create(name, 0);
    // The converter hands its output on in pieces: take until it has none left.
    for (int available = SDL_AudioStreamAvailable(converter.stream); available > 0;
         available = SDL_AudioStreamAvailable(converter.stream)) {
        const size_t at = clip->samples.size();
        clip->samples.resize(at + static_cast<size_t>(available) / sizeof(float) + 1);
        const int got = SDL_AudioStreamGet(converter.stream, clip->samples.data() + at, available);
        if (got <= 0) {
            clip->samples.resize(at);
            if (got < 0) fail(std::string("conversion failed: ") + SDL_GetError());
            break;
        }
        clip->samples.resize(at + static_cast<size_t>(got) / sizeof(float));
    }
    clip->samples.resize(std::min(clip->samples.size() / kMixChannels, frames) * kMixChannels);
    clip->length = static_cast<float>(clip->samples.size() / kMixChannels) / kMixRate;
    clip->decoded = true;
    return clip;
}

std::string WavHeader(uint32_t frames, int channels, int rate) {
    const uint32_t dataBytes = frames * static_cast<uint32_t>(channels) * 2;
    std::string out = "RIFF";
    PutLE(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);
    PutLE(out, static_cast<uint32_t>(channels), 2);
    PutLE(out, static_cast<uint32_t>(rate), 4);
    PutLE(out, static_cast<uint32_t>(rate * channels * 2), 4);
    PutLE(out, static_cast<uint32_t>(channels * 2), 2);
    PutLE(out, 16, 2);
    out += "data";
    PutLE(out, dataBytes, 4);
    return out;
}

}  // namespace korv::engine
