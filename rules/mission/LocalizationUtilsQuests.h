#pragma once
// The part of LocalizationUtils that fills mission-objective texts:
// "{quest_condition_param1}" from the condition, "{global_kills}" from the
// mission script's global parameters.

#include <string>

#include "data/tables/LocalizationUtilsCards.h"
#include "rules/mission/QuestCondition.h"
#include "rules/mission/QuestEventManager.h"

class LocalizationUtilsQuests : public LocalizationUtilsCards {
public:
    // The condition's objective text: its own description when it has no text
    // key; else the key's text with "&({global_x})" read as "{global_x}", every
    // "&" removed and every "{name}" replaced by GetParamFromQuestCondition.
    static std::string LocalizeQuestCondition(const KorvaneServer::QuestEvents::QuestCondition& condition,
                                              const KorvaneServer::QuestEvents::QuestEventManager* manager);
    // "quest_condition_param<d>": the condition's parameter d; "global_<name>":
    // the script's global parameter (with a manager); anything else, or a
    // parameter the condition lacks, the name itself.
    static std::string GetParamFromQuestCondition(const std::string& name,
                                                  const KorvaneServer::QuestEvents::QuestCondition& condition,
                                                  const KorvaneServer::QuestEvents::QuestEventManager* manager);
};
