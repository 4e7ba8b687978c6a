/*
 * Turns a mission condition into display text: LocalizeQuestCondition fetches the text, tidies its
 * markup and hands each braced name to GetParamFromQuestCondition, whose answer takes its place.
 */
#include "rules/mission/LocalizationUtilsQuests.h"

#include "core/Numbers.h"

using KorvaneServer::QuestEvents::QuestCondition;
using KorvaneServer::QuestEvents::QuestEventManager;

std::string LocalizationUtilsQuests::LocalizeQuestCondition(const QuestCondition& condition,
                                                            const QuestEventManager* manager) {
    if (condition.GetTextId().empty()) return condition.ToString();
    std::string text = GetText(condition.GetTextId());
    const size_t global = text.find("&({global_");
    if (global != std::string::npos) {
        const size_t close = text.find(')', global + 2);
        // The closing bracket goes first because erasing it leaves the earlier positions valid:
        // "Kills &({global_kills})" loses ")", then "(", and at last "&".
        if (close != std::string::npos) text.erase(close, 1);
        text.erase(global + 1, 1);
    }
    std::erase(text, '&');
    return ReplaceBracedNames(text, [&](const std::string& name) {
        return GetParamFromQuestCondition(name, condition, manager);
    });
}

std::string LocalizationUtilsQuests::GetParamFromQuestCondition(const std::string& name,
                                                                const QuestCondition& condition,
                                                                const QuestEventManager* manager) {
    if (name.empty()) return name;
    if (name.rfind("quest_condition_param", 0) == 0) {
        // "quest_condition_param1" reads key 1, which is KEY_COUNT.
        const int32_t* value = condition.parameters.Find(ConvertLastCharToInt(name));
        return value ? korv::IntToString(*value) : name;
    }
    // The seven characters of "global_" are cut off, so "global_kills" looks up "kills".
    if (name.rfind("global_", 0) == 0 && manager)
        return korv::IntToString(manager->GetGlobalParameterValueByName(name.substr(7)));
    return name;
}
