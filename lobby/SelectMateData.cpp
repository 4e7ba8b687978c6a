/*
 * Builds a mate's display record by going from mate index to unit data id, and from that id to
 * portrait, icon and lock state. ForMate drives the other lookups, each of which has a fallback
 * for a missing table row. Levels come separately from MateLevel, because they belong to the
 * signed-in account and not to the game tables.
 */
#include "lobby/SelectMateData.h"

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Log.h"
#include "data/tables/CharactersDB.h"
#include "data/tables/UnitsDB.h"
#include "engine/render/Texture.h"
#include "hud/ArmorIconData.h"
#include "hud/GameMessageUI.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using namespace KorvaneServer::GameData;

std::shared_ptr<engine::Sprite> SelectMateLookups::PortraitSprite(const std::string& portraitName) {
    engine::Texture2D* texture = GameMessageUI::GetPortrait(portraitName);
    if (!texture) return nullptr;
    return engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        {0.5f, 0.5f});
}

// The mates row wins even if its picture cannot be found; the character table is tried just for
// units without such a row.
std::shared_ptr<engine::Sprite> SelectMateLookups::GetPortrait(int32_t unitDataId) {
    if (const MatesData* mate = MatesDataDB::GetByUnitId(unitDataId)) return PortraitSprite(mate->PortraitName);
    const UnitData* unit = UnitsDB::Get(unitDataId);
    const int32_t prefabId = unit ? unit->defaultPrefabId : 0;
    // A missing unit row and a prefab id of 0 both end here and are logged. A prefab id that no
    // character uses gives null without a log entry.
    if (prefabId == 0) {
        Log::Error("default prefab Id not specified for unit " + std::to_string(unitDataId));
        return nullptr;
    }
    const CharacterData* character = CharactersDB::GetByPrefabId(prefabId);
    return character ? PortraitSprite(character->portrait) : nullptr;
}

std::string SelectMateLookups::GetIcon(int32_t unitDataId) {
    const MatesData* mate = MatesDataDB::GetByUnitId(unitDataId);
    // Each step passes null on, so a missing row, icon table or icon all end in the empty string.
    const ArmorIconData* icons = mate ? ArmorIconData::Shared() : nullptr;
    const std::string* icon = icons ? icons->GetIcon(mate->IconIndex, false) : nullptr;
    return icon ? *icon : std::string();
}

MateType SelectMateLookups::GetLockedState(int32_t unitDataId) {
    const MatesData* mate = MatesDataDB::GetByUnitId(unitDataId);
    return mate ? mate->MateType : MateType::FREE;
}

// Mate index 4 becomes PlayerUnits value 5 and Index 5.
SelectMateData SelectMateLookups::ForMate(int32_t mateIndex) {
    const auto unit = static_cast<AccountData::PlayerUnits>(mateIndex + 1);
    const AccountData* account = SessionAccount::Get();
    SelectMateData data;
    // A mate's unit data id is a game parameter: any account answers it.
    data.MateId = account ? account->GetPlayerUnitDataId(unit) : AccountData().GetPlayerUnitDataId(unit);
    data.Index = mateIndex + 1;
    // A mate whose unit data id is 0 is one the game data gives no unit: an empty cell, with
    // no unit row, portrait or mates row to look up.
    if (data.MateId == 0) return data;
    data.Portrait = GetPortrait(data.MateId);
    data.Icon = GetIcon(data.MateId);
    data.LockedState = GetLockedState(data.MateId);
    return data;
}

int32_t SelectMateLookups::MateLevel(int32_t mateIndex, int32_t fallback) {
    const AccountData* account = SessionAccount::Get();
    // The negative test comes before the cast to an unsigned type. An Index of 0, less one,
    // arrives here as -1 and takes the fallback.
    if (!account || mateIndex < 0 || static_cast<size_t>(mateIndex) >= account->matesData.size()) return fallback;
    return account->matesData[static_cast<size_t>(mateIndex)].level;
}

}  // namespace KorvaneCommon::UI
