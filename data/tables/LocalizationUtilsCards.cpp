/*
 * Fills the braced placeholders of a card text with numbers from the card. Each name found in the
 * text is passed to GetParamFromCard, which tries the fixed names first and then the indexed
 * families, whose position comes from the end of the name. A name that nothing matches comes back
 * as it is, without its braces.
 */
#include "data/tables/LocalizationUtilsCards.h"

#include <algorithm>
#include <cstdlib>

#include "core/Numbers.h"

using KorvaneServer::GameData::CardData;

namespace {

std::string Number(int64_t value) { return korv::IntToString(value); }

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::string LocalizationUtilsCards::ConvertCardStringTemplate(const std::string& text, const CardData& card) {
    if (text.empty()) return text;
    return ReplaceBracedNames(text, [&card](const std::string& name) { return GetParamFromCard(name, card); });
}

std::string LocalizationUtilsCards::GetParamFromCard(const std::string& name, const CardData& card) {
    if (name.empty()) return name;
    const auto& action = card.actionParameters;
    if (name == "attack") return Number(card.GetDamage());
    if (name == "accuracy") return Number(card.accuracy);
    if (name == "heal") {
        // The second parameter selects the percent form: 25 with 0 reads "*25", 25 with 1 reads
        // "*25%".
        std::string value = "*";
        value += Number(action[0]);
        if (action[1] != 0) value += '%';
        return value;
    }
    if (name == "chance_damage") {
        std::string value = Number(action[0]);
        if (action[2] != 0) value += '%';
        return value;
    }
    if (name == "overwatch") return Number(action[1]);
    // The sign is dropped, so -3 reads "3". Widening before taking the absolute value keeps the
    // lowest 32-bit integer from overflowing.
    if (name == "effort") return Number(std::llabs(static_cast<int64_t>(action[0])));
    if (name == "ammo_capacity") return Number(card.ammoCapacity);
    if (name == "move_points_bonus") return Number(card.movePoints);
    if (name == "range") {
        // Without a positive minimum only the maximum is shown: 0 and 5 read "5", while 2 and 5
        // read "2-5".
        if (card.MinRange() <= 0) return Number(card.MaxRange());
        std::string value = Number(card.MinRange());
        value += '-';
        value += Number(card.MaxRange());
        return value;
    }

    const int32_t index = ConvertLastCharToInt(name);
    // The prefix has to stand at the start of the name, so "additional_action_parameter" and
    // "trigger_action_parameter" names do not match here.
    if (StartsWith(name, "action_parameter") && IndexInsideRange(index, action))
        return Number(action[static_cast<size_t>(index)]);
    if (StartsWith(name, "additional_action_parameter") && IndexInsideRange(index, card.additionalActionParameters))
        return Number(card.additionalActionParameters[static_cast<size_t>(index)]);
    if (StartsWith(name, "trigger_action_parameter") && card.isTrigger && card.triggerActionParameters &&
        !card.triggerActionParameters->empty()) {
        const auto& list = *card.triggerActionParameters;
        // Unlike the other families, an index outside the list is clamped to its nearest end: in a
        // list of two, index 5 reads entry 1 and a negative index reads entry 0. The list is known
        // to be non-empty here, so size() - 1 cannot wrap around.
        const size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), list.size() - 1);
        return Number(list[at]);
    }
    if (StartsWith(name, "trigger_condition1_param") && card.isTrigger && card.triggerParameters &&
        IndexInsideRange(index, *card.triggerParameters))
        return Number((*card.triggerParameters)[static_cast<size_t>(index)]);
    // The second condition's values start two entries into the same list as the first's, so index
    // 1 reads entry 3.
    if (StartsWith(name, "trigger_condition2_param") && card.isTrigger && card.triggerParameters &&
        IndexInsideRange(index + 2, *card.triggerParameters))
        return Number((*card.triggerParameters)[static_cast<size_t>(index + 2)]);
    return name;
}
