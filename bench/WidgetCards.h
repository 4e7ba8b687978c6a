#pragma once
// The cards the card widget benchmarks show: cards with ids from 1, each a
// damage card (every other one equipment) whose name, second name and
// description (damage line, overwatch hint) go into the texts given.

#include <functional>
#include <string>
#include <vector>

#include "core/LocalizationStore.h"
#include "data/tables/CardData.h"

namespace korv::bench {

inline std::vector<KorvaneServer::GameData::CardData> WidgetCards(int count, const std::function<std::string(int)>& image,
                                                                  korv::LocalizationStore::Texts& texts) {
    using KorvaneServer::GameData::CardData;
    std::vector<CardData> cards;
    for (int i = 0; i < count; ++i) {
        CardData c;
        c.id = 1 + i;
        c.imageName = image(i);
        c.type = i % 2 ? CardData::Type::ActiveEquip : CardData::Type::Use;
        c.actionType = CardData::ActionType::Damage;
        c.actionParameters = {3, 25, 1};
        c.accuracy = 80;
        c.range = 1203;
        c.triggerAction = CardData::ActionType::None;
        c.armorCompatibility = {true, true, true};
        c.amountRestriction = 1;
        c.descriptionTemplateId = c.id;
        c.secondNameId = c.id;
        cards.push_back(c);
        texts.Set("CardName_" + std::to_string(c.id), "Card " + std::to_string(i));
        texts.Set("CardSecondName_" + std::to_string(c.id), "Second");
        texts.Set("CardDescrTemplate_" + std::to_string(c.id), "&{attack} \xC2\xA6 {accuracy}\\n^Overwatch {overwatch}%.");
    }
    texts.Set("glossary_overwatch", "O|Overwatch|Shoots at the first enemy that moves.");
    return cards;
}

}  // namespace korv::bench
