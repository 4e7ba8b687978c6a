#pragma once
// One glossary hint on the face of the older card view: an icon, a header
// and a text from the glossary entry of a hint type, whose text is icon, "|",
// header, "|", text. Which hints a card shows is decided from its design
// data alone: its actions' kinds, a trigger's chain and an equipment's
// overwatch.

#include <cstdint>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "data/tables/CardData.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class UILabel;
class UIWidget;
}  // namespace korv::engine

class CardHintUI : public korv::engine::Behaviour {
public:
    using CardData = KorvaneServer::GameData::CardData;
    KORV_NESTED_ENUM(HintType, int32_t, Damage = 0, Hit = 1, Overwatch = 2, Chain = 3, Defence = 4, Heal = 5, Effort = 6,
                     Action = 7)
    static void RegisterType();

    korv::engine::Ref<korv::engine::UIWidget> background;
    korv::engine::Ref<korv::engine::UILabel> icon, header, text;

    // Shows the object and the entry's parts; a text of fewer than three parts goes whole into `text`.
    void ShowHint(HintType type);
    void Hide();
    // The localised glossary text of "glossary_" + the member's name in lower case.
    static std::string FindHintDescription(HintType type);
    // The hints of the card's action, additional action and trigger action,
    // then Chain and Overwatch, each once at its first place.
    static std::vector<HintType> FindHints(const CardData& card);
    // Adds the hints of one action kind, each once.
    static void ConvertToHint(CardData::ActionType action, std::vector<HintType>& hints);
};
