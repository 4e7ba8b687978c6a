// A WAV clip of the resources: any bytes decode into whole stereo frames at
// the mix rate no longer than ten minutes, or are refused with an error
// naming the file.

#include <cstdint>
#include <span>
#include <string>

#include "core/Exceptions.h"
#include "engine/audio/WavDecoder.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    try {
        auto clip = korv::engine::DecodeWavClip(std::span<const uint8_t>(data, size), "clip", "Sounds/clip.wav");
        if (clip->samples.size() % 2 != 0) __builtin_trap();
        if (clip->length > korv::engine::kMaxClipSeconds + 1) __builtin_trap();
    } catch (const korv::InvalidDataException& e) {
        if (std::string(e.what()).find("Sounds/clip.wav") == std::string::npos) __builtin_trap();
    }
    return 0;
}
