// The battle panels' configuration assets as the resource loader reads them:
// the first byte picks one of the seven asset types or the armour icon set,
// the rest is its "<path>.asset.json". Any text loads or is refused with an
// error naming the file; what loads answers its look-ups (status entries and
// borders for every status kind, icons for every index) without fault.

#include <cstdint>
#include <string>

#include "core/Files.h"
#include "core/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "fuzz/FuzzSupport.h"
#include "hud/ArmorIconData.h"
#include "hud/BattleUiConfigs.h"
#include "shell/ClientProjectSettings.h"
#include "shell/ClientTypes.h"

namespace engine = korv::engine;
using namespace KorvaneClient;

namespace {

// Relative to the resources folder and without a suffix: the entry point appends ".asset.json"
// when it writes the file, while Load passes the path as it stands, so both must keep using this
// constant.
constexpr const char* PATH = "Configs/Fuzz";

void LookUps(const UnitStatusInfoConfig& config) {
    // Tries the 32 single-bit values. The shift is done unsigned because bit 31 does not fit a
    // positive int32_t; the cast then gives the lowest int32_t as a status type.
    for (int bit = 0; bit < 32; ++bit) {
        const auto type = static_cast<StatusType>(static_cast<int32_t>(uint32_t{1} << bit));
        // A kind without an entry is allowed, so null is skipped; an entry that is found must be
        // of the kind asked for.
        if (const StatusData* data = config.FindStatusData(type))
            korv::fuzz::Expect(data->GetStatusType() == type, "a status entry of another kind was found");
        (void)config.StatusBorderColor(type);
    }
}

void LookUps(const KorvaneCommon::ArmorIconData& icons) {
    // Starts at -2 so that negative indexes are asked for as well as 0 to 11, each in both the
    // whole and the fractured form.
    for (int32_t index = -2; index < 12; ++index)
        for (bool fractured : {false, true}) {
            const std::string* icon = icons.GetIcon(index, fractured);
            const KorvaneCommon::ArmorIcon* first = nullptr;
            // Works out the expected answer on its own by a plain scan. Where entries share an
            // index the first in list order wins: with two entries for index 3, GetIcon(3) must
            // give the earlier one's icon.
            for (const auto& entry : icons._icons)
                if (!first && entry.IconIndex == index) first = &entry;
            korv::fuzz::Expect((icon != nullptr) == (first != nullptr), "an icon found without its entry or missed");
            // A non-null icon implies a non-null first by the check above, which therefore has to
            // stay ahead of this one.
            if (icon) korv::fuzz::Expect(*icon == (fractured ? first->FracturedIcon : first->Icon), "not the first entry's icon");
        }
}

template <class T>
const T* Load() {
    return engine::Resources::Load<T>(PATH);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The selector byte is read from data[0] and the asset text starts at data + 1, so at least
    // one byte is needed. A single byte gives an empty asset file.
    if (size == 0) return 0;
    korv::fuzz::TempFolders folders;
    std::filesystem::create_directories(folders.Resources() / "Configs");
    korv::fuzz::WriteFile(folders.Resources() / (std::string(PATH) + ".asset.json"), std::span<const uint8_t>(data + 1, size - 1));
    // Declared after the temporary folders and before the world, so it is destroyed in between:
    // the world goes first, then the folder override, then the folders themselves.
    korv::Files::ScopedFolders scoped(folders.Resources().string(), folders.Persistent().string());
    engine::World world(ClientProjectSettings());
    RegisterClientTypes();
    CapturingLogSink log;
    bool loaded = false;
    // The remainder keeps every byte value usable: 0 to 6 pick a configuration and 7 falls to the
    // default, so byte 15 reads the armour icons.
    switch (data[0] % 8) {
    case 0:
        if (const auto* c = Load<InitiativeBarConfig>()) loaded = true, (void)c->RoundsAmount();
        break;
    case 1:
        loaded = Load<InitiativeBarAnimationConfig>() != nullptr;
        break;
    case 2:
        loaded = Load<InitiativeBarInfoPanelConfig>() != nullptr;
        break;
    case 3:
        loaded = Load<TeamUnitBattlePanelsConfig>() != nullptr;
        break;
    case 4:
        loaded = Load<BattleInfoPanelConfig>() != nullptr;
        break;
    case 5:
        if (const auto* c = Load<UnitStatusInfoConfig>()) loaded = true, LookUps(*c);
        break;
    case 6:
        if (const auto* c = Load<BattleUiConfigs>()) {
            loaded = true;
            // A loaded parent may still have no status configuration, so the nested one is tested
            // before its look-ups.
            if (const auto* statuses = c->GetUnitStatusInfoConfig()) LookUps(*statuses);
        }
        break;
    default:
        KorvaneCommon::ArmorIconData::RegisterType();
        if (const auto* c = Load<KorvaneCommon::ArmorIconData>()) loaded = true, LookUps(*c);
        break;
    }
    // Checked only after a failed load; every error line logged must then contain "Fuzz" or
    // "Configs/", not just one of them.
    if (!loaded)
        for (const std::string& line : log.Messages(LogLevel::Error))
            korv::fuzz::Expect(line.find("Fuzz") != std::string::npos || line.find("Configs/") != std::string::npos,
                               "a refusal that names no file: " + line);
    return 0;
}
