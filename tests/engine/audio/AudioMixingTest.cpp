/*
 * Feeds synthesized sine clips through the WAV decoder and a world's mixer, and judges the result
 * by the samples that come out. A clip is built as bytes in memory, decoded, and handed as a raw
 * pointer to a source in a fresh MixWorld; stepping that world then pushes mixed stereo blocks
 * into the capturing sink. The helpers measure peak, frequency and end of sound on the captured
 * left channel. Each test decodes its clip before it makes the MixWorld, so the clip outlives the
 * source that points to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/audio/WavDecoder.h"

namespace korv::engine::test {
namespace {

constexpr float kPi = 3.14159265358979f;

// A mono 16-bit WAV file of a sine at `hz`, `seconds` long, at `rate`.
std::string SineWav(float hz, float seconds, int rate, float amplitude = 0.8f) {
    // The cast drops a part frame: 0.5 s at 22050 Hz gives 11025 frames.
    const uint32_t frames = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    std::string out = WavHeader(frames, 1, rate);
    for (uint32_t i = 0; i < frames; ++i) {
        const float v = amplitude * std::sin(2 * kPi * hz * static_cast<float>(i) / static_cast<float>(rate));
        // An amplitude of at most 1 keeps the rounded value within 16 signed bits. The unsigned
        // copy makes the split into bytes plain, low byte first as WAV wants it: -2 becomes 0xFFFE
        // and is written as FE, FF.
        const auto sample = static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767)));
        out.push_back(static_cast<char>(sample & 0xFF));
        out.push_back(static_cast<char>(sample >> 8));
    }
    return out;
}

// The clip's name and the file name differ on purpose: decode errors are expected to carry the one
// with ".wav".
std::unique_ptr<AudioClip> Decode(const std::string& wav, const std::string& name) {
    return DecodeWavClip(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(wav.data()), wav.size()), name,
                         name + ".wav");
}

// Keeps every block the mixer hands on (left channel).
struct Capture : IAudioSink {
    std::vector<float> left;
    void Write(std::span<const float> block) override {
        // Blocks are interleaved left, right, so the even indices are the left channel and a block
        // of 1600 floats adds 800 samples.
        for (size_t i = 0; i < block.size(); i += 2) left.push_back(block[i]);
    }
};

struct MixWorld {
    MixWorld() {
        AudioMixer::Of(world).SetSink(&capture);
        source = world.CreateGameObject("Speaker")->AddComponent<AudioSource>();
    }
    // The mixer holds a plain pointer to capture, and capture is destroyed before world because it
    // is declared after it. Clearing the sink first leaves the mixer nothing stale to write to.
    ~MixWorld() { AudioMixer::Of(world).SetSink(nullptr); }
    void Run(int frames, float dt = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
    World world;
    Capture capture;
    AudioSource* source;
};

// Upward zero crossings per second over the samples [from, to).
float Frequency(const std::vector<float>& s, size_t from, size_t to) {
    // A sine crosses zero upward once a cycle. At 880 Hz a quarter second holds 220 cycles, but a
    // tone that starts on zero at the first sample has no negative sample before it, so 219 are
    // counted and the result is 876. Needs to > from, or the division has no meaning.
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    return static_cast<float>(crossings) * kMixRate / static_cast<float>(to - from);
}

// The last sample above a small level: where the sound ends.
size_t SoundEnd(const std::vector<float>& s) {
    // Counts down to 1 and reads i - 1, so the unsigned index never wraps. The result is one past
    // the last loud sample, and 0 for an empty or silent capture.
    for (size_t i = s.size(); i > 0; --i)
        if (std::fabs(s[i - 1]) > 0.01f) return i;
    return 0;
}

float Peak(const std::vector<float>& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

TEST(AudioMixing, AWavClipDecodesToTheMixRateInStereo) {
    auto clip = Decode(SineWav(440, 0.5f, 22050), "tone");
    EXPECT_TRUE(clip->decoded);
    EXPECT_NEAR(clip->length, 0.5f, 0.01f);
    EXPECT_EQ(clip->samples.size() % 2, 0u);
    // Two floats make a frame, so size / 2 counts frames: half a second is about 24000 of them
    // after resampling from 11025. The margin leaves room for what the resampler does at the ends.
    EXPECT_NEAR(static_cast<float>(clip->samples.size() / 2), 24000.0f, 300.0f);
}

TEST(AudioMixing, BadOrLongWavFilesAreRefusedByName) {
    EXPECT_THROW(Decode("RIFF1234WAVEjunk", "bad"), InvalidDataException);
    // A header that claims eleven minutes at 1 kHz.
    std::string wav = SineWav(100, 661, 1000, 0.1f);
    // Caught by hand and not with EXPECT_THROW, because the message is checked too. 661 s is one
    // second over eleven minutes, and the low rate keeps the file at about 1.3 MB.
    try {
        Decode(wav, "long");
        FAIL() << "no error";
    } catch (const InvalidDataException& e) {
        EXPECT_NE(std::string(e.what()).find("long.wav"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("ten minutes"), std::string::npos);
    }
}

// Headers that would make SDL ask for gigabytes are refused before it reads them.
TEST(AudioMixing, CorruptHeadersAreRefusedBeforeDecoding) {
    const std::string wav = SineWav(440, 0.1f, 22050);
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;
    };
    // Bytes 40 to 43 hold the data chunk's size and bytes 24 to 27 the sample rate, both
    // little-endian: 22 00 56 00 reads as 0x00560022, or 5636130. That literal needs its explicit
    // length of 4, since it would otherwise end at its first zero byte. Dropping 8 bytes removes
    // "RIFF" and the size after it.
    const Case cases[] = {
        {"a data chunk of 4 GB", std::string(wav).replace(40, 4, "\xff\xff\xff\xff"),
         "\"data\" chunk claims 4294967295 bytes"},
        {"a rate of 5.6 MHz", std::string(wav).replace(24, 4, std::string("\x22\x00\x56\x00", 4)), "5636130 Hz"},
        {"no RIFF signature", wav.substr(8), "no RIFF/WAVE signature"},
    };
    for (const Case& c : cases) {
        try {
            Decode(c.bytes, "bad");
            // Not FAIL(), which would leave the test and skip the cases that follow.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find("bad.wav"), std::string::npos) << c.what;
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(AudioMixing, PitchTwoDoublesTheFrequencyForHalfTheLength) {
    auto clip = Decode(SineWav(440, 1, kMixRate), "tone");
    MixWorld w;
    w.source->SetClip(clip.get());
    w.source->pitch = 2;
    w.source->Play();
    w.Run(90);
    const std::vector<float>& s = w.capture.left;
    // Guards the index range read below, and shows that the capture runs well past the clip's
    // expected end at half a second.
    ASSERT_GT(s.size(), static_cast<size_t>(kMixRate));
    EXPECT_NEAR(Frequency(s, 0, kMixRate / 4), 880.0f, 10.0f);
    // The end may be off by one world step of 1/60 s plus a few samples.
    EXPECT_NEAR(static_cast<float>(SoundEnd(s)), kMixRate / 2.0f, kMixRate / 60.0f + 10);
}

TEST(AudioMixing, VolumeListenerVolumeAndMuteScaleTheSamples) {
    struct Row {
        float volume;
        float listener;
        bool mute;
        float peak;
    };
    auto clip = Decode(SineWav(440, 1, kMixRate), "tone");
    // The gains multiply: a 0.8 tone at volume 0.5 or listener volume 0.5 peaks at 0.4.
    for (const Row& row : {Row{1, 1, false, 0.8f}, Row{0.5f, 1, false, 0.4f}, Row{1, 0.5f, false, 0.4f},
                           Row{1, 1, true, 0}}) {
        SCOPED_TRACE(row.volume);
        MixWorld w;
        w.source->SetClip(clip.get());
        w.source->volume = row.volume;
        w.source->mute = row.mute;
        AudioMixer::Of(w.world).volume = row.listener;
        w.source->Play();
        w.Run(30);
        EXPECT_NEAR(Peak(w.capture.left), row.peak, 0.01f);
    }
}

TEST(AudioMixing, APausedListenerGivesSilenceAndHoldsTheClip) {
    auto clip = Decode(SineWav(440, 1, kMixRate), "tone");
    MixWorld w;
    w.source->SetClip(clip.get());
    w.source->Play();
    // The pause is a static call that names no world, so the test lifts it again itself.
    AudioListener::SetPause(true);
    w.Run(30);
    EXPECT_EQ(Peak(w.capture.left), 0.0f);
    // Peak is 0 for an empty capture as well, so the size proves that silent blocks kept coming:
    // 30 steps of 1/60 s are half a second.
    EXPECT_EQ(w.capture.left.size(), static_cast<size_t>(kMixRate / 2));
    AudioListener::SetPause(false);
    w.Run(30);
    EXPECT_NEAR(Peak(w.capture.left), 0.8f, 0.01f);
    // Only the 30 steps after the pause moved the clip, so it stands at 0.5 s and not at its end.
    EXPECT_NEAR(w.source->time(), 0.5f, 1e-3f);
}

TEST(AudioMixing, DistanceRollsOffInverselyFromTheMinimum) {
    auto clip = Decode(SineWav(440, 1, kMixRate), "tone");
    struct Row {
        float distance;
        float blend;
        float peak;
    };
    // Past the minimum of 2 the gain is 2 / distance, held at the maximum of 20. Distance 1 keeps
    // 0.8, distance 4 gives 0.8 * 2/4 = 0.4, and 100 counts as 20, so 0.8 * 2/20 = 0.08. With
    // blend 0 the distance has no effect.
    for (const Row& row : {Row{1, 1, 0.8f}, Row{4, 1, 0.4f}, Row{100, 1, 0.08f}, Row{4, 0, 0.8f}}) {
        SCOPED_TRACE(row.distance);
        MixWorld w;
        w.world.CreateGameObject("Ears")->AddComponent<AudioListener>();
        w.source->transform()->SetPosition(Vector3(row.distance, 0, 0));
        w.source->spatialBlend = row.blend;
        w.source->minDistance = 2;
        w.source->maxDistance = 20;
        w.source->SetClip(clip.get());
        w.source->Play();
        w.Run(20);
        EXPECT_NEAR(Peak(w.capture.left), row.peak, 0.01f);
    }
}

TEST(AudioMixing, LoudVoicesAreClampedAndTwoRunsAreEqual) {
    auto clip = Decode(SineWav(440, 1, kMixRate), "tone");
    auto mix = [&] {
        MixWorld w;
        w.source->SetClip(clip.get());
        // 100 steps last about 1.67 s, longer than the 1 s clip, so the run also covers the loop's
        // seam.
        w.source->loop = true;
        w.source->volume = 3;
        w.source->Play();
        w.source->PlayOneShot(clip.get(), 1);
        w.Run(100);
        return w.capture.left;
    };
    const std::vector<float> first = mix();
    // At volume 3 the 0.8 tone would reach 2.4 from one voice alone, so the clamp gives exactly 1
    // and no tolerance is needed.
    EXPECT_EQ(Peak(first), 1.0f);
    EXPECT_EQ(first, mix());
}

}  // namespace
}  // namespace korv::engine::test
