// The sample sounds' plan: refusals naming the field, the generated clips
// (a tone's pitch, a chirp's sweep, bounded samples, noise the same each
// time), and the written folder (mono 16-bit WAVs and the table naming them).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "core/Stream.h"
#include "tests/support/TempDir.h"
#include "tools/data/SoundPlan.h"

namespace {

using korv::dataexport::RenderSound;
using korv::dataexport::SoundPlan;
using korv::dataexport::SoundRecipe;

// Rising zero crossings: the cycles in the samples.
int Cycles(const std::vector<float>& samples, size_t from, size_t to) {
    int n = 0;
    // Counting starts at from + 1 because each step looks at the sample before it. A zero sample
    // counts as risen when the one before was negative, so a cycle cut by either end can go
    // uncounted; the pitch checks have a margin of 2.
    for (size_t i = from + 1; i < to; ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0) ++n;
    return n;
}

TEST(SoundPlanTest, RefusesBadPlansNamingTheField) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Each error is a prefix of the expected message; where it ends in a colon the reason is left
    // open. Sounds and notes are counted from 0. A tone can have notes in place of a frequency, so
    // the case with a bad second note fails on that note, not on a missing frequency.
    const std::vector<Case> cases = {
        {"[]", "sounds.json: the plan: expected an object"},
        {R"({})", "sounds.json: sounds: expected an array"},
        {R"({"rate": 100, "sounds": []})", "sounds.json: the plan.rate: "},
        {R"({"folder": "../up", "sounds": []})", "sounds.json: folder: "},
        {R"({"sounds": [{"name": "../x", "shape": "noise", "seconds": 1}]})", "sounds.json: sounds[0].name: "},
        {R"({"sounds": [{"name": "a b", "shape": "noise", "seconds": 1}]})", "sounds.json: sounds[0].name: "},
        {R"({"sounds": [{"name": "a", "shape": "noise", "seconds": 1}, {"name": "a", "shape": "noise", "seconds": 1}]})",
         "sounds.json: sounds[1].name: \"a\" is named twice"},
        {R"({"sounds": [{"name": "a", "shape": "square", "seconds": 1}]})", "sounds.json: sounds[0].shape: "},
        {R"({"sounds": [{"name": "a", "shape": "noise"}]})", "sounds.json: sounds[0].seconds: missing"},
        {R"({"sounds": [{"name": "a", "shape": "noise", "seconds": 2.5}]})", "sounds.json: sounds[0].seconds: "},
        {R"({"sounds": [{"name": "a", "shape": "noise", "seconds": 0}]})", "sounds.json: sounds[0].seconds: "},
        {R"({"sounds": [{"name": "a", "shape": "tone", "seconds": 1}]})", "sounds.json: sounds[0].frequency: missing"},
        {R"({"sounds": [{"name": "a", "shape": "tone", "seconds": 1, "frequency": 20000}]})",
         "sounds.json: sounds[0].frequency: "},
        {R"({"sounds": [{"name": "a", "shape": "tone", "seconds": 1, "notes": [440, "x"]}]})",
         "sounds.json: sounds[0].notes[1]: expected a number"},
        {R"({"sounds": [{"name": "a", "shape": "chirp", "seconds": 1, "frequency": 440}]})",
         "sounds.json: sounds[0].to: missing"},
        {R"({"sounds": [{"name": "a", "shape": "noise", "seconds": 1, "fade": 0.6}]})", "sounds.json: sounds[0].fade: "},
        {R"({"sounds": [{"name": "a", "shape": "noise", "seconds": 1, "volume": 1.5}]})",
         "sounds.json: sounds[0].volume: "},
    };
    for (const Case& c : cases) {
        try {
            SoundPlan::Parse(c.text, "sounds.json");
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const korv::InvalidDataException& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << "got \"" << e.what() << "\" for " << c.text;
        }
    }
}

