#pragma once
// One language the game is translated into.

#include <string>

#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class LanguageData : public AbstractData {
public:
    // The language's name, also the name of its translation file ("English").
    std::string name;
    // The language's own name for display.
    std::string localizedName;

    KORV_SERIALIZABLE(LanguageData)
};

}  // namespace KorvaneServer::GameData
