// The PvP rating configuration asset as the resource loader reads it from
// "<path>.asset.json". Any text loads or is refused with an error naming the
// file; what loads answers every look-up without fault.

#include <cstdint>
#include <string>

#include "core/Files.h"
#include "core/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "fuzz/FuzzSupport.h"
#include "progression/PvpRatingConfig.h"
#include "shell/ClientProjectSettings.h"
#include "shell/ClientTypes.h"

namespace engine = korv::engine;
using KorvaneCommon::PvpRatingConfig;
using KorvaneCommon::PvpRatingSectionType;

// Writes the input as the asset file in a temporary resource folder, loads it through the resource
// loader, then queries the result with a small range of keys. The file is written and the folders
// are scoped before the load, which looks the asset up by a path without the suffix.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The shift binds before the comparison, so 65536 bytes still run and 65537 are skipped.
    if (size > 1 << 16) return 0;
    korv::fuzz::TempFolders folders;
    std::filesystem::create_directories(folders.Resources() / "Configs");
    korv::fuzz::WriteFile(folders.Resources() / "Configs/PvpRatingConfig.asset.json", std::span<const uint8_t>(data, size));
    korv::Files::ScopedFolders scoped(folders.Resources().string(), folders.Persistent().string());
    engine::World world(ClientProjectSettings());
    RegisterClientTypes();
    // Created before the load because the refusal branch reads the errors logged during it.
    CapturingLogSink log;
    const PvpRatingConfig* config = engine::Resources::Load<PvpRatingConfig>("Configs/PvpRatingConfig");
    if (!config) {
        for (const std::string& line : log.Messages(LogLevel::Error))
            korv::fuzz::Expect(line.find("Configs/PvpRatingConfig") != std::string::npos,
                               "a refusal that names no file: " + line);
        return 0;
    }
    // Keys run from -2 to 7, so negative ones reach the look-ups too.
    for (int32_t key = -2; key < 8; ++key) {
        const std::string* league = config->LeagueSprite(key);
        // Null is a valid answer for a key without a picture; a non-null pointer must lead to
        // non-empty text.
        korv::fuzz::Expect(!league || !league->empty(), "an empty league picture given as one");
        const std::string* rank = config->RankSprite(key);
        korv::fuzz::Expect(!rank || !rank->empty(), "an empty rank picture given as one");
        (void)config->LeagueGradient(key);
        (void)config->RankGradient(key);
        (void)config->LeagueShortLableKey(key);
        (void)config->TextKeys().SectionButtonKey(static_cast<PvpRatingSectionType>(key));
    }
    return 0;
}
