/*
 * Fills the rows that describe a mission's objectives and unlockable rewards. For an objective,
 * Setup sets the text and pictures, while SetupReward takes the event's rewards through random
 * factor resolving, a replacement step for completed objectives and an amount count, and creates a
 * cell for each reward with a positive amount. The replacement step also returns a flag that
 * decides how the later steps treat the list. An additional reward row remembers its type and
 * value, which a click then uses to open the details.
 */
#include "lobby/MissionObjectiveRows.h"

#include <string_view>

#include "account/RewardManager.h"
#include "account/SessionAccount.h"
#include "core/LocalizationUtils.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/TextCompare.h"
#include "data/tables/CardsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/World.h"
#include "lobby/MissionScriptReader.h"
#include "rules/mission/QuestEvent.h"
#include "shell/LobbyControllers.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardsDB;
using KorvaneServer::GameData::RewardType;

namespace {

// Whether the reward group name holds `word` (in lower case), letters compared without case.
bool QuestIdHolds(const RewardItemData& reward, std::string_view word) {
    const std::string& id = reward.questId;
    // Adding on the left avoids a subtraction that would wrap for a short name: with "main" and
    // "chest", 0 + 5 <= 4 is false and the loop ends at once.
    for (size_t i = 0; i + word.size() <= id.size(); ++i)
        if (korv::EqualsIgnoreCase(std::string_view(id).substr(i, word.size()), word)) return true;
    return false;
}

// Copies the rows, skipping null ones, so the result no longer depends on the group.
void AppendGroup(std::vector<RewardItemData>& out, const RewardsDB::Group& group) {
    for (const RewardItemData* row : group)
        if (row) out.push_back(*row);
}

}  // namespace

void NewMissionsMapObjectiveUI::RegisterType() {
    engine::ComponentTypes::Register<NewMissionsMapObjectiveUI>("NewMissionsMapObjectiveUI")
        .Field("_background", &NewMissionsMapObjectiveUI::_background)
        .Field("_mainObjectiveBackgroundTexture", &NewMissionsMapObjectiveUI::_mainObjectiveBackgroundTexture)
        .Field("_optionalObjectiveBackgroundTexture", &NewMissionsMapObjectiveUI::_optionalObjectiveBackgroundTexture)
        .Field("_objectiveIcon", &NewMissionsMapObjectiveUI::_objectiveIcon)
        .Field("_incompletedObjectTexture", &NewMissionsMapObjectiveUI::_incompletedObjectTexture)
        .Field("_completedObjectTexture", &NewMissionsMapObjectiveUI::_completedObjectTexture)
        .Field("_objectiveText", &NewMissionsMapObjectiveUI::_objectiveText)
        .Field("_rewardContainerPrefab", &NewMissionsMapObjectiveUI::_rewardContainerPrefab)
        .Field("_rewardsContent", &NewMissionsMapObjectiveUI::_rewardsContent);
}

// Keeps the part before the first '&' and strips the white space left at its end: "Win the fight &
// survive" becomes "Win the fight". Text without '&', or starting with it, comes back whole, so
// the cut does not leave an empty label.
std::string NewMissionsMapObjectiveUI::CutAtAmpersand(const std::string& text) {
    const size_t amp = text.find('&');
    if (amp == std::string::npos || amp == 0) return text;
    std::string cut = text.substr(0, amp);
    while (!cut.empty() && (cut.back() == ' ' || cut.back() == '\t' || cut.back() == '\n' || cut.back() == '\r'))
        cut.pop_back();
    return cut;
}

void NewMissionsMapObjectiveUI::Setup(const std::string& text, bool isMainMission, bool isComplete, bool localizeText) {
    if (engine::Image* background = _background.get())
        background->sprite = isMainMission ? _mainObjectiveBackgroundTexture : _optionalObjectiveBackgroundTexture;
    if (engine::Image* icon = _objectiveIcon.get()) icon->sprite = isComplete ? _completedObjectTexture : _incompletedObjectTexture;
    // Only localized text is cut; text passed as final is shown with its '&'.
    const std::string shown = localizeText ? CutAtAmpersand(LocalizationUtils::LocalizeText(text)) : text;
    if (engine::Text* label = _objectiveText.get()) label->SetText(shown);
}

// Chooses what a completed objective shows. Second rewards come first: if there are any, the
// groups they name replace everything else. Otherwise a chest reward puts the chest card's group
// in place of the list, and without either the resolved list stays. flag becomes true only when
// there are no second rewards, telling SetupReward to count the list as already earned.
std::vector<RewardItemData> NewMissionsMapObjectiveUI::DoneObjectiveRewards(const std::vector<RewardItemData>& items,
                                                                            std::vector<RewardItemData> shown, bool& flag) {
    bool chest = false;
    // Looks at the event's own items and not at shown, which has been through random factor
    // resolving.
    for (const RewardItemData& item : items) chest = chest || QuestIdHolds(item, "chest");
    if (chest) {
        // The chest's own group, named by the chest card; a table without it shows nothing for the chest.
        const auto* card = KorvaneServer::GameData::CardsDB::TryGet(CHEST_REWARD_CARD_ID);
        const RewardsDB::Group group = card ? RewardsDB::TryGetRewards(card->actionParameters[0]) : RewardsDB::Group{};
        if (group.empty())
            Log::Error("NewMissionsMapObjectiveUI: no chest reward group (card " + std::to_string(CHEST_REWARD_CARD_ID) + ")");
        shown.clear();
        AppendGroup(shown, group);
    }
    std::vector<RewardItemData> seconds;
    for (const RewardItemData& item : items)
        if (item.IsSecondReward()) seconds.push_back(item);
    if (seconds.empty()) {
        // With second rewards flag stays as the caller set it, false, so their amounts are counted
        // as still to be earned.
        flag = true;
        return shown;
    }
    shown.clear();
    for (const RewardItemData& second : seconds) {
        // The value of a second reward is the id of a reward group, not an amount. A missing group
        // is logged and adds nothing, while the others are still shown.
        const RewardsDB::Group group = RewardsDB::TryGetRewards(second.value);
        if (group.empty()) Log::Error("NewMissionsMapObjectiveUI: no reward group " + std::to_string(second.value));
        AppendGroup(shown, group);
    }
    return shown;
}

