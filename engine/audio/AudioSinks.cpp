/*
 * Takes the mixer's blocks to a sound device or to a WAV file. For the device, Write appends to
 * pending_ on the caller's thread while SDL's audio thread drains it through Pull and Fill. Both
 * hold mutex_ for the queue and signal changed_, which also wakes the destructor. For the file,
 * the constructor puts down a header for zero frames, Write appends samples, and Finish must be
 * called to complete the header and give the file its final name.
 */
#include "engine/audio/AudioSinks.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "core/Log.h"
#include "engine/audio/WavDecoder.h"

namespace korv::engine {

namespace {

constexpr std::chrono::seconds kStalled{1};

}  // namespace

// Starts SDL's audio subsystem only if nothing else has, and remembers that, so the destructor
// shuts down only what this sink started.
SdlDeviceSink::SdlDeviceSink() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Error(std::string("Sound device: ") + SDL_GetError());
            failed_ = true;
            return;
        }
        ownsSubsystem_ = true;
    }
}

// Opened with the first block waiting: SDL's device thread plays silence
// while a device is paused, so it is started at once, and only once there is
// sound for it (a device opened early plays silence before the first sound).
void SdlDeviceSink::Open() {
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = kMixChannels;
    // Frames per callback: 1024 stereo frames are 2048 floats, about 21 ms at 48 kHz.
    want.samples = 1024;
    want.callback = &SdlDeviceSink::Pull;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to the device, the callback always gets 48 kHz stereo floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::Error(std::string("Sound device: ") + SDL_GetError());
        failed_ = true;
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlDeviceSink::~SdlDeviceSink() {
    if (device_ != 0) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // At most 0.2 s waits; a device that plays nothing for a second has stalled.
            changed_.wait_for(lock, kStalled, [this] { return pending_.empty(); });
            // Must be set before the device is closed: SDL_CloseAudioDevice waits for the running
            // callback, and a callback waiting in Fill for more sound would never return.
            closing_ = true;
        }
        changed_.notify_all();
        SDL_CloseAudioDevice(device_);
    }
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlDeviceSink::Pull(void* self, uint8_t* stream, int length) {
    auto* sink = static_cast<SdlDeviceSink*>(self);
    sink->Fill(std::span<float>(reinterpret_cast<float*>(stream), static_cast<size_t>(length) / sizeof(float)));
}

// Fills one device buffer, from several blocks if need be. With 2048 floats wanted and blocks of
// 1600, it takes the first whole, waits, then takes 448 of the next and leaves 1152 queued.
void SdlDeviceSink::Fill(std::span<float> out) {
    size_t filled = 0;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (filled < out.size()) {
            changed_.wait(lock, [this] { return !pending_.empty() || closing_; });
            // Empty here means closing_ is set; sound still queued at closing is copied out first.
            if (pending_.empty()) break;
            const size_t count = std::min(out.size() - filled, pending_.size());
            std::copy_n(pending_.begin(), count, out.begin() + static_cast<std::ptrdiff_t>(filled));
            pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(count));
            filled += count;
            changed_.notify_all();
        }
    }
    // Only at the end: the rest of the last buffer.
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(filled), out.end(), 0.0f);
}

void SdlDeviceSink::Write(std::span<const float> block) {
    if (failed_ || block.empty()) return;
    // 0.2 s is 9600 frames, or 19200 floats. The limit is tested before the block is added, so the
    // queue can exceed it by one block.
    const size_t limit = static_cast<size_t>(MAX_AHEAD_SECONDS * kMixRate) * kMixChannels;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // A device that plays nothing for a second has stalled (lost): its sound is dropped, the frames go on.
        if (device_ != 0 && !changed_.wait_for(lock, kStalled, [&] { return pending_.size() <= limit; })) {
            if (!stalled_) Log::Error("Sound device: stopped playing; its sound is dropped");
            stalled_ = true;
            pending_.clear();
        }
        pending_.insert(pending_.end(), block.begin(), block.end());
    }
    changed_.notify_all();
    // Runs after the lock is released and the block is queued, so the first callback finds sound
    // waiting.
    if (device_ == 0) Open();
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

// file_ is still set only when Finish was not called; the partial file is then removed and the
// final path left alone.
WavFileSink::~WavFileSink() {
    if (file_) {
        std::fclose(file_);
        std::remove((path_ + ".part").c_str());
    }
}

// "out.wav" gives "out.record.txt", while "out.ogg" keeps its ending and gives
// "out.ogg.record.txt".
std::string WavFileSink::RecordPath(const std::string& path) {
    const std::string stem = path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") == 0 ? path.substr(0, path.size() - 4) : path;
    return stem + ".record.txt";
}

void WavFileSink::Write(std::span<const float> block) {
    if (!file_ || failed_) return;
    std::vector<char> bytes(block.size() * 2);
    for (size_t i = 0; i < block.size(); ++i) {
        // Relies on samples within [-1, 1], or the 16-bit cast would not hold them: 1.0 becomes
        // 32767, -1.0 becomes -32767 and 0.5 becomes 16384, stored low byte first as 00 40.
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
    // Has the same length as the header written at the start, so it overwrites that one without
    // touching the samples.
    const std::string header = WavHeader(static_cast<uint32_t>(frames_));
    if (!failed_ && std::fseek(file_, 0, SEEK_SET) == 0)
        failed_ = std::fwrite(header.data(), 1, header.size(), file_) != header.size();
    else
        failed_ = true;
    // fclose comes first in the expression so that it runs even after an earlier failure; buffered
    // bytes may also fail to reach the disk only here.
    failed_ = std::fclose(file_) != 0 || failed_;
    // Keeps the destructor from closing the file again, and makes later calls of Write do nothing.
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
