/*
 * Chooses what the player is shown of a mission script: one objective text, and the challenge
 * events in display order. The objective comes from the first fitting event in script order, as a
 * text id or as a localized condition text. The returned event pointers still belong to the
 * manager and are valid only as long as its events are.
 */
#include "rules/mission/UtilitesMission.h"

#include <algorithm>

#include "rules/mission/LocalizationUtilsQuests.h"

using KorvaneServer::GameData::AccountData;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;

std::string UtilitesMission::CreateObjectivesText(const QuestEventManager& manager, bool victoryQuest,
                                                  bool useConditionText) {
    const QuestEvent* found = nullptr;
    for (const auto& event : manager.GetEvents()) {
        // Without victoryQuest, a completed reusable event is passed over, but a completed one
        // that isn't reusable still fits while active.
        const bool fits = victoryQuest ? event->IsVictoryQuest()
                                       : event->isActive() && event->isShowAsObjective &&
                                             !(event->IsReusable() && event->IsComplete());
        if (fits) {
            found = event.get();
            break;
        }
    }
    if (!found) return "";
    if (!useConditionText) return found->GetTextId();
    return CreateInMissionObjectiveText(found, &manager);
}

std::string UtilitesMission::CreateMissionObjectiveForMissionInfo(const QuestEventManager& manager) {
    // Arena missions show their victory quest, others the first active objective; both yield the
    // text id, not the localized text.
    return CreateObjectivesText(manager, manager.IsArena(), false);
}

std::string UtilitesMission::CreateInMissionObjectiveText(const QuestEvent* event, const QuestEventManager* manager) {
    if (!event) return "";
    // The first condition with a text id supplies the whole text; later ones are ignored.
    for (const auto& condition : event->GetConditions())
        if (!condition->GetTextId().empty()) return LocalizationUtilsQuests::LocalizeQuestCondition(*condition, manager);
    return "";
}

std::vector<const QuestEvent*> UtilitesMission::GrabQuestEventsWithChallenges(const QuestEventManager& manager,
                                                                              const AccountData& account,
                                                                              bool checkIsComplete) {
    std::vector<const QuestEvent*> events;
    for (const auto& event : manager.GetEvents())
        if (event->IsChallenge()) events.push_back(event.get());
    const auto completed = [&account](const QuestEvent* event) { return account.IsChallengeCompleted(*event); };
    // Challenges the account has completed come first, and script order holds within both groups.
    std::stable_partition(events.begin(), events.end(), completed);
    if (events.empty() || (events.front()->IsVictoryQuest() && events.front()->IsComplete())) return events;
    const auto victory = std::find_if(events.begin(), events.end(), [&](const QuestEvent* event) {
        return event->IsVictoryQuest() && (!checkIsComplete || event->IsComplete());
    });
    // Moves the victory quest to the front and shifts those before it by one: A, B, V, C becomes
    // V, A, B, C.
    if (victory != events.end()) std::rotate(events.begin(), victory, victory + 1);
    return events;
}
