/*
 * Turns a JSON plan of sounds into WAV files and an XML table that names them. Parse checks the
 * fields it reads and fills a SoundPlan; WriteSounds then renders each recipe to float samples,
 * encodes them as 16-bit PCM and writes the clips, followed by the table. The later steps do not
 * check again: the table's XML rests on the names Parse accepts, and the 16-bit conversion on the
 * clamp in RenderSound.
 */
#include "tools/data/SoundPlan.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>

#include "core/Exceptions.h"
#include "core/Stream.h"
#include "tools/data/JsonSource.h"

namespace korv::dataexport {

namespace {

[[noreturn]] void Fail(const std::string& file, const std::string& field, const std::string& problem) {
    throw InvalidDataException(file + ": " + field + ": " + problem);
}

double Value(const Json& value, double low, double high, bool lowOpen, const std::string& file,
             const std::string& field) {
    if (!value.is_number()) Fail(file, field, "expected a number, found " + JsonKindName(value));
    const double v = value.get<double>();
    if (!std::isfinite(v) || v > high || (lowOpen ? v <= low : v < low))
        Fail(file, field, std::to_string(v) + " is out of " + (lowOpen ? "(" : "[") + std::to_string(low) + ", " +
                              std::to_string(high) + "]");
    return v;
}

// A missing key returns the fallback as it stands, without the range check, so Parse tests for
// required fields before it calls this.
double Number(const Json& object, const char* key, double fallback, double low, double high, bool lowOpen,
              const std::string& file, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    return Value(*it, low, high, lowOpen, file, where + "." + key);
}

// The name becomes an XML element and a file stem, so it holds no character that would need
// escaping, and no leading digit, which XML does not allow in an element name.
bool PlainName(const std::string& name) {
    return !name.empty() && name.size() <= 64 && !(name[0] >= '0' && name[0] <= '9') &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
           });
}

// A folder of plain names joined by '/', never leaving the resources.
bool PlainFolder(const std::string& folder) {
    if (folder.empty()) return false;
    size_t start = 0;
    while (true) {
        // Takes one part per turn: "Sounds/ui" gives "Sounds", then "ui". A leading, trailing or
        // doubled slash gives an empty part, and ".." holds dots, so PlainName refuses both.
        const size_t slash = folder.find('/', start);
        const std::string part = folder.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!PlainName(part)) return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

}  // namespace

SoundPlan SoundPlan::Parse(const std::string& text, const std::string& file) {
    const Json root = ParseJsonSource(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), file);
    if (!root.is_object()) Fail(file, "the plan", "expected an object, found " + JsonKindName(root));
    SoundPlan plan;
    plan.rate = static_cast<int>(Number(root, "rate", plan.rate, 8000, 48000, false, file, "the plan"));
    if (auto it = root.find("folder"); it != root.end()) {
        if (!it->is_string() || !PlainFolder(it->get<std::string>()))
            Fail(file, "folder", "expected names of letters, digits and _ joined by /");
        plan.folder = it->get<std::string>();
    }
    auto sounds = root.find("sounds");
    if (sounds == root.end() || !sounds->is_array()) Fail(file, "sounds", "expected an array of sounds");
    // Half the rate is the highest frequency the samples can carry, 11025 for the default 22050,
    // so the rate has to be read before the sounds.
    const double nyquist = plan.rate / 2.0;
    std::set<std::string> names;
    for (size_t k = 0; k < sounds->size(); ++k) {
        const Json& s = (*sounds)[k];
        const std::string where = "sounds[" + std::to_string(k) + "]";
        if (!s.is_object()) Fail(file, where, "expected an object, found " + JsonKindName(s));
        SoundRecipe recipe;
        auto name = s.find("name");
        if (name == s.end() || !name->is_string() || !PlainName(name->get<std::string>()))
            Fail(file, where + ".name", "expected a name of letters, digits and _ (at most 64)");
        recipe.name = name->get<std::string>();
        // A second sound of the same name would overwrite the first one's WAV file and repeat its
        // element in the table.
        if (!names.insert(recipe.name).second) Fail(file, where + ".name", "\"" + recipe.name + "\" is named twice");
        auto shape = s.find("shape");
        if (shape == s.end() || !shape->is_string() ||
            (*shape != "tone" && *shape != "chirp" && *shape != "noise"))
            Fail(file, where + ".shape", "expected \"tone\", \"chirp\" or \"noise\"");
        recipe.shape = shape->get<std::string>();
        if (s.find("seconds") == s.end()) Fail(file, where + ".seconds", "missing");
        recipe.seconds = Number(s, "seconds", 0, 0, MAX_SECONDS, true, file, where);
        recipe.volume = Number(s, "volume", recipe.volume, 0, 1, true, file, where);
        // The upper bound depends on seconds, so that is read first: 0.2 seconds allow a fade of
        // up to 0.1.
        recipe.fade = Number(s, "fade", recipe.fade, 0, recipe.seconds / 2, false, file, where);
        // For a tone, notes wins and frequency is then not read. Otherwise a tone or chirp stores
        // its frequency as notes[0], where RenderSound looks for it; noise leaves the list empty.
        if (recipe.shape == "tone" && s.find("notes") != s.end()) {
            const Json& notes = s.at("notes");
            if (!notes.is_array() || notes.empty() || notes.size() > 64)
                Fail(file, where + ".notes", "expected an array of 1 to 64 frequencies");
            for (size_t n = 0; n < notes.size(); ++n)
                recipe.notes.push_back(
                    Value(notes[n], 20, nyquist, false, file, where + ".notes[" + std::to_string(n) + "]"));
        } else if (recipe.shape != "noise") {
            if (s.find("frequency") == s.end()) Fail(file, where + ".frequency", "missing");
            recipe.notes.push_back(Number(s, "frequency", 0, 20, nyquist, false, file, where));
        }
        if (recipe.shape == "chirp") {
            if (s.find("to") == s.end()) Fail(file, where + ".to", "missing");
            recipe.to = Number(s, "to", 0, 20, nyquist, false, file, where);
        }
        plan.sounds.push_back(std::move(recipe));
    }
    return plan;
}

