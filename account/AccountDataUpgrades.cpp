// AccountData: mates, levels of the upgrade targets, and the upgrade slots.

#include <algorithm>
#include <string>

#include "account/AccountData.h"
#include "core/Exceptions.h"
#include "data/tables/MatesDataDB.h"
#include "data/tables/UpgradeSlotsDB.h"
#include "data/tables/UpgradesDB.h"

namespace KorvaneServer::GameData {

namespace {

bool ListContains(const korv::List<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Ownership in extraMates is tested first, so the mate table is read just for mates the account
// was not given. A mate without a table row counts as locked.
bool AccountData::IsMateUnlocked(Mate mate) const {
    const auto index = static_cast<int32_t>(mate);
    if (ListContains(extraMates, index)) return true;
    const MatesData* row = MatesDataDB::GetByIndex(index);
    return row && row->MateType == MateType::FREE;
}

// PlayerUnits numbers run one above Mate numbers, so unit 3 is looked up as mate 2.
bool AccountData::IsMateUnlocked(PlayerUnits mate) const {
    return IsMateUnlocked(static_cast<Mate>(static_cast<int32_t>(mate) - 1));
}

// Maps an upgrade target to the level stored for it: armours read armorLevels, mates read
// matesData. A target outside the handled cases throws instead of returning a default level.
int32_t AccountData::GetLevelOf(UpgradeData::TargetType type) const {
    using T = UpgradeData::TargetType;
    const auto value = static_cast<int32_t>(type);
    const auto armorLevel = [this, type](size_t armor) {
        if (armor >= armorLevels.size())
            throw korv::IndexOutOfRangeException("No armour level for " + korv::EnumToString(type) + " (" +
                                                 std::to_string(armorLevels.size()) + " armour levels)");
        return armorLevels[armor];
    };
    const auto mateLevel = [this, type](int32_t mate) {
        // The cast turns a negative index into a huge unsigned value, so this one comparison
        // rejects both ends of the range.
        if (static_cast<size_t>(mate) >= matesData.size())
            throw korv::IndexOutOfRangeException("No mate data for " + korv::EnumToString(type) + " (" +
                                                 std::to_string(matesData.size()) + " mates)");
        return matesData[mate].level;
    };
    switch (type) {
        // For these three the enum value itself is the armour index, while HeroSkyleader below
        // needs the fixed index 3.
        case T::HeroPowerArmor:
        case T::HeroJuggernaut:
        case T::HeroScout: return armorLevel(static_cast<size_t>(value));
        case T::HeroSkyleader: return armorLevel(3);
        case T::HeroGenetic: return ArmorMaxLevel();
        default: break;
    }
    // The two mate ranges use different offsets: value 13 would give index 9 and value 15 index
    // 10, so one enum value between them belongs to no mate. Changing the enum's numbering means
    // changing these offsets too.
    if (value >= static_cast<int32_t>(T::Mate1) && value <= static_cast<int32_t>(T::Mate10)) return mateLevel(value - 4);
    if (value >= static_cast<int32_t>(T::Mate11) && value <= static_cast<int32_t>(T::Mate14)) return mateLevel(value - 5);
    throw korv::ArgumentException("Unhandled upgrade target type: " + korv::EnumToString(type));
}

bool AccountData::IsUpgradeSelected(int32_t upgradeId) const { return ListContains(upgrades, upgradeId); }

// Paired upgrades share one slot, so selecting either the upgrade itself or one of its pair counts
// as unlocking it.
bool AccountData::IsUpgradeSlotUnlocked(int32_t upgradeId) const {
    const std::vector<int32_t> paired = UpgradesDB::GetPairedUpgrade(upgradeId);
    if (IsUpgradeSelected(upgradeId)) return true;
    return std::any_of(paired.begin(), paired.end(), [this](int32_t id) { return IsUpgradeSelected(id); });
}

// Returns the first selected upgrade, in the order of upgrades, that has the same slot index and
// target, or -1 when the slot is empty. Both must match, because slot indexes repeat between
// targets.
int32_t AccountData::GetSlotUpgrade(const UpgradeData& upgradeData) const {
    for (int32_t id : upgrades) {
        const UpgradeData* upgrade = UpgradesDB::Get(id);
        if (upgrade->slotIndex == upgradeData.slotIndex && upgrade->targetType == upgradeData.targetType) return id;
    }
    return -1;
}

bool AccountData::HasAvailableUpgradeSlots(UpgradeData::TargetType targetType) const {
    return HasAvailableUpgradeSlots([targetType](const UpgradeData& row) { return row.targetType == targetType; });
}

// Looks for one slot that is still locked but whose level the target has reached; Genes slots
// never count.
bool AccountData::HasAvailableUpgradeSlots(const std::function<bool(const UpgradeData&)>& match) const {
    for (const UpgradeData* row : UpgradesDB::Iterator()) {
        if (IsUpgradeSlotUnlocked(row->id) || !match(*row) || row->slotType == UpgradeData::SlotType::Genes) continue;
        const UpgradeSlotData* slot = UpgradeSlotsDB::Get(*row);
        // The level is read last, so GetLevelOf, which can throw, runs just for rows that passed
        // the filters and have a slot row. Reaching the level exactly is enough: slot level 5 is
        // open at target level 5.
        if (slot && slot->level <= GetLevelOf(row->targetType)) return true;
    }
    return false;
}

}  // namespace KorvaneServer::GameData
