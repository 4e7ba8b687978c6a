// The text side of the older card view: type, names, the face's description
// with its damage line and glossary hints, and the back's rules lines and
// flavour text.

#include <string>

#include "core/EnumNames.h"
#include "core/LocalizationUtils.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"
#include "legacy/widgets/CardHintUI.h"
#include "legacy/widgets/CardUI.h"
#include "rules/units/ServerUnitEnums.h"
#include "shell/LocalizationUtilsLabels.h"

namespace engine = korv::engine;
using KorvaneServer::GameData::CardData;

namespace {

// The toolkit's colour markup of the damage line's markers.
constexpr const char* kMarkerColour = "[70372F]";
constexpr const char* kColourEnd = "[-]";

// Wraps each ampersand and each broken bar in its own colour span and copies every other byte as
// it is. "&5" becomes "[70372F]&[-]5", so the number keeps the label's own colour.
std::string ColouredDamageMarkers(const std::string& line) {
    static const std::string kBroken = "\xC2\xA6";  // ¦
    std::string out;
    for (size_t i = 0; i < line.size();) {
        if (line[i] == '&') {
            out += std::string(kMarkerColour) + "&" + kColourEnd;
            ++i;
        } else if (line.compare(i, kBroken.size(), kBroken) == 0) {
            out += kMarkerColour + kBroken + kColourEnd;
            i += kBroken.size();
        } else {
            // Copying single bytes keeps other UTF-8 characters whole: neither an ampersand nor
            // the lead byte of the broken bar can occur inside a longer character.
            out += line[i++];
        }
    }
    return out;
}

// Changes A to Z only, whatever the locale, because the result becomes part of a localization key:
// "TwoHanded" gives "cardbackside_twohanded".
std::string LowerCaseAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Emptying the text matters as much as the visibility, since SetDescriptionVisible later takes an
// empty label as one that is not in use.
void ClearAndShow(engine::UILabel* label, bool visible) {
    if (!label) return;
    label->gameObject()->SetActive(visible);
    label->SetText("");
}

void ShowIfFilled(engine::UILabel* label, bool visible) {
    if (label) label->gameObject()->SetActive(visible && !label->text.empty());
}

}  // namespace

// A null card leaves all labels as they were. showText governs the two names only; the type is set
// regardless, and the description follows its own flag.
void CardUI::SetupText(const CardData* card, bool setDescriptionText, bool showText) {
    if (!card) return;
    if (typeLabel) LocalizationUtilsLabels::LocalizeLabel(*typeLabel, static_cast<int32_t>(card->type));
    if (nameLabel) {
        if (showText) LocalizationUtilsLabels::LocalizeLabel(*nameLabel, card->id);
        nameLabel->gameObject()->SetActive(showText);
    }
    if (secondNameLabel && nameLabel) {
        if (showText) {
            LocalizationUtilsLabels::LocalizeLabel(*secondNameLabel, card->secondNameId);
            const bool empty = secondNameLabel->text.empty();
            const float move = static_cast<float>(nameLabelToCenterDistance);
            engine::Transform* name = nameLabel->transform();
            // The name moves only when the second name appears or disappears, and isSingleLineName
            // remembers which position it is in. With a distance of 12, the first card without a
            // second name raises it by 12, another such card leaves it there, and a card with one
            // lowers it by 12. Without the flag the offset would add up on every call.
            if (empty && !isSingleLineName) name->SetLocalPosition(name->localPosition() + engine::Vector3(0, move, 0));
            if (!empty && isSingleLineName) name->SetLocalPosition(name->localPosition() - engine::Vector3(0, move, 0));
            isSingleLineName = empty;
        }
        secondNameLabel->gameObject()->SetActive(showText);
    }
    if (setDescriptionText) SetupDescription(*card);
}

// Uses descriptionLabel as a workspace: the localized template is written into it, read back,
// split, and then replaced by the face's share. If that label is missing or either damage list is
// empty, the face, the back and the hints all stay untouched.
void CardUI::SetupDescription(const CardData& card) {
    if (!descriptionLabel || descriptionTypeDamage.empty() || descriptionTypeDamageAndText.empty()) return;
    LocalizationUtilsLabels::LocalizeCardData(*descriptionLabel, card, card.descriptionTemplateId);
    std::string text = descriptionLabel->text;
    std::string back;
    const size_t marker = text.find("[back]");
    if (marker != std::string::npos) {
        // The 6 is the length of "[back]". "Stuns[back]Once per turn" leaves "Stuns" on the face
        // and sends "Once per turn" to the back. The tail must be copied before the erase removes
        // it.
        back = text.substr(marker + 6);
        text.erase(marker);
    }
    SetupFrontSideDescription(card, text);
    SetupBackSideDescription(card, back);
}