std::vector<float> RenderSound(const SoundRecipe& sound, int rate) {
    const size_t count = std::max<size_t>(1, static_cast<size_t>(std::lround(sound.seconds * rate)));
    const size_t fade = static_cast<size_t>(sound.fade * rate);
    std::vector<float> out(count);
    // Noise from the name: the same clip on every build.
    uint32_t state = 2166136261u;
    for (char c : sound.name) state = (state ^ static_cast<uint8_t>(c)) * 16777619u;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        double v = 0;
        if (sound.shape == "noise") {
            state = state * 1664525u + 1013904223u;
            // The top 24 bits divided by 2^24 give [0, 1), stretched here to [-1, 1). The low bits
            // of such a generator repeat after short cycles, so they are dropped.
            v = (state >> 8) / double(1u << 24) * 2 - 1;
        } else {
            // t stays below 1 and cuts the clip into equal shares: with 3 notes, t = 0.5 gives
            // index 1. The min keeps the index inside the list.
            double f = sound.notes.empty() ? 0 : sound.notes[std::min(sound.notes.size() - 1, static_cast<size_t>(t * sound.notes.size()))];
            if (sound.shape == "chirp") f = sound.notes[0] + (sound.to - sound.notes[0]) * t;
            // Summing the phase keeps the wave continuous when f changes; computing it from the
            // time and the current f would make it jump between notes.
            phase += 2 * std::numbers::pi * f / rate;
            v = std::sin(phase);
        }
        double gain = sound.volume;
        // The gain is 0 at the first and last sample. A fade of 0.01 at 22050 is 220 samples, so
        // sample 110 of a longer clip has half the volume. A fade of 0 samples is skipped, as it
        // would divide by zero.
        if (fade > 0) gain *= std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(count - 1 - i) / fade});
        out[i] = static_cast<float>(std::clamp(v * gain, -1.0, 1.0));
    }
    return out;
}

std::vector<uint8_t> EncodeMonoWav(const std::vector<float>& samples, int rate) {
    std::vector<uint8_t> out;
    out.reserve(44 + samples.size() * 2);
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(s[i]));
    };
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    text("RIFF");
    // The RIFF size leaves out its own tag and length, 8 bytes: 44 - 8 = 36 header bytes plus the
    // samples.
    put(36 + data, 4);
    text("WAVE");
    text("fmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    text("data");
    put(data, 4);
    // 1 becomes 32767 and -1 becomes -32767; input beyond [-1, 1] would not fit 16 bits.
    for (float s : samples) put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767.0))), 2);
    return out;
}

std::string SoundConfigXml(const SoundPlan& plan) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<sound>\n";
    for (const SoundRecipe& s : plan.sounds) xml += "  <" + s.name + " path=\"" + plan.folder + "/" + s.name + "\"/>\n";
    return xml + "</sound>\n";
}

void WriteSounds(const SoundPlan& plan, const std::string& outFolder) {
    std::filesystem::create_directories(outFolder);
    // outFolder is where the files land; plan.folder appears only in the table's paths, so the two
    // may differ.
    for (const SoundRecipe& s : plan.sounds)
        WriteAllBytes(outFolder + "/" + s.name + ".wav", EncodeMonoWav(RenderSound(s, plan.rate), plan.rate));
    const std::string xml = SoundConfigXml(plan);
    WriteAllBytes(outFolder + "/SoundConfig.xml", std::span(reinterpret_cast<const uint8_t*>(xml.data()), xml.size()));
}

}  // namespace korv::dataexport
