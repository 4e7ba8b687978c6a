#include "engine/audio/AudioSinks.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "core/Log.h"
#include "engine/audio/WavDecoder.h"

namespace korv::engine {

SdlDeviceSink::SdlDeviceSink() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Error(std::string("Sound device: ") + SDL_GetError());
            return;
        }
        ownsSubsystem_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = kMixChannels;
    want.samples = 1024;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::Error(std::string("Sound device: ") + SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlDeviceSink::~SdlDeviceSink() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlDeviceSink::Write(std::span<const float> block) {
    if (device_ == 0 || block.empty()) return;
    const Uint32 limit = static_cast<Uint32>(MAX_AHEAD_SECONDS * kMixRate) * kMixChannels * sizeof(float);
    while (SDL_GetQueuedAudioSize(device_) > limit && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING)
        SDL_Delay(1);
    SDL_QueueAudio(device_, block.data(), static_cast<Uint32>(block.size_bytes()));
}

WavFileSink::WavFileSink(std::string path) : path_(std::move(path)) {
    file_ = std::fopen((path_ + ".part").c_str(), "wb");
    if (!file_) {
        Log::Error("Audio output '" + path_ + "': cannot be written");
        failed_ = true;
        return;
    }
    const std::string header = WavHeader(0);
    failed_ = std::fwrite(header.data(), 1, header.size(), file_) != header.size();
}

WavFileSink::~WavFileSink() {
    if (file_) {
        std::fclose(file_);
        std::remove((path_ + ".part").c_str());
    }
}

std::string WavFileSink::RecordPath(const std::string& path) {
    const std::string stem = path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") == 0 ? path.substr(0, path.size() - 4) : path;
    return stem + ".record.txt";
}

void WavFileSink::Write(std::span<const float> block) {
    if (!file_ || failed_) return;
    std::vector<char> bytes(block.size() * 2);
    for (size_t i = 0; i < block.size(); ++i) {
        const long v = std::lround(static_cast<double>(block[i]) * 32767.0);
        const uint16_t u = static_cast<uint16_t>(static_cast<int16_t>(v));
        bytes[i * 2] = static_cast<char>(u & 0xFF);
        bytes[i * 2 + 1] = static_cast<char>(u >> 8);
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
    frames_ += static_cast<int64_t>(block.size() / kMixChannels);
}

bool WavFileSink::Finish(const std::vector<AudioCall>& calls) {
    if (!file_) return false;
    const std::string header = WavHeader(static_cast<uint32_t>(frames_));
    if (!failed_ && std::fseek(file_, 0, SEEK_SET) == 0)
        failed_ = std::fwrite(header.data(), 1, header.size(), file_) != header.size();
    else
        failed_ = true;
    failed_ = std::fclose(file_) != 0 || failed_;
    file_ = nullptr;
    const std::string part = path_ + ".part";
    if (failed_ || std::rename(part.c_str(), path_.c_str()) != 0) {
        std::remove(part.c_str());
        Log::Error("Audio output '" + path_ + "': cannot be written");
        return false;
    }
    const std::string record = RecordPath(path_);
    {
        std::ofstream out(record + ".part", std::ios::binary | std::ios::trunc);
        for (const AudioCall& c : calls)
            out << "frame=" << c.frame << " sample=" << c.sample << " source=" << (c.source.empty() ? "-" : c.source)
                << " call=" << c.what << " clip=" << (c.clip.empty() ? "-" : c.clip) << " volume=" << c.volume << "\n";
        if (!out.good()) {
            Log::Error("Audio record '" + record + "': cannot be written");
            return false;
        }
    }
    if (std::rename((record + ".part").c_str(), record.c_str()) != 0) {
        Log::Error("Audio record '" + record + "': cannot be written");
        return false;
    }
    return true;
}

}  // namespace korv::engine
