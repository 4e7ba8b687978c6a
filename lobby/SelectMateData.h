#pragma once
// The display record of one mate in the lobby's mate lists (or of the "no
// mate" entry), and the lookups that fill it by the mate's unit data id:
// portrait, armour-class icon and how the mate is unlocked.

#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/MatesDataDB.h"
#include "engine/Object.h"

namespace korv::engine {
class Sprite;
}

namespace KorvaneCommon::UI {

class ArmorLockUI;

struct SelectMateData {
    // The mate's PlayerUnits value (mate index + 1); 0 for the "no mate" entry.
    int32_t Index = 0;
    // The unit data id of the mate's unit; -1 for the "no mate" entry.
    int32_t MateId = -1;
    // The whole portrait picture, pivoted at its centre; none without one.
    std::shared_ptr<korv::engine::Sprite> Portrait;
    // The armour-class icon's sprite path; empty for none.
    std::string Icon;
    KorvaneServer::GameData::MateType LockedState = KorvaneServer::GameData::MateType::FREE;
    // The mate's lock when LockedState is not FREE.
    korv::engine::Ref<ArmorLockUI> ArmorLock;
    int32_t Level = 0;

    // The "no mate" entry.
    static SelectMateData None() { return {}; }
};

struct SelectMateLookups {
    // The mates row's portrait; without a row, the portrait of the first character whose unit model id is
    // the unit's defaultPrefabId (a unit without one logs "default prefab Id not specified for unit <id>").
    static std::shared_ptr<korv::engine::Sprite> GetPortrait(int32_t unitDataId);
    // The armour icon of the mates row's IconIndex; empty without a row or an icon.
    static std::string GetIcon(int32_t unitDataId);
    // The mates row's MateType; FREE without a row.
    static KorvaneServer::GameData::MateType GetLockedState(int32_t unitDataId);
    // The portrait picture of that name as a sprite pivoted at its centre; none without a picture.
    static std::shared_ptr<korv::engine::Sprite> PortraitSprite(const std::string& portraitName);
    // The record of mate index m (0 to 13): the unit data id of PlayerUnits m + 1, its portrait, icon and
    // locked state, Index m + 1; no lock, level 0. A unit data id of 0 (no unit for that mate in the game
    // data) is looked up nowhere: no portrait or icon, FREE.
    static SelectMateData ForMate(int32_t mateIndex);
    // The signed-in account's level of mate index m; the fallback without an account or a record of the mate.
    static int32_t MateLevel(int32_t mateIndex, int32_t fallback);
};

}  // namespace KorvaneCommon::UI
