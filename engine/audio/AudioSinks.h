#pragma once
// The mixer's sinks: a window's sound device (SDL, queued at most 0.2 s
// ahead of what it has played), and a 16-bit WAV file written beside its
// record of the mixer's calls. Without a sink the blocks are dropped.

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/audio/Audio.h"

namespace korv::engine {

// Plays the blocks on the default output device. When the device is more than
// 0.2 s ahead it waits for it to play down (the frame loop so keeps pace with
// the sound); a device that cannot be opened makes the sink silent (logged).
class SdlDeviceSink : public IAudioSink {
public:
    static constexpr float MAX_AHEAD_SECONDS = 0.2f;

    SdlDeviceSink();
    ~SdlDeviceSink() override;
    bool isOpen() const { return device_ != 0; }
    void Write(std::span<const float> block) override;

private:
    uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
};

// Writes the blocks to "<path>.part" as they come; Finish patches the
// header and renames it to the path, and writes the mixer's calls (one line
// each: frame, first sample, source, call, clip, volume) to RecordPath(path)
// the same way, so that neither file is ever seen half written.
class WavFileSink : public IAudioSink {
public:
    explicit WavFileSink(std::string path);
    ~WavFileSink() override;
    // "<path without .wav>.record.txt".
    static std::string RecordPath(const std::string& path);
    void Write(std::span<const float> block) override;
    // False with the error logged when a file cannot be written.
    bool Finish(const std::vector<AudioCall>& calls);
    int64_t frames() const { return frames_; }
    // The file could not be opened or a write failed.
    bool failed() const { return failed_; }

private:
    std::string path_;
    std::FILE* file_ = nullptr;
    int64_t frames_ = 0;
    bool failed_ = false;
};

}  // namespace korv::engine
