/*
 * Works out which glossary entries explain a card and shows one entry at a time on a small panel.
 * The search runs each of a card's three actions through one switch, adds hints from the weapon
 * and the card's flags, and follows a grenade into the card it carries; it all gathers in one set,
 * so a hint found twice appears once. The search is static and needs no panel. On the panel side a
 * hint becomes a localisation key, the localised entry is split at its bars, and the labels are
 * filled before the layout is rebuilt.
 */
#include "ui/CardHintUI.h"

#include <algorithm>

#include "core/LocalizationUtils.h"
#include "core/TextFormat.h"
#include "data/tables/CardData.h"
#include "data/tables/CardsDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "rules/cards/Status.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::WeaponData;
using KorvaneServer::Statuses::Status;
using KorvaneServer::Statuses::StatusType;
using Action = CardHintUI::CardData::ActionType;

void CardHintUI::RegisterType() {
    engine::ComponentTypes::Register<CardHintUI>("CardHintUI")
        .Field("_icon", &CardHintUI::_icon)
        .Field("_header", &CardHintUI::_header)
        .Field("_text", &CardHintUI::_text)
        .Field("_fitter", &CardHintUI::_fitter)
        .Field("_layoutGroup", &CardHintUI::_layoutGroup)
        .Field("_headerColor", &CardHintUI::_headerColor)
        .Field("_headerSize", &CardHintUI::_headerSize);
}

std::vector<CardHintUI::HintType> CardHintUI::FindHints(const CardData& card) {
    HintSet set;
    std::vector<int32_t> path;
    FindHints(card, set, path);
    std::vector<HintType> hints;
    for (HintType hint : set) hints.push_back(hint);
    return hints;
}

// The order of the checks here is the order of the hints in the result. The path holds the ids
// from the first card down to this one, not every card seen, so each push needs the pop at the
// end.
void CardHintUI::FindHints(const CardData& card, HintSet& set, std::vector<int32_t>& path) {
    path.push_back(card.id);
    ConvertToHint(card, set, CheckForHintType::ActionType);
    ConvertToHint(card, set, CheckForHintType::AdditionalActionType);
    ConvertToHint(card, set, CheckForHintType::Trigger);
    if (card.isTrigger && card.triggerAction != Action::None) set.Add(HintType::Chain);
    // Needs damage, an overwatch percent of at least 1 and an equip card together. A card without
    // a weapon counts as not melee and gets the plain Overwatch hint.
    if (card.HasDamage() && card.GetOverwatchPercent() >= 1 && card.IsEquip()) {
        const bool melee = card.weapon && card.weapon->attackRange == WeaponData::AttackRange::Melee;
        set.Add(melee ? HintType::Melee_Overwatch : HintType::Overwatch);
    }
    if (card.IsMove()) set.Add(HintType::Move);
    if (card.IsIgnoreDefence()) set.Add(HintType::Pierce);
    if (card.weapon) {
        // The second parameter names the card the grenade or mine carries;
        // every card here has three parameters.
        const CardData* carried = CardsDB::TryGet(card.actionParameters[1]);
        // If grenade 10 carries grenade 11, which carries 10 again, the path grows from {10} to
        // {10, 11}; 10 is then found in it and the search turns back, with the hints of both cards
        // in the set.
        if (card.weapon->HasTag(WeaponData::Tags::Grenade)) {
            set.Add(HintType::Detonate);
            // A card already on the way here is not examined again, so a loop of
            // grenades ends.
            if (carried && std::find(path.begin(), path.end(), carried->id) == path.end())
                FindHints(*carried, set, path);
        }
        if (card.weapon->HasTag(WeaponData::Tags::Mine)) {
            set.Add(HintType::Mine);
            // Only the three actions of the carried card count for a mine. Its move, pierce,
            // overwatch and weapon hints are left out, and with no further descent there is no
            // loop to guard against.
            if (carried) {
                ConvertToHint(*carried, set, CheckForHintType::ActionType);
                ConvertToHint(*carried, set, CheckForHintType::AdditionalActionType);
                ConvertToHint(*carried, set, CheckForHintType::Trigger);
            }
        }
    }
    path.pop_back();
}

