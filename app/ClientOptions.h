#pragma once
// The arguments of the client `korvane`. Each option is one row of a table
// (name, value placeholder, what it sets), so a new option is one more row.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korv::app {

struct ClientOptions {
    bool headless = false;                   // --headless (else a window)
    std::optional<int> frames;               // --frames N (unset: until quit or the window closes)
    std::optional<std::string> untilScene;   // --until-scene NAME: stop 60 frames after it loads
    std::optional<std::string> untilDialog;  // --until-dialog NAME: stop 60 frames after that failure dialog shows
    std::optional<std::string> screenshot;   // --screenshot FILE: the last frame as PNG
    std::optional<std::string> audioOut;     // --audio-out FILE.wav: the mixed sound as 16-bit WAV, its record beside it
    int width = 1280, height = 720;          // --size WxH
    float dt = 1.0f / 60;                    // --dt S: every frame's step, in both modes
    std::optional<bool> pace;                // --pace on|off (unset: see Paced)
    std::optional<std::string> resources;    // --resources DIR
    std::optional<std::string> data;         // --data DIR (default <resources>/Export)
    std::optional<std::string> server;       // --server HOST:PORT: the login server
    std::optional<std::string> caFile;       // --ca FILE: the authorities TLS and HTTPS trust
    std::vector<std::string> bundles;        // --bundles URL[,URL]: the content server's base addresses
    bool offline = false;                    // --offline: the offline build
    std::optional<std::string> firstScene;   // --first-scene NAME (default: the build list's first, or offline first)
    std::optional<int> memoryMB;             // --memory MB: the system memory the device reports
    std::optional<std::string> language;     // --language NAME: the device's language
    std::optional<int> missionId;            // --mission ID: the local battle of that mission row
    bool checkClient = false;                // --check-client: each battle scene's board against the engine's when idle
    bool autoplay = false;                   // --autoplay: the AI brain plays the player's units too, by taps (every battle, with --input)
    std::optional<int32_t> seed;             // --seed N: the shared and the engine's random generators
    std::optional<std::string> input;        // --input FILE: the input script played frame by frame (ScriptedInput.h)
    std::optional<std::string> recordInput;  // --record-input FILE: the play written as an input script (RecordedPlay.h)
    // --screenshot-at N:FILE (repeatable): frame N as PNG, in the order given.
    std::vector<std::pair<int, std::string>> screenshotsAt;

    // Frames are paced to wall-clock time: always in a window; headless when
    // --pace on, or by default when a server is given (so that re-send and
    // retry times measured in frame time stay true).
    bool Paced() const;
};

// The options, or nullopt with `error` naming the fault.
std::optional<ClientOptions> ParseClientOptions(const std::vector<std::string>& args, std::string& error);

// One line per option, for the usage text.
std::string ClientOptionsUsage();

}  // namespace korv::app
