#pragma once
// The mixer's sinks: a window's sound device (SDL, queued at most 0.2 s
// ahead of what it has played), and a 16-bit WAV file written beside its
// record of the mixer's calls. Without a sink the blocks are dropped.

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <span>
#include <string>

#include "engine/audio/Audio.h"

namespace korv::engine {

// Plays the blocks on the default output device, in order and nothing else:
// the device is opened and started with the first block, and when it has played everything
// given it waits for the next block rather than playing silence of its own
// (a slow frame or a scene load so leaves a gap in time, never extra samples
// in the sound). When more than 0.2 s waits to be played, Write waits for the
// device to play down (the frame loop so keeps pace with the sound). The end
// waits for what was given to be played. A device that cannot be opened
// makes the sink silent (logged); one that stops playing for a second drops
// what waits (logged once) so that the frames go on.
class SdlDeviceSink : public IAudioSink {
public:
    static constexpr float MAX_AHEAD_SECONDS = 0.2f;

    SdlDeviceSink();
    ~SdlDeviceSink() override;
    // The device is opened with the first block; false before it, and when it cannot be.
    bool isOpen() const { return device_ != 0; }
    void Write(std::span<const float> block) override;

private:
    // The device's callback (its own thread): fills the buffer from pending_.
    static void Pull(void* self, uint8_t* stream, int length);
    void Open();
    void Fill(std::span<float> out);

    uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
    // The subsystem or the device could not be had: the sink is silent.
    bool failed_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    // Samples given and not yet played.
    std::deque<float> pending_;
    // Set at the end: the callback stops waiting and fills with silence.
    bool closing_ = false;
    bool stalled_ = false;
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
