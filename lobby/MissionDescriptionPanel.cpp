/*
 * Fills a panel with one mission's title, objectives and unlockable rewards. Setup turns the
 * mission id into a scene name, reads that scene's script into a temporary event manager and
 * builds rows from its events, all under one scroll content. Old rows are destroyed first, and the
 * two row lists exist so that the next Setup can find them. The event pointers lead into the
 * temporary manager and must not be kept once the rows are built. Scrolling to the top is left to
 * a coroutine, started by whichever of Setup and OnEnable finds the panel active.
 */
#include "lobby/MissionDescriptionPanel.h"

#include <algorithm>
#include <string>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Log.h"
#include "data/tables/MissionsDB.h"
#include "engine/ComponentType.h"
#include "engine/World.h"
#include "lobby/MissionScriptReader.h"
#include "rules/mission/QuestEventManager.h"
#include "rules/mission/UtilitesMission.h"
#include "shell/ApplicationWrapper.h"
#include "shell/LocalizationUtilsLabels.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::RewardType;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;

// The strings are separate from the C++ names: renaming a member does not change the name its
// field is registered under.
void MissionDescriptionPanel::RegisterType() {
    engine::ComponentTypes::Register<MissionDescriptionPanel>("MissionDescriptionPanel")
        .Field("_missionNameLabel", &MissionDescriptionPanel::_missionNameLabel)
        .Field("_additionalRewardPrefab", &MissionDescriptionPanel::_additionalRewardPrefab)
        .Field("_objectivesScroll", &MissionDescriptionPanel::_objectivesScroll)
        .Field("_objectiveWidePref", &MissionDescriptionPanel::_objectiveWidePref)
        .Field("_headerWideFontSize", &MissionDescriptionPanel::_headerWideFontSize)
        .Field("_objectiveNarrowPref", &MissionDescriptionPanel::_objectiveNarrowPref)
        .Field("_headerNarrowFontSize", &MissionDescriptionPanel::_headerNarrowFontSize);
}

void MissionDescriptionPanel::Awake() { _account = SessionAccount::Get(); }

// Covers a Setup made while the panel was inactive, which starts no scroll of its own.
void MissionDescriptionPanel::OnEnable() { StartCoroutine(ScrollObjectivesToFirstOne()); }

// Waits for the end of the frame so that rows added in it are in the layout before the position is
// set; 1 is the top. The Ref is read after the wait, since the view may be gone by then.
engine::Routine MissionDescriptionPanel::ScrollObjectivesToFirstOne() {
    co_await engine::WaitForEndOfFrame{};
    if (engine::ScrollRect* scroll = _objectivesScroll.get()) scroll->SetVerticalNormalizedPosition(1);
}

// Parent of both kinds of row; null when the scroll view or its content is not set.
engine::Transform* MissionDescriptionPanel::ScrollContent() const {
    engine::ScrollRect* scroll = _objectivesScroll.get();
    return scroll && scroll->content ? scroll->content->transform() : nullptr;
}

void MissionDescriptionPanel::Setup(int32_t missionId) {
    // Tries again when Awake found no account or has not run yet.
    if (!_account) _account = SessionAccount::Get();
    const auto* mission = KorvaneServer::GameData::MissionsDB::TryGet(missionId);
    // An unknown mission goes on with an empty scene name, so the former mission's rows are still
    // removed.
    SetupObjectives(mission ? mission->sceneName : std::string());
    SetupDialogTexts(missionId);
    // An inactive panel leaves the scroll to OnEnable.
    if (gameObject()->activeInHierarchy()) StartCoroutine(ScrollObjectivesToFirstOne());
}

