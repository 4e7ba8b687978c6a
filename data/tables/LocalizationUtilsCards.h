#pragma once
// The part of LocalizationUtils that fills card texts: "{attack}", "{range}",
// "{action_parameter1}", … replaced by the card's values.

#include <string>

#include "core/LocalizationUtils.h"
#include "data/tables/CardData.h"

class LocalizationUtilsCards : public LocalizationUtils {
public:
    // The text with every "{name}" replaced by GetParamFromCard(name, card); an
    // empty text unchanged.
    static std::string ConvertCardStringTemplate(const std::string& text,
                                                 const KorvaneServer::GameData::CardData& card);
    // The card's value for a placeholder name; a name that cannot be filled
    // (unknown, or an index outside the card's parameter list, or a trigger
    // name on a card that is no trigger or has no such list) gives the name itself.
    static std::string GetParamFromCard(const std::string& name, const KorvaneServer::GameData::CardData& card);
};
