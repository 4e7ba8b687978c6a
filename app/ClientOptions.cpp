/*
 * Turns the command line into a checked ClientOptions, or into one error message.
 * ParseClientOptions looks up each argument in the table from Rows, hands the value to that row's
 * apply function, and finally lets CheckCombination judge the set as a whole. The apply functions
 * check a value fully before they write it, and they report through the same error string.
 * ClientOptionsUsage prints from the same table, so the help text and the accepted options cannot
 * drift apart.
 */
#include "app/ClientOptions.h"

#include <charconv>
#include <cstdint>
#include <functional>

#include "app/FailureDialogs.h"
#include "engine/platform/DeviceLanguage.h"
#include "shell/AssetsLoader.h"

namespace korv::app {

namespace {

using Apply = std::function<bool(ClientOptions&, const std::string&, std::string&)>;

// One command-line option. The value placeholder does double duty: it is printed in the usage text
// and in the "needs a value" message, and being non-null is what makes the parser consume the next
// argument.
struct OptionRow {
    const char* name;
    const char* value;  // null: a flag without a value
    const char* help;
    // Takes the option's value; false with `error` set when it is unusable.
    Apply apply;
};

// Accepts text only when the whole of it is a decimal integer: from_chars skips no blanks and
// takes no leading plus, so " 5" and "+5" fail. A number too large for long long comes back
// through ec as a failure too.
bool ParseInt(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Comparing ptr with end refuses trailing characters: "12x" parses as 12 but stops before the
    // x. The output may already be written then, so callers parse into a local and not into the
    // options.
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Like ParseInt for a real number. from_chars ignores the locale, so the decimal separator is a
// point everywhere. It also accepts "nan" and "inf", which leaves it to the caller to refuse them
// by a range check.
bool ParseReal(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// An integer option within [low, high] into `target`.
Apply IntIn(const char* name, long long low, long long high, std::optional<int> ClientOptions::*target) {
    // Captures by value, because the returned function lives in the table long after IntIn has
    // returned. The name is captured as a pointer, so it has to be a string literal or something
    // that lives as long.
    return [=](ClientOptions& o, const std::string& v, std::string& error) {
        long long n = 0;
        if (!ParseInt(v, n) || n < low || n > high) {
            error = std::string(name) + ": \"" + v + "\" is not a whole number from " + std::to_string(low) + " to " +
                    std::to_string(high);
            return false;
        }
        // The cast loses nothing as long as the row's bounds fit an int; the range test was made
        // on the long long before it.
        o.*target = static_cast<int>(n);
        return true;
    };
}

// Stores a non-empty string in the given member. It does not know which option it serves, so its
// error carries no name and ParseClientOptions puts the name in front.
Apply Text(std::optional<std::string> ClientOptions::*target) {
    return [=](ClientOptions& o, const std::string& v, std::string& error) {
        if (v.empty()) {
            error = "an empty value";
            return false;
        }
        o.*target = v;
        return true;
    };
}

bool ParseSize(ClientOptions& o, const std::string& v, std::string& error) {
    const size_t x = v.find('x');
    long long w = 0, h = 0;
    // The npos test must come first, since the substr calls rely on a found x. "1280x720" splits
    // at index 4 into 1280 and 720; "1280x720x2" fails because the second part, "720x2", is not an
    // integer.
    if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 1 || h < 1 ||
        w > 8192 || h > 8192) {
        error = "--size: \"" + v + "\" is not WIDTHxHEIGHT in pixels (1 to 8192 each)";
        return false;
    }
    o.width = static_cast<int>(w);
    o.height = static_cast<int>(h);
    return true;
}

bool ParseDt(ClientOptions& o, const std::string& v, std::string& error) {
    double s = 0;
    // Written as !(s > 0) and not s <= 0 so that NaN, for which every ordering comparison is
    // false, is refused as well. Infinity falls to the s > 1 test.
    if (!ParseReal(v, s) || !(s > 0) || s > 1) {
        error = "--dt: \"" + v + "\" is not a frame time in seconds (above 0, at most 1)";
        return false;
    }
    o.dt = static_cast<float>(s);
    return true;
}

bool ParsePace(ClientOptions& o, const std::string& v, std::string& error) {
    if (v != "on" && v != "off") {
        error = "--pace: \"" + v + "\" is neither on nor off";
        return false;
    }
    o.pace = v == "on";
    return true;
}

bool ParseServer(ClientOptions& o, const std::string& v, std::string& error) {
    // Searches from the right so that a host containing colons keeps them: "::1:443" splits at
    // index 3 into host "::1" and port 443. A colon at index 0 means an empty host and is refused;
    // the host is not checked beyond that.
    const size_t colon = v.rfind(':');
    long long port = 0;
    if (colon == std::string::npos || colon == 0 || !ParseInt(v.substr(colon + 1), port) || port < 1 || port > 65535) {
        error = "--server: \"" + v + "\" is not HOST:PORT (a port from 1 to 65535)";
        return false;
    }
    o.server = v;
    return true;
}

// Parses into a local list, so the option stays as it was when an address is refused. The error
// text comes from ParseBaseAddresses, and a second --bundles replaces the first list instead of
// extending it.
bool ParseBundles(ClientOptions& o, const std::string& v, std::string& error) {
    std::vector<std::string> urls;
    if (!AssetsLoader::ParseBaseAddresses(v, urls, error)) return false;
    o.bundles = urls;
    return true;
}

bool ParseUntilDialog(ClientOptions& o, const std::string& v, std::string& error) {
    // Checks the name up front, so that a misspelt one ends the start at once instead of leaving a
    // run that waits for a dialog that cannot show.
    if (!IsFailureDialogName(v)) {
        error = "--until-dialog: \"" + v + "\" is not a failure dialog (" + FailureDialogNames() + ")";
        return false;
    }
    o.untilDialog = v;
    return true;
}

// Uses the engine's own name lookup as the test and keeps the name as typed, not the enum value,
// so whoever reads the option has to map it again.
bool ParseLanguage(ClientOptions& o, const std::string& v, std::string& error) {
    if (korv::engine::DeviceLanguageOfName(v) == korv::engine::DeviceLanguage::Unknown) {
        error = "--language: \"" + v + "\" is not a language name (English, German, French, ...)";
        return false;
    }
    o.language = v;
    return true;
}

bool ParseAudioOut(ClientOptions& o, const std::string& v, std::string& error) {
    const std::string suffix = ".wav";
    // The size test guards the subtraction, which would wrap around for a value shorter than the
    // suffix. With <= it also refuses a bare ".wav", which has no file name in front. The
    // comparison is case-sensitive, so "a.WAV" is refused.
    if (v.size() <= suffix.size() || v.compare(v.size() - suffix.size(), suffix.size(), suffix) != 0) {
        error = "--audio-out: \"" + v + "\" is not a file name ending in .wav";
        return false;
    }
    o.audioOut = v;
    return true;
}

bool ParseSeed(ClientOptions& o, const std::string& v, std::string& error) {
    long long n = 0;
    // Parsed as long long so that a value just outside 32 bits, such as 2147483648, is seen and
    // refused instead of wrapping in the cast. Negative seeds are allowed.
    if (!ParseInt(v, n) || n < INT32_MIN || n > INT32_MAX) {
        error = "--seed: \"" + v + "\" is not a whole number from " + std::to_string(INT32_MIN) + " to " +
                std::to_string(INT32_MAX);
        return false;
    }
    o.seed = static_cast<int32_t>(n);
    return true;
}

bool ParseScreenshotAt(ClientOptions& o, const std::string& v, std::string& error) {
    // Splits at the first colon, so the file name may contain more of them: "120:C:/a.png" gives
    // frame 120 and file "C:/a.png". "120:" is refused for its empty file name.
    const size_t colon = v.find(':');
    long long frame = 0;
    if (colon == std::string::npos || !ParseInt(v.substr(0, colon), frame) || frame < 1 || frame > 100000000 ||
        colon + 1 == v.size()) {
        error = "--screenshot-at: \"" + v + "\" is not N:FILE (a frame from 1 to 100000000 and a file name)";
        return false;
    }
    // Appends where other options overwrite, which is what makes the option repeatable; two
    // entries for the same frame are both kept.
    o.screenshotsAt.emplace_back(static_cast<int>(frame), v.substr(colon + 1));
    return true;
}

const std::vector<OptionRow>& Rows() {
    // Built on the first call and kept until the program ends, so pointers to its rows stay valid.
    // The flag rows return the result of their assignment, which both sets the flag and reports
    // success. Names have to be unique, because the lookup compares them whole and keeps the last
    // match.
    static const std::vector<OptionRow> rows = {
        {"--headless", nullptr, "run without a window (needs --frames)",
         [](ClientOptions& o, const std::string&, std::string&) { return o.headless = true; }},
        {"--frames", "N", "stop after N frames", IntIn("--frames", 1, 100000000, &ClientOptions::frames)},
        {"--until-scene", "NAME", "stop 60 frames after the scene loads (exit 1 when it never does)",
         Text(&ClientOptions::untilScene)},
        {"--until-dialog", "NAME",
         "stop 60 frames after the failure dialog shows: a connection dialog's name or alert (exit 1 when it never does)",
         ParseUntilDialog},
        {"--screenshot", "FILE", "write the last frame as PNG", Text(&ClientOptions::screenshot)},
        {"--audio-out", "FILE.wav",
         "write the mixed sound to FILE.wav (16-bit stereo, 48 kHz) and the mixer's calls to FILE.record.txt at the end",
         ParseAudioOut},
        {"--size", "WxH", "the screen size in pixels (default 1280x720)", ParseSize},
        {"--dt", "S", "the time step of every frame in seconds (default 1/60)", ParseDt},
        {"--pace", "on|off",
         "keep frames to wall-clock time (by default in a window, and headless with --server)", ParsePace},
        {"--resources", "DIR", "the shipped resources (default: the executable's folder)",
         Text(&ClientOptions::resources)},
        {"--data", "DIR", "the design data folder (default: <resources>/Export)", Text(&ClientOptions::data)},
        {"--server", "HOST:PORT", "the login server's address", ParseServer},
        {"--ca", "FILE", "the certificate authorities (PEM) that TLS and HTTPS trust", Text(&ClientOptions::caFile)},
        {"--bundles", "URL[,URL]", "the content server's base addresses, tried in turn", ParseBundles},
        {"--offline", nullptr,
         "the offline build: no server, requests answered in-process, starting with the offline start-up "
         "(BundlesLoaderScene) unless --first-scene says otherwise",
         [](ClientOptions& o, const std::string&, std::string&) { return o.offline = true; }},
        {"--first-scene", "NAME",
         "the scene to start with (default: the build list's first, with --offline its offline first)",
         Text(&ClientOptions::firstScene)},
        {"--memory", "MB", "the system memory the device reports", IntIn("--memory", 1, 1048576, &ClientOptions::memoryMB)},
        {"--language", "NAME", "the device's language (English, German, ...)", ParseLanguage},
        {"--mission", "ID", "play the local battle of that mission row (the local account), through the loading screen",
         IntIn("--mission", 1, 1000000000, &ClientOptions::missionId)},
        {"--check-client", nullptr,
         "with --mission or --input: whenever a battle scene is idle its units must equal the engine's (else "
         "\"client differs: \", exit 1)",
         [](ClientOptions& o, const std::string&, std::string&) { return o.checkClient = true; }},
        {"--autoplay", nullptr,
         "with --mission: the AI plays the player's units too, by taps on the board; exit 0 60 frames after the "
         "battle's end, 1 when the frames run out first; with --input: it plays the player's side of every battle "
         "the script reaches, and the run ends 60 frames after the script's last line",
         [](ClientOptions& o, const std::string&, std::string&) { return o.autoplay = true; }},
        {"--seed", "N", "the seed of the shared and the engine's random generators", ParseSeed},
        {"--input", "FILE",
         "play the input script frame by frame: taps, keys, waits for the HUD, taps on objects and cells, screenshots "
         "(exit 1 when a line cannot be played or the frames end in a wait); with --autoplay the AI plays each battle",
         Text(&ClientOptions::input)},
        {"--record-input", "FILE",
         "write the play, when the run ends, as an input script for --input: taps and holds of HUD objects by name, "
         "taps on board cells, drags, and a wait-hud at each ready HUD",
         Text(&ClientOptions::recordInput)},
        {"--screenshot-at", "N:FILE", "write frame N as PNG (repeatable)", ParseScreenshotAt},
    };
    return rows;
}

// Faults of the whole set; empty when none.
std::string CheckCombination(const ClientOptions& o) {
    // These tests run after all arguments are read, so the order on the command line does not
    // matter. Only the first fault found is reported. The optionals are tested for being set, not
    // for their value.
    if (o.headless && !o.frames) return "--headless needs --frames N (a headless run has no other end)";
    if (o.offline && o.server) return "--offline and --server exclude each other";
    if (o.checkClient && !o.missionId && !o.input)
        return "--check-client needs --mission ID or --input FILE (the battles it checks)";
    if (o.missionId && o.server) return "--mission plays a local battle: it excludes --server";
    if (o.autoplay && !o.missionId && !o.input)
        return "--autoplay needs --mission ID or --input FILE (the battles it plays)";
    // The last frame itself is allowed: with --frames 240, a picture at 240 passes and one at 241
    // is refused. Without --frames there is no known end to compare with.
    for (const auto& [frame, file] : o.screenshotsAt)
        if (o.frames && frame > *o.frames)
            return "--screenshot-at " + std::to_string(frame) + ":" + file + ": the run has only " +
                   std::to_string(*o.frames) + " frames";
    return {};
}

}  // namespace

bool ClientOptions::Paced() const {
    // An explicit --pace wins in both modes, so off also unpaces a window. Otherwise a headless
    // run without a server is the one case that runs as fast as it can.
    if (pace) return *pace;
    return !headless || server.has_value();
}

// The first argument is already looked up as an option, so args must not contain the program's
// name. Options are gathered in a local that is dropped on the first fault. When a single-value
// option is repeated, the last one wins.
std::optional<ClientOptions> ParseClientOptions(const std::vector<std::string>& args, std::string& error) {
    ClientOptions options;
    for (size_t k = 0; k < args.size(); ++k) {
        const OptionRow* row = nullptr;
        for (const OptionRow& candidate : Rows())
            if (args[k] == candidate.name) row = &candidate;
        if (!row) {
            error = "unknown argument \"" + args[k] + "\"";
            return std::nullopt;
        }
        std::string value;
        if (row->value) {
            if (k + 1 >= args.size()) {
                error = args[k] + " needs a value (" + row->value + ")";
                return std::nullopt;
            }
            // Takes the next argument whatever it looks like and steps over it, so it is not read
            // as an option itself: "--data --offline" makes "--offline" the data folder.
            value = args[++k];
        }
        if (!row->apply(options, value, error)) {
            // Errors that already begin with "--" name their option; the others get the name here.
            // An empty value for --data becomes "--data: an empty value".
            if (error.rfind("--", 0) != 0) error = std::string(row->name) + ": " + error;
            return std::nullopt;
        }
    }
    // Also clears whatever the caller had left in error, as an empty result means the set is
    // valid.
    error = CheckCombination(options);
    if (!error.empty()) return std::nullopt;
    return options;
}

// A row becomes, for example, "  --frames N  stop after N frames"; a flag has no placeholder after
// its name.
std::string ClientOptionsUsage() {
    std::string text;
    for (const OptionRow& row : Rows())
        text += std::string("  ") + row.name + (row.value ? std::string(" ") + row.value : "") + "  " + row.help + "\n";
    return text;
}

}  // namespace korv::app
