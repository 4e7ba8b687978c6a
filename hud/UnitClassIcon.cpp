/*
 * Turns a unit into an index into the shared armour icons and that index into a sprite name, with
 * -1 and an empty string as the answers when there is nothing to show.
 */
#include "hud/UnitClassIcon.h"

#include "account/AccountData.h"
#include "data/tables/MatesDataDB.h"
#include "hud/ArmorIconData.h"
#include "protocol/session/ServerRequest.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneClient {

int32_t UnitClassIconIndex(const KorvaneServer::ServerUnit& unit) {
    const KorvaneServer::GameData::AccountData* account = KorvaneServer::ServerRequest::account();
    if (!account) return -1;
    if (unit.IsMainHero()) return static_cast<int32_t>(account->selectedArmor);
    if (!unit.IsMate()) return -1;
    const auto* mate = KorvaneServer::GameData::MatesDataDB::GetByUnitId(account->GetPlayerUnitDataId(unit.playerUnitType));
    return mate ? mate->IconIndex : -1;
}

std::string UnitClassIconSprite(const KorvaneServer::ServerUnit& unit) {
    const KorvaneCommon::ArmorIconData* icons = KorvaneCommon::ArmorIconData::Shared();
    if (!icons) return {};
    const std::string* icon = icons->GetIcon(UnitClassIconIndex(unit), false);
    // Copies the name, so callers hold no pointer into the shared icon data; a null icon becomes
    // an empty string.
    return icon ? *icon : std::string();
}

}  // namespace KorvaneClient
