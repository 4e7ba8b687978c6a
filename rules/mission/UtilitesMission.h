#pragma once
// The part of the client's everyday helpers (Utilites) that reads a mission
// script: the objective texts and the order of a mission's challenges.

#include <string>
#include <vector>

#include "account/UtilitesAccount.h"
#include "rules/mission/QuestEventManager.h"

class UtilitesMission : public UtilitesAccount {
public:
    // The objective of the mission: the first victory quest (victoryQuest), else
    // the first active event shown as objective that is not both reusable and
    // complete; its text key, or with useConditionText the localised text of its
    // first condition that has a text key. The empty text without such an event.
    static std::string CreateObjectivesText(const KorvaneServer::QuestEvents::QuestEventManager& manager,
                                            bool victoryQuest, bool useConditionText);
    // CreateObjectivesText(manager, manager is an arena mission, false).
    static std::string CreateMissionObjectiveForMissionInfo(
        const KorvaneServer::QuestEvents::QuestEventManager& manager);
    // The localised text of the event's first condition that has a text key; the
    // empty text for no event or none.
    static std::string CreateInMissionObjectiveText(const KorvaneServer::QuestEvents::QuestEvent* event,
                                                    const KorvaneServer::QuestEvents::QuestEventManager* manager);
    // The mission's challenge events, those the account has completed first (each
    // group in script order); then, unless the first is a victory quest complete
    // in this script, the first such victory quest (any victory quest when
    // checkIsComplete is false) moved to the front.
    static std::vector<const KorvaneServer::QuestEvents::QuestEvent*> GrabQuestEventsWithChallenges(
        const KorvaneServer::QuestEvents::QuestEventManager& manager,
        const KorvaneServer::GameData::AccountData& account, bool checkIsComplete);
};