// Adds cells without removing earlier ones, so it is meant for a newly created row. An event with
// no rewards adds none.
void NewMissionsMapObjectiveUI::SetupReward(const KorvaneServer::QuestEvents::QuestEvent& questEvent, bool isComplete) {
    const std::vector<RewardItemData> items = RewardsOfEvent(gameObject()->name(), questEvent);
    if (items.empty()) return;
    const KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    std::vector<RewardItemData> shown =
        account ? KorvaneServer::RewardManager::ResolveRandomFactors(items, *account, 0, true) : items;
    bool flag = false;
    if (isComplete) shown = DoneObjectiveRewards(items, std::move(shown), flag);
    const engine::GameObject* prefab = _rewardContainerPrefab.get();
    for (const RewardItemData& reward : shown) {
        // Rewards that depend on chance are left out unless flag is set.
        if (!flag && reward.IsHaveProbabity()) continue;
        // Gets flag, not isComplete: for a done objective with second rewards the two differ, and
        // using isComplete would hide credits that the second group still gives.
        const int32_t amount = CountRewardAmount(reward, questEvent, flag);
        if (amount <= 0 || !prefab) continue;
        engine::GameObject* cell = gameObject()->world().Instantiate(prefab, _rewardsContent.get());
        LobbyControllers::Current().SetupByReward(*cell, reward.value, amount, reward.type);
    }
}

// Returns the number to show, or 0 for no cell. Rewards already collected drop out, with
// exceptions by group name: for a done, non-reusable event, 50 parts count as 50 if the group name
// holds "main" and as 0 otherwise.
int32_t NewMissionsMapObjectiveUI::CountRewardAmount(const RewardItemData& reward,
                                                     const KorvaneServer::QuestEvents::QuestEvent& questEvent, bool isComplete) {
    const bool collected = isComplete && !questEvent.IsReusable();
    const bool chest = QuestIdHolds(reward, "chest");
    const bool main = QuestIdHolds(reward, "main");
    // Cards and loot boxes show at least one: valueMax 0 gives 1, valueMax 3 gives 3.
    const int32_t max1 = reward.valueMax > 1 ? reward.valueMax : 1;
    switch (reward.type) {
        // Tests isComplete rather than collected, so random cards outside a chest drop out even
        // when the event is reusable. Specific cards below stay in that case.
        case RewardType::RandomCard: return isComplete && !chest ? 0 : max1;
        case RewardType::SpecificCard: return collected && !chest ? 0 : max1;
        case RewardType::Credits: return collected ? 0 : reward.value;
        case RewardType::Parts: return collected && !main ? 0 : reward.value;
        // Both kinds of runes are shown whether or not they were collected.
        case RewardType::ReviveRunes: return reward.value;
        case RewardType::CraftRunes: return reward.value;
        case RewardType::Boosters: return collected ? 0 : reward.value;
        case RewardType::Lootbox: return collected ? 0 : max1;
        // Types not listed get no cell; armours and mates have their own row in
        // AdditionalRewardUI.
        default: return 0;
    }
}

void AdditionalRewardUI::RegisterType() {
    engine::ComponentTypes::Register<AdditionalRewardUI>("AdditionalRewardUI")
        .Field("_rewardIcon", &AdditionalRewardUI::_rewardIcon)
        .Field("_rewardDescription", &AdditionalRewardUI::_rewardDescription)
        .Field("_mateRewardTexture", &AdditionalRewardUI::_mateRewardTexture)
        .Field("_armorSprites", &AdditionalRewardUI::_armorSprites);
}

void AdditionalRewardUI::Setup(RewardType type, int32_t value) {
    // Stored before the type is checked, so OnPointerClick passes on the latest values even for a
    // type this row can't draw.
    _rewardType = type;
    _rewardValue = value;
    engine::Image* icon = _rewardIcon.get();
    engine::Text* description = _rewardDescription.get();
    if (type == RewardType::Armor) {
        // An armour type the sprites lack keeps the icon as it is.
        if (icon && value >= 0 && static_cast<size_t>(value) < _armorSprites.size())
            icon->sprite = _armorSprites[static_cast<size_t>(value)];
        else if (icon)
            Log::Warning("AdditionalRewardUI: no sprite for armor type " + std::to_string(value));
        if (description) description->SetText(LocalizationUtils::LocalizeText("armor_additional_mission_reward_text"));
    } else if (type == RewardType::Mate) {
        if (icon) icon->sprite = _mateRewardTexture;
        // The mate's number becomes part of the text key: value 3 looks up "mate_name_3".
        if (description)
            description->SetText(LocalizationUtils::LocalizeText("mate_additional_mission_reward_text") + " " +
                                 LocalizationUtils::LocalizeText("mate_name_" + std::to_string(value)));
    } else {
        // Icon and description are left as they were.
        Log::Warning("AdditionalRewardUI: reward type " + korv::EnumToString(type) + " is not acceptable");
    }
}

// Uses what Setup stored, so Setup has to run before the row can be clicked.
void AdditionalRewardUI::OnPointerClick(engine::PointerEventData&) {
    LobbyControllers::Current().ShowRewardDetails(_rewardType, _rewardValue);
}

}  // namespace KorvaneCommon::UI
