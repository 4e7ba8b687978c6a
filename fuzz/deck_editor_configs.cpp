// The deck editors' configuration assets as the resource loader reads them:
// the first byte picks the armor editor's, the common or the mates' asset,
// the rest is its "<path>.asset.json". Any text loads or is refused with an
// error naming the file; what loads answers its look-ups without fault.

#include <cstdint>
#include <string>
#include <typeindex>

#include "core/Files.h"
#include "core/Log.h"
#include "decks/ArmorsDeckEditorConfig.h"
#include "decks/CardsCollectionData2.h"
#include "decks/CommonDeckEditorsConfig.h"
#include "decks/MatesDeckEditorConfig.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "fuzz/FuzzSupport.h"
#include "shell/ClientProjectSettings.h"
#include "shell/ClientTypes.h"

namespace engine = korv::engine;
using namespace KorvaneClient;
using KorvaneServer::GameData::CardData;

namespace {

// Asks the loaded asset for values inside and outside what it may hold, and checks that its three
// filter look-ups and its toggle list agree with one another. Results cast to void are called only
// to show that the call itself survives.
void LookUps(const ArmorsDeckEditorConfig& config) {
    for (int32_t armor = -1; armor < 6; ++armor) (void)config.GetArmorIcon(static_cast<ArmorsDeckEditorConfig::ArmorType>(armor));
    // typeid(int) stands for a kind that is no card enum, so the look-ups also meet a type they
    // may have no records for.
    const std::type_index kinds[] = {typeid(CardData::Type), typeid(CardData::Rarity), typeid(CardData::AmmoType),
                                     typeid(KorvaneCommon::UI::CardsCollectionData2::FilterViewed), typeid(int)};
    for (const std::type_index& kind : kinds)
        for (int32_t value = -2; value < 23; ++value) {
            const bool present = config.CheckFilterDataPresence(kind, value);
            const std::string key = config.GetLableTextKeyForFilter(kind, value);
            // The rule runs one way: a value without a toggle must give an empty key, while a
            // present value may have an empty key too.
            korv::fuzz::Expect(present || key.empty(), "a label key for a value without a toggle");
            (void)config.GetFilterIconForFilter(kind, value);
        }
    for (const auto& toggle : config.GetFilterToggles())
        korv::fuzz::Expect(config.CheckFilterDataPresence(toggle.filterType, toggle.value) && !toggle.isOn,
                           "a toggle made for a value without a record, or on");
    (void)config.FilterTogglePrefab();
    (void)config.CardLevelsCellPrefab();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no selector byte, and size - 1 below would wrap around to a huge length.
    if (size == 0 || size > 1 << 16) return 0;
    korv::fuzz::TempFolders folders;
    std::filesystem::create_directories(folders.Resources() / "Configs");
    korv::fuzz::WriteFile(folders.Resources() / "Configs/Fuzz.asset.json", std::span<const uint8_t>(data + 1, size - 1));
    // The folders are redirected before the world is made and the asset loaded, so "Configs/Fuzz"
    // resolves to the file just written.
    korv::Files::ScopedFolders scoped(folders.Resources().string(), folders.Persistent().string());
    engine::World world(ClientProjectSettings());
    RegisterClientTypes();
    // Must exist before the load, since the check at the end reads the errors it captured.
    CapturingLogSink log;
    bool loaded = false;
    // The remainder picks the asset type: a first byte of 7 gives 1, the common configuration, and
    // 8 gives 2, the mates' one.
    switch (data[0] % 3) {
    case 0:
        if (const auto* c = engine::Resources::Load<ArmorsDeckEditorConfig>("Configs/Fuzz")) loaded = true, LookUps(*c);
        break;
    case 1:
        if (const auto* c = engine::Resources::Load<CommonDeckEditorsConfig>("Configs/Fuzz")) loaded = true, (void)c->EquilizerItemPrefab();
        break;
    default:
        if (const auto* c = engine::Resources::Load<MatesDeckEditorConfig>("Configs/Fuzz")) {
            loaded = true;
            (void)c->MateUpdateCardsSlotPrefab();
            (void)c->EquilizerEffortValues();
            (void)c->AnimationsDuration();
        }
        break;
    }
    // Only a load that gave null is checked here; errors logged beside a successful load are not
    // looked at.
    if (!loaded)
        for (const std::string& line : log.Messages(LogLevel::Error))
            korv::fuzz::Expect(line.find("Configs/") != std::string::npos, "a refusal that names no file: " + line);
    return 0;
}
