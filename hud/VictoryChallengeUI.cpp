/*
 * Fills one challenge row with its text, plate, icons and reward cells, and plays its appearance
 * and completion. Init must run first: it picks the icon set and sorts the challenge into
 * completed now, completed earlier or open, and the later steps depend on that result. A challenge
 * completed earlier starts with the gold plate, while one completed now starts with steel and
 * turns gold in OnEndCompleteAnimation. Rewards pass from SetupRewards, which filters them,
 * through SetupReward, which splits them by type, to SetupRewardsOfType, which fills reusable
 * cells through a running index.
 */
#include "hud/VictoryChallengeUI.h"

#include <algorithm>
#include <cctype>

#include "account/AccountData.h"
#include "account/CashAndCardsReward.h"
#include "account/GameUtilsAccount.h"
#include "account/SessionAccount.h"
#include "core/LocalizationUtils.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/RewardContainerUI.h"
#include "rules/mission/QuestEvent.h"
#include "rules/mission/QuestEventManager.h"
#include "shell/UtilitesScene.h"
#include "ui/PlayAudioOnEvent.h"
#include "ui/UIUtils.h"

namespace korv::engine {
// The specialization has to stand before RegisterType, whose icon fields are of this type;
// otherwise the general template would be chosen there.
template <>
struct FieldCodec<KorvaneCommon::UI::VictoryChallengeUI::CompleteIconUI>
    : RecordCodec<KorvaneCommon::UI::VictoryChallengeUI::CompleteIconUI> {
    using C = KorvaneCommon::UI::VictoryChallengeUI::CompleteIconUI;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {Member("_completeIcon", &C::_completeIcon),
                                                 Member("_completeIconBack", &C::_completeIconBack),
                                                 Member("_incompleteIconBack", &C::_incompleteIconBack)};
        return members;
    }
};
}  // namespace korv::engine

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardType;

