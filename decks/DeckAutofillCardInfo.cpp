/*
 * Sorts one card into its autofill group as the object is built, first by card type and then, for
 * weapons, by attack range. A card that matches no case keeps the header's defaults: group None,
 * power 0 and NO_AMMO.
 */
#include "decks/DeckAutofillCardInfo.h"

#include "account/DeckUtils.h"
#include "data/tables/Utilites.h"

namespace KorvaneClient {

using Card = KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::WeaponData;
using KorvaneServer::Utils::DeckUtils;

// Keeps the address of card, not a copy, so the row passed in must outlive this object.
DeckAutofillCardInfo::DeckAutofillCardInfo(const Card& card, int32_t amount)
    : _cardData(&card), _initialCardData(Utilites::GetZeroLevelCard(card.id)), _amount(amount) {
    // A weapon row's group by its attack range; None for a range of neither kind.
    auto weaponGroup = [&card](AutofillGroupType ranged, AutofillGroupType melee) {
        if (!card.weapon) return AutofillGroupType::None;
        if (card.weapon->attackRange == WeaponData::AttackRange::Ranged) return ranged;
        if (card.weapon->attackRange == WeaponData::AttackRange::Melee) return melee;
        return AutofillGroupType::None;
    };
    switch (card.type) {
        case Card::Type::Move:
            _groupType = AutofillGroupType::Move;
            _power = DeckUtils::CalculateCardPower(card);
            break;
        case Card::Type::Equip:
        case Card::Type::ActiveEquip:
            if (!card.IsWeapon()) break;
            // Set before the group is known: a weapon of neither range keeps this -2, along with
            // the power computed next, while its group stays None.
            _ammoType = EQUIPMENT_WEAPON_WITHOUT_GROUP_AMMO;
            _power = DeckUtils::CalculateCardPower(card);
            _groupType = weaponGroup(AutofillGroupType::RangeWeaponEquip, AutofillGroupType::MeleeWeaponEquip);
            // A group other than None means weaponGroup found a weapon row, so the pointer can be
            // followed here.
            if (_groupType != AutofillGroupType::None) _ammoType = card.weapon->ammoType;
            break;
        case Card::Type::Use:
        case Card::Type::UseNoMove:
            if (card.IsWeapon()) {
                _power = DeckUtils::CalculateCardPower(card);
                _groupType = weaponGroup(AutofillGroupType::RangeWeaponUse, AutofillGroupType::MeleeWeaponUse);
                // A weapon of neither range keeps NO_AMMO (-1) here, unlike the -2 of the equip
                // case.
                if (_groupType != AutofillGroupType::None) _ammoType = card.weapon->ammoType;
            } else if (card.IsThrowGrenade() || card.IsMinePlanting() || card.IsSpawnCompanion() || card.IsSpawnTurret()) {
                _groupType = AutofillGroupType::SpecialUse;
                _power = DeckUtils::CalculateCardPower(card);
            }
            break;
        default:
            break;
    }
}

}  // namespace KorvaneClient