TEST(SoundPlanTest, ToneNotesAndChirpHaveTheirPitch) {
    // Each clip lasts one second, so a steady pitch gives as many cycles as its frequency in Hz.
    // Fade is 0, so the ends are not faded.
    const SoundPlan plan = SoundPlan::Parse(R"({"rate": 22050, "sounds": [
        {"name": "tone", "shape": "tone", "seconds": 1, "frequency": 440, "fade": 0},
        {"name": "notes", "shape": "tone", "seconds": 1, "notes": [200, 800], "fade": 0},
        {"name": "chirp", "shape": "chirp", "seconds": 1, "frequency": 100, "to": 1000, "fade": 0}]})",
                                            "sounds.json");
    ASSERT_EQ(plan.sounds.size(), 3u);
    const std::vector<float> tone = RenderSound(plan.sounds[0], plan.rate);
    ASSERT_EQ(tone.size(), 22050u);
    EXPECT_NEAR(Cycles(tone, 0, tone.size()), 440, 2);
    const std::vector<float> notes = RenderSound(plan.sounds[1], plan.rate);
    // The two notes share the second equally, 11025 samples each: half a second of 200 Hz is 100
    // cycles, and of 800 Hz is 400.
    EXPECT_NEAR(Cycles(notes, 0, 11025), 100, 2);
    EXPECT_NEAR(Cycles(notes, 11025, 22050), 400, 2);
    const std::vector<float> chirp = RenderSound(plan.sounds[2], plan.rate);
    // Both windows are 2205 samples, or 0.1 s. At 100 Hz that holds 10 cycles and at 1000 Hz 100,
    // so a rising sweep has more in the last window.
    EXPECT_LT(Cycles(chirp, 0, 2205), Cycles(chirp, 19845, 22050));
}

TEST(SoundPlanTest, SamplesStayInRangeFadeAtTheEndsAndNoiseRepeats) {
    // The recipe is filled in directly, without Parse. Volume 1 makes the range check below a
    // demanding one.
    SoundRecipe noise;
    noise.name = "hiss";
    noise.shape = "noise";
    noise.seconds = 0.5;
    noise.volume = 1;
    noise.fade = 0.1;
    const std::vector<float> a = RenderSound(noise, 22050);
    // Exact equality: a second render has to produce the same noise, not carry on from where the
    // first one stopped.
    EXPECT_EQ(a, RenderSound(noise, 22050));
    for (float s : a) ASSERT_LE(std::fabs(s), 1.0f);
    EXPECT_EQ(a.front(), 0.0f);
    EXPECT_EQ(a.back(), 0.0f);
    // A silent clip would pass the checks above, so the peak has to exceed 0.5 as well.
    float loudest = 0;
    for (float s : a) loudest = std::max(loudest, std::fabs(s));
    EXPECT_GT(loudest, 0.5f);
}

TEST(SoundPlanTest, WritesMonoWavsAndTheTableNamingThem) {
    korv::test::TempDir dir;
    const SoundPlan plan = SoundPlan::Parse(R"({"rate": 22050, "folder": "Sounds", "sounds": [
        {"name": "shot_gun", "shape": "noise", "seconds": 0.1},
        {"name": "victory", "shape": "tone", "seconds": 0.2, "notes": [523, 659]}]})",
                                            "sounds.json");
    const std::string out = dir.File("Sounds");
    // The files go straight into `out`; the plan's folder is not added to it but appears in the
    // table's paths.
    korv::dataexport::WriteSounds(plan, out);
    const korv::Bytes wav = korv::ReadAllBytes(out + "/victory.wav");
    // A 44-byte header, then 0.2 s at 22050 samples per second, which is 4410 samples of 2 bytes.
    ASSERT_EQ(wav.size(), 44u + 2 * 4410);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(wav[22], 1);                         // mono
    // WAV fields are stored low byte first: 22050 is 0x5622, so byte 24 is 0x22 and byte 25 is
    // 0x56.
    EXPECT_EQ(wav[24] | wav[25] << 8, 22050);      // rate
    EXPECT_EQ(wav[34], 16);                        // bits
    EXPECT_TRUE(std::filesystem::is_regular_file(out + "/shot_gun.wav"));
    const korv::Bytes xml = korv::ReadAllBytes(out + "/SoundConfig.xml");
    const std::string text(xml.begin(), xml.end());
    EXPECT_NE(text.find("<sound>"), std::string::npos);
    // The path is the plan's folder and the sound's name, without the .wav ending. The name also
    // serves as the XML element.
    EXPECT_NE(text.find("<shot_gun path=\"Sounds/shot_gun\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("<victory path=\"Sounds/victory\"/>"), std::string::npos) << text;
}

}  // namespace
