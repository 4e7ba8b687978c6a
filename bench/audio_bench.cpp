// The mixer's cost for one 60 Hz frame of a busy battle: 16 one-shots, 4
// loops and 2 music sources, each a decoded clip.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/audio/WavDecoder.h"

namespace {

using namespace korv::engine;

// Builds a sine clip in memory. Samples are interleaved stereo, with frame i at 2i and 2i + 1 and
// the same value in both, so the buffer holds twice as many floats as frames.
std::unique_ptr<AudioClip> Tone(float hz, float seconds) {
    auto clip = AudioClip::Create("tone", seconds);
    const size_t frames = static_cast<size_t>(seconds * kMixRate);
    clip->samples.resize(frames * 2);
    for (size_t i = 0; i < frames; ++i)
        clip->samples[i * 2] = clip->samples[i * 2 + 1] =
            0.1f * std::sin(6.2831853f * hz * static_cast<float>(i) / kMixRate);
    // Set by hand, since the samples are written here and no decoder runs for this clip.
    clip->decoded = true;
    return clip;
}

void BM_MixFrame22Voices(benchmark::State& state) {
    World world;
    // The one-shots don't loop, so their clip must outlast the measurement: 600 seconds is 36,000
    // steps of 1/60 at pitch 1.
    auto shot = Tone(440, 600);
    auto loop = Tone(220, 3);
    auto music = Tone(110, 600);
    world.CreateGameObject("Ears")->AddComponent<AudioListener>();
    std::vector<AudioSource*> sources;
    auto add = [&](AudioClip* clip, bool looping, float pitch, float blend) {
        AudioSource* s = world.CreateGameObject("S")->AddComponent<AudioSource>();
        s->SetClip(clip);
        s->loop = looping;
        s->pitch = pitch;
        s->spatialBlend = blend;
        s->transform()->SetPosition(Vector3(3, 0, 4));
        s->Play();
    };
    // Pitches run from 0.90 to 1.05, so nearly all the one-shots read their clip at a rate other
    // than its own.
    for (int i = 0; i < 16; ++i) add(shot.get(), false, 0.9f + 0.01f * static_cast<float>(i), 1);
    for (int i = 0; i < 4; ++i) add(loop.get(), true, 1, 1);
    for (int i = 0; i < 2; ++i) add(music.get(), true, 1, 0);
    for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(BM_MixFrame22Voices);

}  // namespace
