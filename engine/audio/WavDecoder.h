#pragma once
// WAV files decoded into the mixer's format: 48 kHz stereo float frames,
// through SDL (SDL_LoadWAV_RW reads the file, an SDL_AudioStream converts the
// rate, channels and sample format). Clips over ten minutes are refused.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/Audio.h"

namespace korv::engine {

constexpr int kMixRate = 48000;
constexpr int kMixChannels = 2;
constexpr float kMaxClipSeconds = 600;
constexpr int kMaxClipRate = 384000;

// The clip named `name`; throws InvalidDataException naming `file` when the
// bytes are no WAV file SDL reads, hold no sound, or play over ten minutes.
std::unique_ptr<AudioClip> DecodeWavClip(std::span<const uint8_t> bytes, const std::string& name,
                                         const std::string& file);

// The RIFF header of 16-bit PCM, `frames` frames of `channels` channels at
// `rate` (by default the mix's stereo at the mix rate).
std::string WavHeader(uint32_t frames, int channels = kMixChannels, int rate = kMixRate);

}  // namespace korv::engine
