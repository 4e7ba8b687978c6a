// The per-mate display data asset as the resource loader reads it from
// "<path>.asset.json": any text loads, or is refused with an error naming the
// file, without fault.

#include <cstdint>
#include <string>

#include "core/Files.h"
#include "core/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "fuzz/FuzzSupport.h"
#include "lobby/MateLocalData.h"
#include "shell/ClientProjectSettings.h"
#include "shell/ClientTypes.h"

namespace engine = korv::engine;

// Besides the text itself, the target needs the asset on disk and the class registered: the bytes
// are written where the loader looks, then fetched by path without its ".asset.json" ending.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    korv::fuzz::TempFolders folders;
    std::filesystem::create_directories(folders.Resources() / "Configs");
    korv::fuzz::WriteFile(folders.Resources() / "Configs/MateFuzz.asset.json", std::span<const uint8_t>(data, size));
    korv::Files::ScopedFolders scoped(folders.Resources().string(), folders.Persistent().string());
    engine::World world(ClientProjectSettings());
    RegisterClientTypes();
    KorvaneCommon::UI::MateLocalData::RegisterType();
    // The sink starts after the world and the types are set up, so the errors checked below come
    // from the load alone.
    CapturingLogSink log;
    const auto* mates = engine::Resources::Load<KorvaneCommon::UI::MateLocalData>("Configs/MateFuzz");
    if (mates) {
        size_t count = 0;
        // The sum is thrown away; walking the list reads each loaded mate's name length and lock
        // flag, so a damaged entry shows here.
        for (const KorvaneCommon::UI::MateHelper& mate : mates->Mates()) count += mate.Name.size() + mate.IsLocked;
        (void)count;
        return 0;
    }
    // With no asset returned, each logged error must contain the file's name.
    for (const std::string& line : log.Messages(LogLevel::Error))
        korv::fuzz::Expect(line.find("MateFuzz") != std::string::npos, "a refusal that names no file: " + line);
    return 0;
}
