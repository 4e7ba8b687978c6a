// The cards table's own check of the trigger-card chains.

#include <string>
#include <utility>
#include <vector>

#include "core/Dictionary.h"
#include "core/Exceptions.h"
#include "data/tables/CardsDB.h"

namespace KorvaneServer::GameData {

namespace {

// A card that a UseTriggerCard action names, and the column naming it.
using TriggerLink = std::pair<const CardData*, const char*>;

// The links of a card, the main action's last so that it is followed first.
std::vector<TriggerLink> NextTriggerCards(const CardData& card) {
    std::vector<TriggerLink> next;
    if (card.additionalActionType == CardData::ActionType::UseTriggerCard)
        if (const CardData* inner = CardsDB::TryGet(card.additionalActionParameters[0]))
            next.emplace_back(inner, "additional_action_parameter1");
    if (card.actionType == CardData::ActionType::UseTriggerCard)
        if (const CardData* inner = CardsDB::TryGet(card.actionParameters[0]))
            next.emplace_back(inner, "action_parameter1");
    return next;
}

}  // namespace

void CardsDB::Validate() {
    enum class State { OnChain, Sound };
    korv::Dictionary<int32_t, State> states;
    for (const CardData* start : Iterator()) {
        if (states.ContainsKey(start->id)) continue;
        // Depth first without recursion: each entry is a card and the cards it names.
        std::vector<std::pair<const CardData*, std::vector<TriggerLink>>> chain;
        states[start->id] = State::OnChain;
        chain.emplace_back(start, NextTriggerCards(*start));
        while (!chain.empty()) {
            auto& [card, next] = chain.back();
            if (next.empty()) {
                states[card->id] = State::Sound;
                chain.pop_back();
                continue;
            }
            const auto [inner, column] = next.back();
            next.pop_back();
            const State* state = states.Find(inner->id);
            if (state && *state == State::OnChain)
                throw korv::InvalidDataException("Card " + std::to_string(card->id) +
                                                 ": its UseTriggerCard chain comes back to card " +
                                                 std::to_string(inner->id) + " (" + column + ")");
            if (state) continue;
            states[inner->id] = State::OnChain;
            chain.emplace_back(inner, NextTriggerCards(*inner));
        }
    }
}

}  // namespace KorvaneServer::GameData
