#pragma once
// Glossary hints of a card: which entries of the glossary explain the terms a
// card involves, decided from its design data alone (FindHints), and the small
// panel that shows one entry (ShowHint). An entry's text is icon, "|",
// header, "|", text; the key of an entry is "glossary_" and its member name in
// lower case.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/EnumNames.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Color.h"

namespace KorvaneServer::GameData {
class CardData;
}
namespace korv::engine {
class ContentSizeFitter;
class LayoutGroup;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class CardHintUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
    using CardData = KorvaneServer::GameData::CardData;

    KORV_NESTED_ENUM(HintType, int32_t,
        Damage = 0, Hit = 1, Overwatch = 2, Chain = 3, Defence = 4, Heal = 5, Effort = 6, Action = 7,
        Combat_restoration = 8, Combat_defence = 9, Blaze = 10, Stun = 11, Haste = 12, Freeze = 13,
        Bleeding = 14, Ossarin_explosion = 15, Summon = 16, Discard = 17, Dazzle = 18, Supply = 19,
        Overheat = 20, Move = 21, Concussion = 22, Assault = 23, Pierce = 24, Adrenaline = 25,
        Detonate = 26, Mine = 27, Trauma = 28, Melee_Overwatch = 29)
    KORV_NESTED_ENUM(CheckForHintType, int32_t, ActionType = 0, AdditionalActionType = 1, Trigger = 2)

    // Hints in the order they were first found, each once.
    using HintSet = korv::HashSet<HintType>;

    korv::engine::Ref<korv::engine::Text> _icon;
    korv::engine::Ref<korv::engine::Text> _header;
    korv::engine::Ref<korv::engine::Text> _text;
    korv::engine::Ref<korv::engine::ContentSizeFitter> _fitter;
    korv::engine::Ref<korv::engine::LayoutGroup> _layoutGroup;
    // Used for the inline header when there is no header label.
    korv::engine::Color _headerColor = korv::engine::Color::white();
    int32_t _headerSize = 13;

    // The hints of the card, each once, in the order first found.
    static std::vector<HintType> FindHints(const CardData& card);
    // Adds the hints of one of the card's three actions.
    static void ConvertToHint(const CardData& card, HintSet& set, CheckForHintType check);
    // "glossary_" + the member name in lower case.
    static std::string HintKey(HintType type);
    // The entry's localised text.
    static std::string FindHintDescription(HintType type);

    // Activates the panel and shows the entry: icon, header and text, or the
    // header inline when the panel has no header label.
    void ShowHint(HintType type);
    void Hide();
    // Lays the panel out at once around its new text.
    void RefreshSizeFitter();

private:
    static void FindHints(const CardData& card, HintSet& set, std::vector<int32_t>& path);
    static void AddStatusHint(const std::vector<int32_t>& parameters, HintSet& set);
};

}  // namespace KorvaneCommon::UI
