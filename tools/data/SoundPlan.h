#pragma once
// The sample sounds: a plan (JSON) of short generated clips (tones, note
// sequences, chirps and noise), written as mono 16-bit WAV files with the
// sound table that names them ("SoundConfig.xml": a root "sound" whose
// children are named after the sounds and carry the clip's resource "path").
//
//   {"rate": 22050, "folder": "Sounds",
//    "sounds": [{"name": "shot_rifle", "shape": "chirp", "seconds": 0.2,
//                "frequency": 1200, "to": 200, "volume": 0.6}, ...]}
//
// "shape" is "tone" (a sine at "frequency", or "notes": frequencies played
// in turn), "chirp" (a sweep from "frequency" to "to") or "noise" (white
// noise, the same for the same name). "volume" (default 0.5) and "fade" (the
// seconds of the rise and fall at both ends, default 0.01) are optional.

#include <cstdint>
#include <string>
#include <vector>

namespace korv::dataexport {

struct SoundRecipe {
    std::string name;     // letters, digits and '_': the element name and the file's stem
    std::string shape;    // "tone", "chirp" or "noise"
    double seconds = 0;   // above 0, at most MAX_SECONDS
    std::vector<double> notes;  // tone: the frequencies in turn (one for a plain tone)
    double to = 0;        // chirp: the last frequency (notes[0] the first)
    double volume = 0.5;  // above 0, at most 1
    double fade = 0.01;   // at least 0, at most half the length
};

struct SoundPlan {
    static constexpr double MAX_SECONDS = 2;
    int rate = 22050;                // 8000 to 48000
    std::string folder = "Sounds";   // the resource folder the table's paths name
    std::vector<SoundRecipe> sounds;

    // Throws InvalidDataException naming the file and the field.
    static SoundPlan Parse(const std::string& text, const std::string& fileName);
};

// The clip's samples at the plan's rate, each in [-1, 1].
std::vector<float> RenderSound(const SoundRecipe& sound, int rate);
// A mono 16-bit WAV file of the samples.
std::vector<uint8_t> EncodeMonoWav(const std::vector<float>& samples, int rate);
// The sound table naming every sound's clip as "<folder>/<name>".
std::string SoundConfigXml(const SoundPlan& plan);
// Writes "<name>.wav" for each sound and "SoundConfig.xml" into the folder
// (made when missing), each file atomically.
void WriteSounds(const SoundPlan& plan, const std::string& outFolder);

}  // namespace korv::dataexport