// First picks the action and its parameters for the requested slot, then maps the action to hints
// in one switch shared by the three slots. An action without a case adds nothing.
void CardHintUI::ConvertToHint(const CardData& card, HintSet& set, CheckForHintType check) {
    Action action = Action::None;
    std::vector<int32_t> parameters;
    switch (check) {
    case CheckForHintType::ActionType:
        action = card.actionType;
        parameters.assign(card.actionParameters.begin(), card.actionParameters.end());
        break;
    case CheckForHintType::AdditionalActionType:
        action = card.additionalActionType;
        parameters.assign(card.additionalActionParameters.begin(), card.additionalActionParameters.end());
        // The tag alone is enough for this hint, whatever the additional action is, even None.
        if (card.HasCustomTag(CardData::CustomTag::OverheatCard)) set.Add(HintType::Overheat);
        break;
    case CheckForHintType::Trigger:
        // The parameters stay empty for a trigger, so the cases below must not index them
        // unchecked.
        action = card.triggerAction;
        break;
    }
    switch (action) {
    case Action::Heal: set.Add(HintType::Heal); break;
    case Action::DropCardsFromHand: set.Add(HintType::Discard); break;
    case Action::DrawCards:
    case Action::DrawCardsIfLessHealthPercent:
    case Action::DrawCardsIfMoreHealthPercent:
    case Action::DrawCardsIfLessEffort:
    case Action::DrawCardsIfMoreEffort: set.Add(HintType::Supply); break;
    case Action::StatusUnitStartTurn:
    case Action::StatusUnitUseCard: AddStatusHint(parameters, set); break;
    case Action::SpawnUnit:
        // A spawning grenade or mine is no summon; FindHints gives it Detonate or Mine from the
        // same weapon tags.
        if (!card.weapon || (!card.weapon->HasTag(WeaponData::Tags::Grenade) && !card.weapon->HasTag(WeaponData::Tags::Mine)))
            set.Add(HintType::Summon);
        break;
    case Action::ChanceDamage:
        // Damage by chance reads as overheating only when it is the additional action and strikes
        // the user. Tagged cards are skipped because the hint was already added above.
        if (check == CheckForHintType::AdditionalActionType &&
            card.additionalActionTargetType == CardData::AdditionActionTargetType::Self &&
            !card.HasCustomTag(CardData::CustomTag::OverheatCard))
            set.Add(HintType::Overheat);
        break;
    case Action::AddActionPoints:
        // The sign of the first parameter decides: -1 gives Trauma, while 2, 0 or no parameter
        // gives Action.
        set.Add(!parameters.empty() && parameters[0] < 0 ? HintType::Trauma : HintType::Action);
        break;
    case Action::Defence:
    case Action::DecreaseDefenceReceiveHealth:
    case Action::AddDefenceIfLessCards:
    case Action::AddDefenceIfMoreCards:
    case Action::AddDefenceIfLessHealthPercent:
    case Action::AddDefenceIfMoreHealthPercent: set.Add(HintType::Defence); break;
    case Action::AddHealthForEffort: set.Add(HintType::Combat_restoration); break;
    case Action::EffortForDefence:
        set.Add(HintType::Defence);
        set.Add(HintType::Effort);
        break;
    default: break;
    }
}

// The first parameter is the id of the card that describes the status. An empty list or an unknown
// id adds no hint.
void CardHintUI::AddStatusHint(const std::vector<int32_t>& parameters, HintSet& set) {
    if (parameters.empty()) return;
    const CardData* status = CardsDB::TryGet(parameters[0]);
    if (!status) return;
    switch (Status::GetStatusType(*status)) {
    case StatusType::None:
        // With no status type of its own, a card counts as Dazzle only if it is a trigger without
        // a main action and its effort is at least 1.
        if (status->actionType == Action::None && status->effort >= 1 && status->isTrigger) set.Add(HintType::Dazzle);
        break;
    case StatusType::EffortIncrease: set.Add(HintType::Concussion); break;
    case StatusType::EffortDecrease: set.Add(HintType::Haste); break;
    case StatusType::Burning: set.Add(HintType::Blaze); break;
    case StatusType::Bleeding: set.Add(HintType::Bleeding); break;
    case StatusType::Freezing: set.Add(HintType::Freeze); break;
    case StatusType::Stun: set.Add(HintType::Stun); break;
    case StatusType::OtherDamage:
        if (status->radius >= 1) set.Add(HintType::Ossarin_explosion);
        break;
    case StatusType::ActionPointsDecrease: set.Add(HintType::Trauma); break;
    default: break;
    }
}

std::string CardHintUI::HintKey(HintType type) {
    std::string name = korv::EnumToString(type);
    // Only the letters A to Z change and underscores stay, so Melee_Overwatch gives
    // "glossary_melee_overwatch". Renaming an enum member therefore changes the key that the
    // localised texts must have.
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return "glossary_" + name;
}

std::string CardHintUI::FindHintDescription(HintType type) { return LocalizationUtils::LocalizeText(HintKey(type)); }

void CardHintUI::ShowHint(HintType type) {
    gameObject()->SetActive(true);
    const std::string entry = FindHintDescription(type);
    std::vector<std::string> parts;
    size_t start = 0;
    // Each round takes the piece up to the next bar, and the last round takes the rest. "a|b|c"
    // gives three parts, and an empty entry still gives one empty part.
    for (;;) {
        const size_t bar = entry.find('|', start);
        parts.push_back(entry.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // Parts after the third are not shown. With fewer than three, the entry goes whole into the
    // text label, and the icon and header labels keep what they had.
    if (parts.size() >= 3) {
        if (_icon) _icon->SetText(parts[0]);
        if (_header) {
            _header->SetText(parts[1]);
            if (_text) _text->SetText(parts[2]);
        } else if (_text) {
            // With the default size the line starts with "<size=13>", so the text label has to
            // interpret rich text tags.
            _text->SetText(korv::Format("<size={0}><color=#{1}>{2}:</color></size> {3}", _headerSize,
                                        engine::ColorUtility::ToHtmlStringRGBA(_headerColor), parts[1], parts[2]));
        }
    } else if (_text) {
        _text->SetText(entry);
    }
    RefreshSizeFitter();
}

void CardHintUI::Hide() { gameObject()->SetActive(false); }

// Runs one canvas pass with the new text, then another with the fitter and the layout group
// switched off, before switching them on again. Either component may be missing.
void CardHintUI::RefreshSizeFitter() {
    engine::Canvas::ForceUpdateCanvases();
    if (_fitter) _fitter->SetEnabled(false);
    if (_layoutGroup) _layoutGroup->SetEnabled(false);
    engine::Canvas::ForceUpdateCanvases();
    if (_fitter) _fitter->SetEnabled(true);
    if (_layoutGroup) _layoutGroup->SetEnabled(true);
}

}  // namespace KorvaneCommon::UI