// Clears before it reads: if the script can't be read or there is no account, the panel is left
// without rows instead of showing those of the former mission.
void MissionDescriptionPanel::SetupObjectives(const std::string& sceneName) {
    engine::World& world = gameObject()->world();
    for (auto& row : _additionalRewards)
        if (row) world.Destroy(row->gameObject());
    for (auto& row : _objectives)
        if (row) world.Destroy(row->gameObject());
    _additionalRewards.clear();
    _objectives.clear();

    // Must outlive the loop below, because events holds plain pointers obtained from it.
    QuestEventManager manager(nullptr, nullptr);
    if (!ReadMissionScript(gameObject()->name(), sceneName, manager)) return;
    if (!_account) return;
    const std::vector<const QuestEvent*> events = UtilitesMission::GrabQuestEventsWithChallenges(manager, *_account, false);
    // Runs after the account test above, which it relies on, and creates its rows ahead of the
    // objectives under the same parent.
    AddAdditionalRewardsDescription(events);
    const std::string missionObjective = UtilitesMission::CreateMissionObjectiveForMissionInfo(manager);
    const bool small = ApplicationWrapper::IsSmallScreen();
    // The small screen takes the wide row, matching the font size choice in SetupDialogTexts.
    const NewMissionsMapObjectiveUI* prefab = small ? _objectiveWidePref.get() : _objectiveNarrowPref.get();
    for (const QuestEvent* event : events) {
        std::string text = event->GetTextId();
        const bool victory = event->IsVictoryQuest();
        // The objective composed from the whole script replaces the victory event's own text,
        // unless it is empty.
        if (victory && !missionObjective.empty()) text = missionObjective;
        // A reusable event is not shown as done even if its challenge is completed, since it can
        // be played for again.
        const bool done = _account->IsChallengeCompleted(event->challengeId) && !event->IsReusable();
        if (!prefab) continue;
        NewMissionsMapObjectiveUI* row = world.Instantiate(prefab, ScrollContent());
        // Recorded at once, so the next Setup or CloseDescriptionDialog can destroy the row.
        _objectives.emplace_back(row);
        row->Setup(text, victory, done, true);
        row->SetupReward(*event, done);
    }
}

// Gathers the armour and mate rewards of all events before deciding, so there is at most one row
// per kind however many events offer one. Needs _account to be set.
void MissionDescriptionPanel::AddAdditionalRewardsDescription(const std::vector<const QuestEvent*>& events) {
    std::vector<int32_t> armors, mates;
    for (const QuestEvent* event : events)
        for (const auto& item : RewardsOfEvent(gameObject()->name(), *event)) {
            if (item.type == RewardType::Armor) armors.push_back(item.value);
            if (item.type == RewardType::Mate) mates.push_back(item.value);
        }
    const auto& account = *_account;
    // any_of is false for an empty list, so front() is reached only when there is an element.
    if (std::any_of(armors.begin(), armors.end(), [&](int32_t armor) { return !account.IsArmorUnlocked(armor); }))
        AddAdditionalReward(RewardType::Armor, armors.front());
    if (std::any_of(mates.begin(), mates.end(),
                    [&](int32_t mate) { return !account.IsMateUnlocked(static_cast<KorvaneServer::GameData::AccountData::Mate>(mate)); }))
        AddAdditionalReward(RewardType::Mate, mates.front());
}

void MissionDescriptionPanel::AddAdditionalReward(RewardType type, int32_t value) {
    const AdditionalRewardUI* prefab = _additionalRewardPrefab.get();
    if (!prefab) return;
    AdditionalRewardUI* row = gameObject()->world().Instantiate(prefab, ScrollContent());
    _additionalRewards.emplace_back(row);
    row->Setup(type, value);
}

void MissionDescriptionPanel::SetupDialogTexts(int32_t missionId) {
    engine::Text* label = _missionNameLabel.get();
    if (!label) return;
    LocalizationUtilsLabels::LocalizeLabel(*label, missionId);
    label->fontSize = ApplicationWrapper::IsSmallScreen() ? _headerWideFontSize : _headerNarrowFontSize;
}

// Additional reward rows stay in place; the next Setup removes them. The list is emptied before
// the event is raised, so a handler that calls Setup starts from a clean list.
void MissionDescriptionPanel::CloseDescriptionDialog() {
    for (auto& row : _objectives)
        if (row) gameObject()->world().Destroy(row->gameObject());
    _objectives.clear();
    if (!MapDescriptionDialogCloseEvent.Empty()) MapDescriptionDialogCloseEvent.Invoke();
}

}  // namespace KorvaneCommon::UI