namespace {

void ChallengeRowShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The challenge's text up to a "&" after its first character, without the spaces before it.
std::string ChallengeRowText(std::string text) {
    // The search starts at 1, so a leading "&" does not empty the text: "&A & B" becomes "&A", and
    // "Win 3 fights & more" becomes "Win 3 fights".
    const size_t cut = text.find('&', 1);
    if (cut == std::string::npos) return text;
    text.erase(cut);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

// Only the quest id is lowered, so the part must be passed in lower case: "Main_Chest" contains
// both "main" and "chest".
bool ChallengeRowQuestIdHas(const RewardItemData& item, const std::string& part) {
    std::string id = item.questId;
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return id.find(part) != std::string::npos;
}

}  // namespace

// Switches all three objects together, so showing a set turns on both backs at once;
// SetCompleteBackVisible must follow to leave just one of them.
void VictoryChallengeUI::CompleteIconUI::SetVisible(bool visible) const {
    ChallengeRowShown(_completeIcon.get(), visible);
    ChallengeRowShown(_completeIconBack.get(), visible);
    ChallengeRowShown(_incompleteIconBack.get(), visible);
}

void VictoryChallengeUI::CompleteIconUI::SetCompleteBackVisible(bool complete) const {
    ChallengeRowShown(_completeIconBack.get(), complete);
    ChallengeRowShown(_incompleteIconBack.get(), !complete);
}

void VictoryChallengeUI::RegisterType() {
    using V = VictoryChallengeUI;
    // Fields and messages are bound by these strings, so renaming a member here must keep the
    // string that stored templates and animation events use.
    engine::ComponentTypes::Register<V>("VictoryChallengeUI")
        .Field("_text", &V::_text)
        .Field("_mainMissionIcons", &V::_mainMissionIcons)
        .Field("_additionalMissionIcons", &V::_additionalMissionIcons)
        .Field("_rewardsContainer", &V::_rewardsContainer)
        .Field("_rewardContainerPrefab", &V::_rewardContainerPrefab)
        .Field("_background", &V::_background)
        .Field("_animationComplete", &V::_animationComplete)
        .Field("_completeEffectPrefab", &V::_completeEffectPrefab)
        .Field("_completeIconEffectPrefab", &V::_completeIconEffectPrefab)
        .Field("_goldPlateSprite", &V::_goldPlateSprite)
        .Field("_steelPlateSprite", &V::_steelPlateSprite)
        .Field("_steelToGoldChangeSound", &V::_steelToGoldChangeSound)
        .Field("_skullAppearSound", &V::_skullAppearSound)
        .Message("OnCompleteAppearAnimation", &V::OnCompleteAppearAnimation)
        .Message("OnEnableCompleteIcon", &V::OnEnableCompleteIcon)
        .Message("OnEndCompleteAnimation", &V::OnEndCompleteAnimation);
}

void VictoryChallengeUI::Awake() { _animator = GetComponent<engine::Animator>(); }

bool VictoryChallengeUI::IsGoldPlate() const {
    const engine::Image* plate = _background.get();
    // Without a gold sprite the answer is false, even if the plate's sprite is empty too.
    return plate && !_goldPlateSprite.empty() && plate->sprite == _goldPlateSprite;
}

void VictoryChallengeUI::SetPlate(bool gold) {
    if (engine::Image* plate = _background.get()) plate->sprite = gold ? _goldPlateSprite : _steelPlateSprite;
}

void VictoryChallengeUI::Init(const QuestEventManager* eventManager, const QuestEvent* event, bool isMainMission,
                              std::function<void()> completeAnimationCallback) {
    questEvent = event;
    // For a missing event or one that is no challenge, only questEvent changes; icons, text and
    // rewards stay as they were.
    if (!event || !event->IsChallenge()) return;
    // Points into this row's own members, and stays null until a valid Init, which is why the
    // animation messages test it.
    _completeIcons = isMainMission ? &_mainMissionIcons : &_additionalMissionIcons;
    _mainMissionIcons.SetVisible(isMainMission);
    _additionalMissionIcons.SetVisible(!isMainMission);
    _completeAnimationCallback = std::move(completeAnimationCallback);

    const bool victory = event->IsVictoryQuest();
    if (engine::Text* text = _text.get())
        text->SetText(victory ? LocalizationUtils::LocalizeText("label_mission_complete")
                              : ChallengeRowText(LocalizationUtils::LocalizeText(event->GetTextId())));

    const AccountData* account = SessionAccount::Get();
    const bool completedByAccount = account && account->IsChallengeCompleted(event->challengeId);
    // Both the account and the event must report completion. If only the account does, a challenge
    // that is not reusable counts as completed earlier.
    isCompleteNow = completedByAccount && event->IsComplete();
    // A one-time victory challenge that was already completed when the manager was set up is not
    // new. With the account and the event both complete and that flag set, isCompleteNow turns
    // false and completedEarlier below turns true, so the row starts gold without an animation.
    if (victory && !event->IsReusable() && eventManager)
        isCompleteNow = isCompleteNow && !eventManager->isVictoryChallengeCompletedOnInit;

    // A reusable challenge is never counted as completed earlier, so it starts on the steel plate
    // each time.
    const bool completedEarlier = completedByAccount && !event->IsReusable() && !isCompleteNow;
    SetPlate(completedEarlier);
    _completeIcons->SetCompleteBackVisible(completedEarlier);
    ChallengeRowShown(_completeIcons->_completeIcon.get(), completedEarlier);

    RewardItems precalculated;
    if (eventManager && account)
        precalculated = eventManager->GetPrecalculatedChallengeRewardsForUserAndChallenge(account->id, event->challengeId);
    SetupRewards(event->GetRewards(), event->IsCompletedOnStart, event->IsReusable(),
                 precalculated.empty() ? nullptr : &precalculated);

    // Both effects are prepared here but stay unseen. The first is inactive until
    // OnEndCompleteAnimation; the second is active but sits under the hidden icon, so it shows
    // when OnEnableCompleteIcon turns the icon on.
    if (isCompleteNow) {
        engine::World& world = engine::World::Current();
        if (_completeEffectPrefab && _animationComplete) {
            _completeEffect = world.Instantiate(_completeEffectPrefab.get(), _animationComplete->transform());
            _completeEffect->SetName(_completeEffectPrefab->name());
            _completeEffect->SetActive(false);
        }
        if (engine::GameObject* icon = _completeIcons->_completeIcon.get()) {
            if (_completeIconEffectPrefab) world.Instantiate(_completeIconEffectPrefab.get(), icon->transform())->SetActive(true);
            icon->SetActive(false);
        }
    } else if (!victory && _rewardsContainer) {
        // Overrides what SetupRewards has just shown: a challenge other than victory displays its
        // rewards only when completed now. The victory row keeps them in every state.
        _rewardsContainer->gameObject()->SetActive(false);
    }
}

// ---- the reward cells ----

void VictoryChallengeUI::SetupRewards(RewardItems items, bool isCompleted, bool isReusable,
                                      const RewardItems* precalculated) {
    // Precalculated rewards replace the event's list only if it was completed on start; otherwise
    // the configured items are shown.
    if (precalculated && isCompleted) items = *precalculated;
    engine::GameObject* container = _rewardsContainer ? _rewardsContainer->gameObject() : nullptr;
    if (items.empty()) {
        ChallengeRowShown(container, false);
        return;
    }
    ChallengeRowShown(container, true);

    RewardItems shown, randomCards;
    // Both flags stay set once a matching quest id has been met, so they affect that item and
    // those after it but not those before. The order of the items matters.
    bool chestSeen = false, mainSeen = false;
    for (RewardItemData& item : items) {
        chestSeen = chestSeen || ChallengeRowQuestIdHas(item, "chest");
        mainSeen = mainSeen || ChallengeRowQuestIdHas(item, "main");
        // Chance rewards are left out until the challenge is completed.
        if (item.IsHaveProbabity() && !isCompleted) continue;
        // Random cards are collected apart and get their own cells after the rest, so a card
        // present in both groups is not merged into one count.
        if (item.IsPrecalculatedRandom() && item.IsCard()) {
            randomCards.push_back(item);
        } else if (item.type == RewardType::SpecificCard) {
            if (isCompleted && chestSeen) item.valueMax = 1;
            shown.push_back(item);
        } else if (item.IsCredits() || item.IsGold() || item.IsLootbox() || item.IsRunes()) {
            // A one-time challenge that was already completed drops these currencies and boxes.
            // Parts, below, remain if a "main" quest id has been seen. An item that fits no branch
            // is not shown.
            if (!isCompleted || isReusable) shown.push_back(item);
        } else if (item.IsParts()) {
            if (!isCompleted || isReusable || mainSeen) shown.push_back(item);
        }
    }

    // Cells are reused between calls. Hiding them all first keeps surplus cells of a longer
    // earlier list from staying visible; SetupRewardsOfType turns on the ones it fills.
    for (const Ref<RewardContainerUI>& cell : _rewardContainers) ChallengeRowShown(cell ? cell->gameObject() : nullptr, false);
    // Shared by both groups: if the first fills cells 0 to 2, the random cards begin at cell 3.
    int index = 0;
    AccountData* account = SessionAccount::Get();
    if (!account) return;
    using Bundle = GameUtilsAccount::CashAndCardsReward;
    if (!shown.empty()) {
        const Bundle bundle = GameUtilsAccount::GetRewardsFromArray(shown, *account);
        SetupReward(&bundle, index);
    }
    if (!randomCards.empty()) {
        const Bundle bundle = GameUtilsAccount::GetRewardsFromArray(randomCards, *account);
        SetupReward(&bundle, index);
    }
}

template <class Bundle>
void VictoryChallengeUI::SetupReward(const Bundle* bundle, int& index) {
    if (!bundle) return;
    if (bundle->cash) {
        // The position in the cash list decides the type. A list of 100, 0, 5 gives a Credits cell
        // with 100 and a ReviveRunes cell with 5; the zero takes no cell. Positions past the fifth
        // are ignored, as they have no type here.
        static constexpr RewardType kSlotTypes[] = {RewardType::Credits, RewardType::Parts, RewardType::ReviveRunes,
                                                    RewardType::CraftRunes, RewardType::Boosters};
        for (size_t slot = 0; slot < bundle->cash->size() && slot < 5; ++slot)
            if (const int32_t amount = (*bundle->cash)[slot]; amount > 0) {
                const std::vector<int32_t> values{amount};
                SetupRewardsOfType(&values, kSlotTypes[slot], index);
            }
    }
    if (bundle->lootboxes && !bundle->lootboxes->empty()) SetupRewardsOfType(&*bundle->lootboxes, RewardType::Lootbox, index);
    if (bundle->runes && !bundle->runes->empty()) SetupRewardsOfType(&*bundle->runes, RewardType::Runes, index);
    if (bundle->cards) SetupRewardsOfType(&*bundle->cards, RewardType::SpecificCard, index);
}

// Counts equal ids and keeps the order in which they first occur: 7, 3, 7 gives (7, 2) and (3, 1).
std::vector<std::pair<int32_t, int32_t>> VictoryChallengeUI::ConvertRewardToDictionary(const std::vector<int32_t>& ids) {
    std::vector<std::pair<int32_t, int32_t>> counts;
    for (int32_t id : ids) {
        auto it = std::find_if(counts.begin(), counts.end(), [id](const auto& entry) { return entry.first == id; });
        if (it == counts.end())
            counts.emplace_back(id, 1);
        else
            ++it->second;
    }
    return counts;
}

void VictoryChallengeUI::SetupRewardsOfType(const std::vector<int32_t>* values, RewardType type, int& index) {
    if (!values) return;
    std::vector<std::pair<int32_t, int32_t>> entries;
    // For these types the values are ids, and repeats become an amount. For the others each value
    // is itself the amount, so 100 becomes the pair (100, 100) and two equal amounts stay
    // separate.
    if (type == RewardType::SpecificCard || type == RewardType::Lootbox || type == RewardType::Shard ||
        type == RewardType::Runes)
        entries = ConvertRewardToDictionary(*values);
    else
        for (int32_t value : *values) entries.emplace_back(value, value);
    GrowTo(index + static_cast<int>(entries.size()));
    for (const auto& [value, amount] : entries) {
        // Reached when GrowTo could not add cells because the template is missing; the remaining
        // rewards are then left out.
        if (static_cast<size_t>(index) >= _rewardContainers.size()) return;
        RewardContainerUI* cell = _rewardContainers[static_cast<size_t>(index)].get();
        ++index;
        // The index has already moved on, so a lost cell leaves its position unused and its reward
        // is not shown.
        if (!cell) continue;
        cell->SetupByReward(value, amount, type);
        if (engine::Button* button = cell->Button()) {
            // A reused cell still carries the listener from its last setup; without this a single
            // click would call ShowDetails more than once.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([cell] { cell->ShowDetails(); });
        }
        cell->gameObject()->SetActive(true);
    }
}

// Only ever adds cells, so the indexes of existing ones stay valid. Without a container the new
// cells go under the row itself.
void VictoryChallengeUI::GrowTo(int count) {
    const RewardContainerUI* prefab = _rewardContainerPrefab.get();
    if (!prefab) return;
    while (static_cast<int>(_rewardContainers.size()) < count) {
        RewardContainerUI* copy = engine::World::Current().Instantiate(prefab);
        UtilitesScene::ParentTo(copy->gameObject(), _rewardsContainer ? _rewardsContainer.get() : transform());
        _rewardContainers.emplace_back(copy);
    }
}

// ---- the animations ----

void VictoryChallengeUI::StartAppearAnimation() { StartCoroutine(AppearRoutine(Ref<VictoryChallengeUI>(this))); }

engine::Routine VictoryChallengeUI::AppearRoutine(Ref<VictoryChallengeUI> row) {
    if (!row) co_return;
    co_await engine::WaitForSeconds{row->_appearAnimationDelay};
    // The row may have been destroyed during the wait, so the reference is tested again before
    // use. It is passed by value so that the coroutine keeps its own copy.
    if (!row) co_return;
    if (engine::Animator* animator = row->_animator.get()) animator->Play(ANIMATION_APPEAR_STATE);
}

void VictoryChallengeUI::StartCompleteAnimation() {
    // The completion callback is not called in this case either, so a caller waiting for it must
    // look at isCompleteNow first.
    if (!isCompleteNow) return;
    StartCoroutine(CompleteRoutine(Ref<VictoryChallengeUI>(this)));
}

engine::Routine VictoryChallengeUI::CompleteRoutine(Ref<VictoryChallengeUI> row) {
    if (!row) co_return;
    co_await engine::WaitForSeconds{row->_appearAnimationSecondDelay};
    if (!row) co_return;
    if (row->_animationComplete)
        if (auto* animator = row->_animationComplete->GetComponent<engine::Animator>()) animator->SetEnabled(true);
    if (row->_completeAnimationCallback) {
        // Called through a copy, so the function object outlives the call even if the callback
        // reinitializes or destroys the row. It runs right after the animator is enabled, not when
        // the animation ends.
        std::function<void()> callback = row->_completeAnimationCallback;
        callback();
    }
}

void VictoryChallengeUI::OnEnableCompleteIcon() {
    if (_completeIcons) ChallengeRowShown(_completeIcons->_completeIcon.get(), true);
    if (PlayAudioOnEvent* sound = _skullAppearSound.get()) sound->Play();
}

void VictoryChallengeUI::OnEndCompleteAnimation() {
    // Keeps the plate and icons of a row not completed now as Init set them, even if the message
    // arrives.
    if (!isCompleteNow) return;
    ChallengeRowShown(_completeEffect.get(), true);
    SetPlate(true);
    if (PlayAudioOnEvent* sound = _steelToGoldChangeSound.get()) sound->Play();
    if (_completeIcons) _completeIcons->SetCompleteBackVisible(true);
}

}  // namespace KorvaneCommon::UI
