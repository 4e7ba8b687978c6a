/*
 * Chooses the glossary hints of a card and shows one hint on the widget. FindHints needs no
 * widget: it runs the card's three action kinds through ConvertToHint into one list and adds two
 * hints that depend on the card itself. ShowHint takes a single type, gets its entry from
 * FindHintDescription and splits that over the labels.
 */
#include "legacy/widgets/CardHintUI.h"

#include <algorithm>

#include "core/LocalizationUtils.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"

namespace engine = korv::engine;

void CardHintUI::RegisterType() {
    engine::ComponentTypes::Register<CardHintUI>("OldToolkit.CardHintUI")
        .Field("background", &CardHintUI::background)
        .Field("icon", &CardHintUI::icon)
        .Field("header", &CardHintUI::header)
        .Field("text", &CardHintUI::text);
}

namespace {

void AddHintOnce(std::vector<CardHintUI::HintType>& hints, CardHintUI::HintType hint) {
    // Keeps the order in which hints were first found, so the list never holds a type twice.
    if (std::find(hints.begin(), hints.end(), hint) == hints.end()) hints.push_back(hint);
}

}  // namespace

void CardHintUI::ConvertToHint(CardData::ActionType action, std::vector<HintType>& hints) {
    using A = CardData::ActionType;
    switch (action) {
    case A::AddActionPoints: AddHintOnce(hints, HintType::Action); break;
    case A::Defence:
    case A::DecreaseDefenceReceiveHealth:
    case A::AddDefenceIfLessCards:
    case A::AddDefenceIfMoreCards:
    case A::AddDefenceIfLessHealthPercent:
    case A::AddDefenceIfMoreHealthPercent: AddHintOnce(hints, HintType::Defence); break;
    // The one kind that gives two hints, Defence ahead of Effort.
    case A::EffortForDefence:
        AddHintOnce(hints, HintType::Defence);
        AddHintOnce(hints, HintType::Effort);
        break;
    case A::Effort:
    case A::AddHealthForEffort:
    case A::DrawCardsIfLessEffort:
    case A::DrawCardsIfMoreEffort: AddHintOnce(hints, HintType::Effort); break;
    // Other kinds, None among them, add nothing, so a card's unused action fields can be passed in
    // as they are.
    default: break;
    }
}

std::vector<CardHintUI::HintType> CardHintUI::FindHints(const CardData& card) {
    std::vector<HintType> hints;
    // The order of these calls is the order of the hints. An action of Defence followed by an
    // additional EffortForDefence gives Defence, Effort: the second Defence is dropped.
    ConvertToHint(card.actionType, hints);
    ConvertToHint(card.additionalActionType, hints);
    ConvertToHint(card.triggerAction, hints);
    // A trigger without an action of its own has nothing to chain to, so it gets no hint.
    if (card.isTrigger && card.triggerAction != CardData::ActionType::None) AddHintOnce(hints, HintType::Chain);
    if (card.HasDamage() && card.GetOverwatchPercent() > 0 && card.IsEquip()) AddHintOnce(hints, HintType::Overwatch);
    return hints;
}

std::string CardHintUI::FindHintDescription(HintType type) {
    std::string name = korv::EnumToString(type);
    // Glossary keys are in lower case: Overwatch gives "glossary_overwatch". Only A to Z are
    // changed, whatever the locale.
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return LocalizationUtils::LocalizeText("glossary_" + name);
}

void CardHintUI::ShowHint(HintType type) {
    gameObject()->SetActive(true);
    const std::string entry = FindHintDescription(type);
    std::vector<std::string> parts;
    // Cuts the entry at each bar: "a|b|c" gives three parts. An entry without a bar, even an empty
    // one, gives one part, so the list is never empty.
    for (size_t start = 0;;) {
        const size_t bar = entry.find('|', start);
        parts.push_back(entry.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // Parts after the third are not shown.
    if (parts.size() >= 3) {
        if (icon) icon->SetText(parts[0]);
        if (header) header->SetText(parts[1]);
        if (text) text->SetText(parts[2]);
    } else if (text) {
        text->SetText(entry);
    }
}

void CardHintUI::Hide() { gameObject()->SetActive(false); }