// Picks one of three layouts: text alone, damage line alone, or both. A first line that starts
// with an ampersand is the damage line, so "&5\nStuns" gives "&5" and "Stuns", while "&5" by
// itself leaves no text.
void CardUI::SetupFrontSideDescription(const CardData& card, std::string text) {
    std::string damageLine;
    if (!text.empty() && text[0] == '&') {
        const size_t lineEnd = text.find('\n');
        if (lineEnd == std::string::npos) {
            damageLine = text;
            text.clear();
        } else {
            damageLine = text.substr(0, lineEnd);
            text.erase(0, lineEnd + 1);
        }
    }
    // Tested after the damage line is cut off, so a caret opening the second line counts too. The
    // whole remaining text is coloured, caret included.
    if (!text.empty() && text[0] == '^') text = kMarkerColour + text + kColourEnd;
    const bool hasDamage = !damageLine.empty();
    const bool hasText = !text.empty();
    if (hasDamage) damageLine = ColouredDamageMarkers(damageLine);
    const bool visible = _isDescriptionVisible;
    // All three layouts are cleared before one is filled, so nothing of the previous card remains.
    // The text is written even while the description is hidden, which lets SetDescriptionVisible
    // reveal it later without another setup.
    ClearAndShow(descriptionLabel.get(), hasText && visible && !hasDamage);
    for (const Ref<engine::UILabel>& label : descriptionTypeDamage) ClearAndShow(label.get(), visible && hasDamage && !hasText);
    for (const Ref<engine::UILabel>& label : descriptionTypeDamageAndText)
        ClearAndShow(label.get(), visible && hasDamage && hasText);
    if (hasDamage && hasText) {
        if (descriptionTypeDamageAndText.size() >= 2) {
            if (descriptionTypeDamageAndText[0]) descriptionTypeDamageAndText[0]->SetText(damageLine);
            if (descriptionTypeDamageAndText[1]) descriptionTypeDamageAndText[1]->SetText(text);
        }
    } else if (hasDamage) {
        // Index 0 exists because SetupDescription turns away an empty list; a direct caller has to
        // ensure the same.
        if (descriptionTypeDamage[0]) descriptionTypeDamage[0]->SetText(damageLine);
    } else if (descriptionLabel) {
        descriptionLabel->SetText(text);
    }
    // While hints are disabled the slots are not touched at all, so they are not hidden here
    // either.
    if (!_isDescriptionHintsDisabled) SetupHints(card);
}

// Hint i goes to slot i. With two hints and four slots the last two are hidden; hints beyond the
// last slot are dropped, and an empty slot entry uses up its hint.
void CardUI::SetupHints(const CardData& card) {
    const std::vector<CardHintUI::HintType> hints = CardHintUI::FindHints(card);
    for (size_t i = 0; i < descriptionHints.size(); ++i) {
        CardHintUI* slot = descriptionHints[i].get();
        if (!slot) continue;
        if (i < hints.size()) slot->ShowHint(hints[i]);
        else slot->Hide();
    }
}

void CardUI::SetupBackSideDescription(const CardData& card, const std::string& additionalText) {
    using UnitType = KorvaneServer::ServerUnitEnums::UnitType;
    using engine::Localization;
    if (backsideInfo) {
        std::string info;
        const auto line = [&info](const std::string& text) { info += text + "\n"; };
        const auto labelled = [&line](const char* key, const std::string& value) { line(Localization::Get(key) + ": " + value); };
        // A maximum below 1 gives no distance line. A minimum below 1 shows the maximum alone, as
        // "5"; otherwise both appear, as "2 - 5".
        if (card.MaxRange() >= 1)
            labelled("cardbackside_distance", card.MinRange() < 1 ? std::to_string(card.MaxRange())
                                                                  : std::to_string(card.MinRange()) + " - " + std::to_string(card.MaxRange()));
        if (card.IsWeapon() && (card.IsUse() || card.IsActiveEquip()))
            line(Localization::Get(card.targetsNum == CardData::TargetsNum::All ? "cardbackside_aoe" : "cardbackside_single"));
        if (card.IsWeapon() && card.radius > 0) labelled("cardbackside_radius", std::to_string(card.radius));
        // Equipment always names its hand type, whereas a used weapon gets a line only when it is
        // two-handed. The branches exclude each other, so a card never gets two hand lines.
        if (card.IsEquip()) {
            line(Localization::Get("cardbackside_" + LowerCaseAscii(korv::EnumToString(card.handType))));
            if (card.ammoCapacity > 0) labelled("cardbackside_ammocapacity", std::to_string(card.ammoCapacity));
        } else if (card.IsUse() && card.IsWeapon() && card.handType == CardData::HandType::TwoHanded) {
            line(Localization::Get("cardbackside_twohandedweapon"));
        }
        if (card.IsApplyStatus() && card.GetStatusDuration() != -1)
            line(LocalizationUtils::LocalizeText("cardbackside_statusduration", {card.GetStatusDuration()}));
        switch (card.GetSpawnUnitType()) {
        case UnitType::Turret: line(Localization::Get("cardbackside_singleturret")); break;
        case UnitType::Pet: line(Localization::Get("cardbackside_singlehawk")); break;
        case UnitType::Grenade: line(Localization::Get("cardbackside_grenade")); break;
        default: break;
        }
        // The part after "[back]" comes last, below the generated lines.
        if (!additionalText.empty()) line(additionalText);
        backsideInfo->SetText(info);
    }
    if (backsideText) LocalizationUtilsLabels::LocalizeLabel(*backsideText, card.backsideTextId);
}

// The flag is kept for the next card's setup. Only labels holding text are shown again, which
// brings back just the layout that was filled last.
void CardUI::SetDescriptionVisible(bool visible) {
    _isDescriptionVisible = visible;
    ShowIfFilled(descriptionLabel.get(), visible);
    for (const Ref<engine::UILabel>& label : descriptionTypeDamage) ShowIfFilled(label.get(), visible);
    for (const Ref<engine::UILabel>& label : descriptionTypeDamageAndText) ShowIfFilled(label.get(), visible);
}
