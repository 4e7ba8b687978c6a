#pragma once
// One owned card as the deck autofill sees it: its group, its family, its
// power and, for a weapon group, the ammunition its weapon fires.

#include <cstdint>

#include "data/tables/CardData.h"

namespace KorvaneClient {

class DeckAutofillCardInfo {
public:
    // The groups are indexed by this value (0 to 6).
    enum class AutofillGroupType : int32_t {
        None = 0,
        MeleeWeaponEquip = 1,
        MeleeWeaponUse = 2,
        RangeWeaponEquip = 3,
        RangeWeaponUse = 4,
        Move = 5,
        SpecialUse = 6,
        Count = 7,
    };

    // The ammunition of an equipment weapon card that falls in no weapon group, and of any other card.
    static constexpr int32_t EQUIPMENT_WEAPON_WITHOUT_GROUP_AMMO = -2;
    static constexpr int32_t NO_AMMO = -1;

    // card is the owned card (any level), amount its copies owned.
    DeckAutofillCardInfo(const KorvaneServer::GameData::CardData& card, int32_t amount);

    const KorvaneServer::GameData::CardData& CardData() const { return *_cardData; }
    // The lowest level of the card's chain: the family key.
    const KorvaneServer::GameData::CardData& InitialCardData() const { return *_initialCardData; }
    AutofillGroupType DeckAutofillGroupType() const { return _groupType; }
    int32_t Power() const { return _power; }
    int32_t AmmoType() const { return _ammoType; }
    int32_t Amount() const { return _amount; }

private:
    const KorvaneServer::GameData::CardData* _cardData;
    const KorvaneServer::GameData::CardData* _initialCardData;
    AutofillGroupType _groupType = AutofillGroupType::None;
    int32_t _power = 0;
    int32_t _ammoType = NO_AMMO;
    int32_t _amount;
};

}  // namespace KorvaneClient
