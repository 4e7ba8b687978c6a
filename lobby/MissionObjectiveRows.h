#pragma once
// The rows of a mission's description: one per objective (its text, whether it
// is the victory objective and done, and the reward cells of what it still
// gives) and one per armour or mate the mission can still unlock (a tap shows
// the reward's details).

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/RewardsDB.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace KorvaneServer::QuestEvents {
class QuestEvent;
}

namespace KorvaneCommon::UI {

class NewMissionsMapObjectiveUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
    // The card whose first action parameter names the reward group a done chest objective shows.
    static constexpr int32_t CHEST_REWARD_CARD_ID = 1230;

    korv::engine::Ref<korv::engine::Image> _background;
    std::string _mainObjectiveBackgroundTexture, _optionalObjectiveBackgroundTexture;
    korv::engine::Ref<korv::engine::Image> _objectiveIcon;
    std::string _incompletedObjectTexture, _completedObjectTexture;
    korv::engine::Ref<korv::engine::Text> _objectiveText;
    korv::engine::TemplateRef<korv::engine::GameObject> _rewardContainerPrefab;
    korv::engine::Ref<korv::engine::Transform> _rewardsContent;

    void Setup(const std::string& text, bool isMainMission, bool isComplete, bool localizeText);
    void SetupReward(const KorvaneServer::QuestEvents::QuestEvent& questEvent, bool isComplete);
    static int32_t CountRewardAmount(const KorvaneServer::GameData::RewardItemData& reward,
                                     const KorvaneServer::QuestEvents::QuestEvent& questEvent, bool isComplete);
    // A localised objective text: from an "&" after the first character on, cut, and trailing blanks removed.
    static std::string CutAtAmpersand(const std::string& text);

private:
    // What a done objective shows instead of its own rewards; `flag` is set when none of its rewards is a second reward.
    static std::vector<KorvaneServer::GameData::RewardItemData> DoneObjectiveRewards(
        const std::vector<KorvaneServer::GameData::RewardItemData>& items,
        std::vector<KorvaneServer::GameData::RewardItemData> shown, bool& flag);
};

class AdditionalRewardUI : public korv::engine::UIBehaviour, public korv::engine::IPointerClickHandler {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Image> _rewardIcon;
    korv::engine::Ref<korv::engine::Text> _rewardDescription;
    std::string _mateRewardTexture;
    std::vector<std::string> _armorSprites;

    void Setup(KorvaneServer::GameData::RewardType type, int32_t value);
    void OnPointerClick(korv::engine::PointerEventData& data) override;

    KorvaneServer::GameData::RewardType GetRewardType() const { return _rewardType; }
    int32_t GetRewardValue() const { return _rewardValue; }

private:
    KorvaneServer::GameData::RewardType _rewardType = KorvaneServer::GameData::RewardType::RandomCard;
    int32_t _rewardValue = 0;
};

}  // namespace KorvaneCommon::UI
