// The text side of the card widget: names, description with its damage line
// and numbers, the back side's rules lines and flavour text, the information
// panel and the glossary hints.

#include <string>

#include "battle/GameLogic.h"
#include "battle/units/Unit.h"
#include "core/Exceptions.h"
#include "core/LocalizationUtils.h"
#include "data/tables/CardsDB.h"
#include "data/tables/LocalizationUtilsCards.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "hud/CardInfoPanel.h"
#include "hud/CardUI.h"
#include "rules/units/ServerUnit.h"
#include "ui/CardHintUI.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::WeaponData;
using UnitType = KorvaneServer::ServerUnitEnums::UnitType;

namespace {

// Callers here compare the result with the key they passed and take equality to mean that no text
// exists for it.
std::string Localize(const std::string& key) { return LocalizationUtils::LocalizeText(key); }

// An unset value and an empty string count as the same thing: nothing to show.
bool NotEmpty(const std::optional<std::string>& s) { return s && !s->empty(); }

// Changes only the bytes A to Z, so the result does not depend on the locale and UTF-8 sequences
// pass through untouched. "TwoHanded" becomes "twohanded", the form the back side's localisation
// keys use.
std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The damage line with every "&" and "¦" in the marker colour.
std::string ColourMarkers(const std::string& line) {
    // Two bytes in UTF-8, so it has to be matched as a string; a test on a single char could not
    // recognise it.
    static const std::string kBroken = "\xC2\xA6";  // ¦
    std::string out;
    // The step is made in the body because it varies: one byte for "&" or ordinary text, two for
    // the broken bar.
    for (size_t i = 0; i < line.size();) {
        if (line[i] == '&') {
            out += "<color=#70372F>&</color>";
            ++i;
        } else if (line.compare(i, kBroken.size(), kBroken) == 0) {
            out += "<color=#70372F>" + kBroken + "</color>";
            i += kBroken.size();
        } else {
            out += line[i++];
        }
    }
    return out;
}

// "first/second" when both are set, else whichever is.
std::string Combined(const std::optional<std::string>& first, const std::optional<std::string>& second) {
    // With "10" and "15" the result is "10/15"; with only the second set it is "15", without a
    // slash.
    if (NotEmpty(first) && NotEmpty(second)) return *first + "/" + *second;
    if (NotEmpty(second)) return *second;
    return first.value_or("");
}

// Accepts null, so lists with unfilled slots can be passed through without a test at each call.
void SetText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// Puts the localised rarity before the second name, so a rare card reads as the rarity word, a
// space and the name. When the name has no text, the bare key is returned as a sign of that.
std::string CardUI::GetSecondName(const CardData& card) {
    const std::string key = CARD_SECOND_NAME_PREFIX + std::to_string(card.secondNameId);
    const std::string t = Localize(key);
    // Has to come before the rarity is added: SetupText recognises a missing name by the result
    // being equal to the key.
    if (t == key) return t;
    // Also serves Common and any value the switch does not list.
    const char* rarityKey = "label_common";
    switch (card.rarity) {
    case CardData::Rarity::Uncommon: rarityKey = "label_uncommon"; break;
    case CardData::Rarity::Rare: rarityKey = "label_rare"; break;
    case CardData::Rarity::Epic: rarityKey = "label_epic"; break;
    case CardData::Rarity::Legendary: rarityKey = "label_legendary"; break;
    default: break;
    }
    return Localize(rarityKey) + " " + t;
}

// Names come first, then the description. A null card leaves the widget as it was. With showText
// false the name parts are hidden but the description is still handled, since that depends on the
// other flag.
void CardUI::SetupText(const CardData* card, bool setDescriptionText, bool showText) {
    if (!card) return;
    if (_nameLabel) {
        if (showText) _nameLabel->SetText(Localize(CARD_NAME_PREFIX + std::to_string(card->id)));
        _nameLabel->gameObject()->SetActive(showText);
        // The second name is handled only when there is a name label, because the choice between
        // them also decides where the first name sits.
        if (_secondNameLabel) {
            if (showText) {
                const std::string s = GetSecondName(*card);
                // GetSecondName returns the key itself when there is no text, so this comparison
                // keeps a raw key such as "CardSecondName_12" off the card.
                const bool named = s != CARD_SECOND_NAME_PREFIX + std::to_string(card->secondNameId);
                _secondNameLabel->SetText(named ? s : "");
                if (_secondNameBg) _secondNameBg->SetActive(named);
                engine::RectTransform* anchor = named ? _upperNameAnchor.get() : _centerNameAnchor.get();
                if (anchor) {
                    _nameLabel->transform()->SetParent(anchor, false);
                    // Set after the change of parent, because a local position is measured from
                    // the new anchor.
                    _nameLabel->transform()->SetLocalPosition({0, 0, 0});
                }
                _secondNameLabel->gameObject()->SetActive(!_secondNameLabel->text().empty());
            } else {
                _secondNameLabel->gameObject()->SetActive(false);
                if (_secondNameBg) _secondNameBg->SetActive(false);
            }
        }
    }
    // The new layout always goes through the full set-up, whatever the caller asked for.
    if (setDescriptionText || _isNewTypeDecription) {
        SetupDescription(*card);
        return;
    }
    // With no description wanted, the labels of all the layouts are emptied, so nothing from an
    // earlier card remains in them.
    Required(_descriptionLabel, "_descriptionLabel").SetText("");
    for (const Ref<engine::Text>& text : _descriptionTypeDamage) SetText(text.get(), "");
    for (const Ref<engine::Text>& text : _descriptionTypeDamageAndText) SetText(text.get(), "");
}

void CardUI::SetupDescription(const CardData& card) {
    // The older layout needs all three label groups. Testing for empty lists here is also what
    // allows SetupFrontSideDescription to index _descriptionTypeDamage[0] without a size check.
    if (!_isNewTypeDecription &&
        (!_descriptionLabel || _descriptionTypeDamage.empty() || _descriptionTypeDamageAndText.empty()))
        return;
    // The template is converted before it is split, so the markers below are searched for in the
    // finished text.
    std::string text = LocalizationUtilsCards::ConvertCardStringTemplate(
        Localize(CARD_DESCRIPTION_PREFIX + std::to_string(card.descriptionTemplateId)), card);
    std::string additional;
    const size_t marker = text.find("[back]");
    if (marker != std::string::npos) {
        // Skips the 6 characters of "[back]". "Hits once[back]Burns" leaves "Hits once" for the
        // front and "Burns" for the back. Only the first marker splits the text.
        additional = text.substr(marker + 6);
        text.erase(marker);
    }
    std::optional<std::string> damageStr, accuracyStr;
    GetDamageAndAccuracyStrings(card, damageStr, accuracyStr);
    SetupFrontSideDescription(card, text, damageStr, accuracyStr);
    // In the new layout the part after the marker is dropped, as no back side text is written.
    if (!_isNewTypeDecription) SetupBackSideDescription(card, additional);
}

// Works in layers: the card's own numbers, then substitutes when it has no damage, then overrides
// for summoning cards, and last the case that shows nothing. The order matters, because each later
// step may replace what an earlier one set.
void CardUI::GetDamageAndAccuracyStrings(const CardData& card, std::optional<std::string>& damageStr,
                                         std::optional<std::string>& accuracyStr) {
    damageStr.reset();
    accuracyStr.reset();
    // A card with damage shows its accuracy even when that is 0. A card with accuracy 80 and no
    // damage gives "80" and leaves the damage unset.
    if (card.GetDamage() > 0 || card.accuracy > 0) accuracyStr = std::to_string(card.accuracy);
    if (card.GetDamage() > 0) damageStr = std::to_string(card.GetDamage());
    if (!NotEmpty(damageStr)) {
        // Every card holds three action parameters.
        if (card.weapon && (card.weapon->HasTag(WeaponData::Tags::Grenade) || card.weapon->HasTag(WeaponData::Tags::Mine))) {
            // Such a weapon card has no damage of its own here, so the number comes from its third
            // action parameter. The accuracy stays as set above: with accuracy 0 it remains unset.
            damageStr = std::to_string(card.actionParameters[2]);
        } else if (card.IsPowerJump()) {
            // The parameter is the id of another card, whose first action parameter supplies the
            // damage. An unknown id leaves both values as they were.
            const CardData* jump = CardsDB::TryGet(card.additionalActionParameters[0]);
            if (jump) {
                damageStr = std::to_string(jump->actionParameters[0]);
                accuracyStr = "100";
            }
        }
    }
    // Tested outside the block above, so it replaces the damage even if the card has some of its
    // own. Accuracy is dropped.
    if (card.IsSpawnTurret()) {
        damageStr = std::to_string(card.additionalActionParameters[1]);
        accuracyStr.reset();
    }
    if (card.IsSpawnCompanion()) {
        damageStr = std::to_string(card.additionalActionParameters[0]);
        accuracyStr.reset();
    }
    // Comes last so that it wins over every earlier step: a card that gives its user defence shows
    // neither number.
    if (card.IsUseOnSelf() && card.IsGiveDefence()) {
        damageStr.reset();
        accuracyStr.reset();
    }
}

// Separates a leading damage line from the rest, resets all label groups, then fills the group
// that fits. Resetting first keeps text of the previous card out of groups this card does not use,
// and SetDescriptionVisible depends on those being empty.
void CardUI::SetupFrontSideDescription(const CardData& card, std::string text, const std::optional<std::string>& damageStr,
                                       const std::optional<std::string>& accuracyStr) {
    std::string damageLine;
    // Only an "&" in first place starts a damage line. "&12\nBurns" gives the line "&12" and the
    // text "Burns"; "&12" alone, or with a bare line break after it, leaves no text.
    if (!text.empty() && text[0] == '&') {
        const size_t lineEnd = text.find('\n');
        if (lineEnd == std::string::npos) {
            damageLine = text;
            text.clear();
        } else {
            damageLine = text.substr(0, lineEnd);
            // The extra 1 removes the line break too, so the remaining text does not open with a
            // blank line.
            text.erase(0, lineEnd + 1);
        }
    }
    const bool hasDamage = !damageLine.empty();
    const bool hasText = !text.empty();
    // Tested after the damage line has been cut off, so a "^" that opens the second line also
    // colours the text. The tag wraps the whole text and the "^" itself stays in it.
    if (hasText && text[0] == '^') text = "<color=#70372F>" + text + "</color>";
    if (hasDamage) damageLine = ColourMarkers(damageLine);

    engine::Text& description = Required(_descriptionLabel, "_descriptionLabel");
    // At most one of the three groups is switched on: text alone here, damage alone next, both
    // together last.
    description.gameObject()->SetActive(hasText && _isDescriptionVisible && !hasDamage);
    description.SetText("");
    for (const Ref<engine::Text>& t : _descriptionTypeDamage)
        if (t) {
            t->gameObject()->SetActive(_isDescriptionVisible && hasDamage && !hasText);
            t->SetText("");
        }
    for (const Ref<engine::Text>& t : _descriptionTypeDamageAndText)
        if (t) {
            t->gameObject()->SetActive(hasText && hasDamage && _isDescriptionVisible);
            t->SetText("");
        }

    const bool paired = IsPairedCard(&card);
    // The damage line taken from the text is not shown in this layout; the numbers come from
    // damageStr and accuracyStr instead.
    if (_isNewTypeDecription) {
        description.gameObject()->SetActive(true);
        // A paired card without a text of its own gets a general one, so its description is not
        // blank.
        description.SetText(paired && text.empty() ? Localize("paired_card") : text);
        // The single-card background gives way to the paired panel, and is also hidden when there
        // is no number to put on it.
        if (_damageAccuracyBg) _damageAccuracyBg->SetActive(!paired && (NotEmpty(damageStr) || NotEmpty(accuracyStr)));
        if (_doubleCardDamageAndAccuracyPanel) _doubleCardDamageAndAccuracyPanel->SetActive(paired);
        engine::Text& damage = Required(_damageText, "_damageText");
        engine::Text& accuracy = Required(_accuracyText, "_accuracyText");
        damage.gameObject()->SetActive(NotEmpty(damageStr));
        if (NotEmpty(damageStr)) damage.SetText(*damageStr);
        accuracy.gameObject()->SetActive(NotEmpty(accuracyStr));
        if (NotEmpty(accuracyStr)) accuracy.SetText(*accuracyStr + "%");
        if (paired && _doubleCardDamageAndAccuracyPanel) {
            _doubleCardDamageAndAccuracyPanel->SetActive(true);
            std::optional<std::string> firstDamage, firstAccuracy, secondDamage, secondAccuracy;
            // Each half is worked out by the same rules as a single card. An id that is not found
            // leaves that half's strings unset, and Combined then shows the other half alone.
            if (const CardData* first = CardsDB::TryGet(card.actionParameters[0]))
                GetDamageAndAccuracyStrings(*first, firstDamage, firstAccuracy);
            if (const CardData* second = CardsDB::TryGet(card.additionalActionParameters[0]))
                GetDamageAndAccuracyStrings(*second, secondDamage, secondAccuracy);
            // Damage and accuracy are joined separately: halves with damage 10 and 15, of which
            // only the second has accuracy 80, give "10/15" and "80".
            const std::string combinedDamage = Combined(firstDamage, secondDamage);
            const std::string combinedAccuracy = Combined(firstAccuracy, secondAccuracy);
            if (engine::Text* t = _doubleCardFirstDamageText.get()) {
                if (!combinedDamage.empty()) t->SetText(combinedDamage);
                t->gameObject()->SetActive(!combinedDamage.empty());
            }
            if (engine::Text* t = _doubleCardFirstAccuracyText.get()) {
                if (!combinedAccuracy.empty()) t->SetText(combinedAccuracy);
                t->gameObject()->SetActive(!combinedAccuracy.empty());
            }
        }
    } else if (hasDamage && !hasText) {
        // The list is known to be non-empty by now, but its first slot may still be unfilled. The
        // object's path in the error tells which prefab or scene object to mend.
        if (!_descriptionTypeDamage[0]) throw korv::InvalidOperationException(gameObject()->Path() + ": CardUI needs _descriptionTypeDamage[0]");
        _descriptionTypeDamage[0]->SetText(damageLine);
    } else if (hasDamage && hasText) {
        if (_descriptionTypeDamageAndText.size() < 2 || !_descriptionTypeDamageAndText[0] || !_descriptionTypeDamageAndText[1])
            throw korv::InvalidOperationException(gameObject()->Path() + ": CardUI needs _descriptionTypeDamageAndText[0] and [1]");
        _descriptionTypeDamageAndText[0]->SetText(damageLine);
        _descriptionTypeDamageAndText[1]->SetText(text);
    } else {
        description.SetText(text);
    }
    // Runs for both layouts and after the labels, so hints always follow the card whose text was
    // just written.
    SetupHints(card);
}

// Builds the rules lines in a fixed order, leaving out those that do not apply, then sets the
// flavour text. The two labels are independent and either may be absent.
void CardUI::SetupBackSideDescription(const CardData& card, const std::string& additionalText) {
    if (_backsideInfo) {
        std::string info;
        // Every entry ends with a line break, the last one included.
        auto line = [&info](const std::string& text) { info += text + "\n"; };
        auto labelled = [&line](const char* key, const std::string& value) { line(Localize(key) + ": " + value); };
        // A range of 2 to 6 reads "2 - 6". With a minimum below 1 only the maximum is given, and
        // with a maximum below 1 the line is left out.
        if (card.MaxRange() >= 1)
            labelled("cardbackside_distance", card.MinRange() >= 1
                                                  ? std::to_string(card.MinRange()) + " - " + std::to_string(card.MaxRange())
                                                  : std::to_string(card.MaxRange()));
        if ((card.IsUse() || card.IsActiveEquip()) && card.IsWeapon())
            line(Localize(card.targetsNum == CardData::TargetsNum::All ? "cardbackside_aoe" : "cardbackside_single"));
        if (card.IsWeapon() && card.radius > 0) labelled("cardbackside_radius", std::to_string(card.radius));
        if (card.IsEquip()) {
            // The key is made from the enumerator's name in lower case, so renaming a HandType
            // value also changes the text that is looked up.
            line(Localize("cardbackside_" + LowerAscii(korv::EnumToString(card.handType))));
            if (card.ammoCapacity > 0) labelled("cardbackside_ammocapacity", std::to_string(card.ammoCapacity));
        } else if (card.IsUse() && card.IsWeapon() && card.handType == CardData::HandType::TwoHanded) {
            line(Localize("cardbackside_twohandedweapon"));
        }
        // A duration of -1 gets no line; other values are passed into the localised text as its
        // argument.
        if (card.IsApplyStatus() && card.GetStatusDuration() != -1)
            line(LocalizationUtils::LocalizeText("cardbackside_statusduration", {card.GetStatusDuration()}));
        switch (card.GetSpawnUnitType()) {
        case UnitType::Turret: line(Localize("cardbackside_singleturret")); break;
        case UnitType::Pet: line(Localize("cardbackside_singlehawk")); break;
        case UnitType::Grenade: line(Localize("cardbackside_grenade")); break;
        default: break;
        }
        // The text after "[back]" closes the block, below the lines worked out from the card.
        if (!additionalText.empty()) line(additionalText);
        _backsideInfo->SetText(info);
    }
    if (_backsideText) {
        const std::string key = CARD_BACKSIDE_PREFIX + std::to_string(card.backsideTextId);
        const std::string t = Localize(key);
        // A missing text comes back as its own key, which is replaced with an empty string so the
        // key is not shown to the player.
        _backsideText->SetText(t != key ? t : "");
    }
}

// Stores the choice for later cards and applies it to the present one. Showing again switches on
// only labels that hold text, which restores the right group because SetupFrontSideDescription
// left the others empty.
void CardUI::SetDescriptionVisible(bool visible) {
    _isDescriptionVisible = visible;
    auto apply = [visible](engine::Text* t) {
        if (t) t->gameObject()->SetActive(visible && !t->text().empty());
    };
    apply(_descriptionLabel.get());
    for (const Ref<engine::Text>& t : _descriptionTypeDamage) apply(t.get());
    for (const Ref<engine::Text>& t : _descriptionTypeDamageAndText) apply(t.get());
}

// Switches the common root, so the slots keep their hints and need no refill when shown again.
void CardUI::SetDescriptionHintsVisible(bool visible) {
    if (_descriptionHintRoot) UIUtils::SetActive(_descriptionHintRoot.get(), visible);
}

// ---- the information block ----

void CardUI::SetupCardInfo() {
    if (!_card) return;
    const bool paired = IsPairedCard(_card);
    if (!_additionalAmmoTypeImages.empty()) {
        std::string sprite;
        // A paired card has no single ammo type to show here, so the sprite stays empty and the
        // images are hidden.
        if (!paired && _card->weapon && _card->weapon->ammoType != 0)
            if (const IndexedSprite* entry = FindKeyed(_ammoSprites, _card->weapon->ammoType)) sprite = entry->Sprite;
        for (const Ref<engine::Image>& image : _additionalAmmoTypeImages) {
            if (!image) continue;
            image->gameObject()->SetActive(!sprite.empty());
            if (!sprite.empty()) image->sprite = sprite;
        }
    }
    if (paired) {
        if (_singleCardInfo) _singleCardInfo->SetActive(false);
        if (!_doubleCardInfo) return;
        _doubleCardInfo->SetActive(true);
        // The halves go through the same panel code as a single card, each into its own panel.
        if (const CardData* first = CardsDB::TryGet(_card->actionParameters[0]))
            SetupCardInfoPanel(first, _doubleFirstCardInfoPanel.get());
        if (const CardData* second = CardsDB::TryGet(_card->additionalActionParameters[0]))
            SetupCardInfoPanel(second, _doubleSecondCardInfoPanel.get());
        return;
    }
    if (!_singleCardInfo) return;
    _singleCardInfo->SetActive(true);
    if (_doubleCardInfo) _doubleCardInfo->SetActive(false);
    SetupCardInfoPanel(_card, _singleCardInfoPanel.get());
}

// Null is accepted for both arguments, as callers pass panels that may not be assigned. Every
// setter also writes an empty value when its detail does not apply, so a reused panel does not
// keep the last card's entries.
void CardUI::SetupCardInfoPanel(const CardData* cardData, CardInfoPanel* cardInfoPanel) {
    if (!cardData || !cardInfoPanel) return;
    SetAmmoType(*cardData, *cardInfoPanel);
    SetShotsCount(*cardData, *cardInfoPanel);
    SetAmmoCount(*cardData, *cardInfoPanel);
    SetupTargetsInfo(*cardData, *cardInfoPanel);
    SetDistanceInfo(*cardData, *cardInfoPanel);
    SetHandsInfo(*cardData, *cardInfoPanel);
}

void CardUI::SetAmmoType(const CardData& card, CardInfoPanel& panel) {
    std::string sprite;
    if (card.weapon && card.weapon->ammoType != 0)
        if (const IndexedSprite* entry = FindKeyed(_ammoSprites, card.weapon->ammoType)) sprite = entry->Sprite;
    // An empty name tells the panel that there is no ammo type to show.
    panel.SetAmmoSprite(sprite);
}

void CardUI::SetShotsCount(const CardData& card, CardInfoPanel& panel) {
    // The weapon is tested first because its attacks count is read on the next line. Moving and
    // summoning cards show no shots even if they carry a weapon.
    const bool shots = card.weapon && !card.IsMove() && !card.IsSpawnCompanion() && !card.IsSpawnTurret() && card.HasDamage();
    panel.SetShotsCount(shots ? std::to_string(card.weapon->attacks) : "");
}

void CardUI::SetAmmoCount(const CardData& card, CardInfoPanel& panel) {
    // Shown only for cards that can be equipped and hold ammo; a capacity of 0 or less clears the
    // field.
    if (card.ammoCapacity <= 0 || !(card.IsEquip() || card.IsActiveEquip() || card.IsOnlyEquip())) {
        panel.SetAmmoCount("");
        return;
    }
    std::string text = std::to_string(card.ammoCapacity);
    // In a battle, the ammo the current unit has left in this very card.
    if (auto* battle = engine::World::Current().FindObjectOfType<korv::client::GameLogic>())
        if (const auto* unit = battle->GetCurrentUnit())
            if (const KorvaneServer::ServerUnit* rules = unit->GetServerUnit()) {
                const int32_t left = rules->GetEquippedCardAmmoCapacity(&card);
                // With 3 left of 6 the panel reads "3/6". A negative answer keeps the plain
                // capacity, as do a missing battle, current unit or rules unit.
                if (left >= 0) text = std::to_string(left) + "/" + std::to_string(card.ammoCapacity);
            }
    panel.SetAmmoCount(text);
}

void CardUI::SetupTargetsInfo(const CardData& card, CardInfoPanel& panel) {
    switch (card.targetsNum) {
    case CardData::TargetsNum::One: panel.SetTargets(LocalizationUtils::LocalizeText(LABEL_ONE_TARGET)); break;
    case CardData::TargetsNum::All: panel.SetTargets(LocalizationUtils::LocalizeText(LABEL_ALL_TARGET)); break;
    default: panel.SetTargets(""); break;
    }
}

void CardUI::SetDistanceInfo(const CardData& card, CardInfoPanel& panel) {
    // Unlike the back side, the panel gives only the maximum range: a card with range 2 to 6 shows
    // "6" here.
    panel.SetDistance(card.MaxRange() >= 1 ? std::to_string(card.MaxRange()) : "");
}

void CardUI::SetHandsInfo(const CardData& card, CardInfoPanel& panel) {
    // Checked before the hand type, so a moving card shows no hands whatever its data says.
    if (card.IsMove()) {
        panel.SetHandType("");
        return;
    }
    switch (card.handType) {
    // Left, right and paired hands all share the one-hand label; only TwoHanded has its own.
    case CardData::HandType::OneHanded:
    case CardData::HandType::LeftHanded:
    case CardData::HandType::RightHanded:
    case CardData::HandType::PairHanded: panel.SetHandType(Localize(LABEL_EQUIP_ONE_HAND)); break;
    case CardData::HandType::TwoHanded: panel.SetHandType(Localize(LABEL_EQUIP_TWO_HAND)); break;
    default: panel.SetHandType(""); break;
    }
}

// ---- hints ----

void CardUI::SetupHints(const CardData& card) {
    // An information panel button overrides the disabled flag, so the hints are kept filled on
    // widgets that have one.
    if (_isDescriptionHintsDisabled && !_infoPanelButton) return;
    std::vector<CardHintUI::HintType> hints;
    const std::vector<Ref<CardHintUI>>* slots = &_descriptionHints;
    engine::ScrollRect* scroll = _hintsScroll.get();
    // Without slots for pairs, a paired card falls to the other branch and is searched for hints
    // as one card in the ordinary slots.
    if (IsPairedCard(&card) && !_doubleDescriptionHints.empty()) {
        // The first half's hints lead. Those of the second are added only if not yet listed, so a
        // hint that both halves share takes one slot.
        if (const CardData* first = CardsDB::TryGet(card.actionParameters[0])) hints = CardHintUI::FindHints(*first);
        if (const CardData* second = CardsDB::TryGet(card.additionalActionParameters[0]))
            for (CardHintUI::HintType hint : CardHintUI::FindHints(*second))
                if (std::find(hints.begin(), hints.end(), hint) == hints.end()) hints.push_back(hint);
        slots = &_doubleDescriptionHints;
        scroll = _doubleHintsScroll.get();
    } else {
        hints = CardHintUI::FindHints(card);
    }
    // Walks the slots and not the hints, so leftovers from a card with more hints are hidden and
    // hints beyond the last slot are dropped. An unassigned slot still uses up its index, and the
    // hint at that place is skipped.
    for (size_t i = 0; i < slots->size(); ++i) {
        CardHintUI* slot = (*slots)[i].get();
        if (!slot) continue;
        if (i < hints.size()) slot->ShowHint(hints[i]);
        else slot->Hide();
    }
    // Set on every refill, so the scroll position left by the previous card does not carry over.
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

// Tests activeInHierarchy, so a slot that is filled but sits under a hidden root does not count.
// The result is null when nothing is visible.
engine::RectTransform* CardUI::FirstActiveDescriptionHint() const {
    for (const Ref<CardHintUI>& slot : _descriptionHints)
        if (slot && slot->gameObject()->activeInHierarchy()) return engine::AsRect(slot->transform());
    return nullptr;
}

}  // namespace KorvaneCommon::UI
