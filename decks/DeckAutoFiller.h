#pragma once
// Builds a whole deck for one hero armor from the player's cards in one step:
// each group (melee and ranged weapons to equip, melee and ranged attacks,
// moves, special uses) gets the configuration's target count of the player's
// strongest cards, a group the player cannot fill passes its share on, each
// family keeps within its levels' copy limits, and attacks whose ammunition
// matches the weapons already chosen come first.

#include <array>
#include <cstdint>
#include <vector>

#include "account/AccountData.h"
#include "core/Dictionary.h"
#include "decks/ArmorsDeckEditorConfig.h"
#include "decks/DeckAutofillCardInfo.h"

namespace KorvaneClient {

class DeckAutoFiller {
public:
    using AccountData = KorvaneServer::GameData::AccountData;
    using GroupCount = ArmorsDeckEditorConfig::AutofillGroupCount;
    static constexpr int GROUPS = static_cast<int>(DeckAutofillCardInfo::AutofillGroupType::Count);
    using Groups = std::array<std::vector<DeckAutofillCardInfo>, GROUPS>;

    explicit DeckAutoFiller(const ArmorsDeckEditorConfig* armorsDeckEditorConfig) : _config(armorsDeckEditorConfig) {}

    // The deck (its card entries in the order chosen; id and name left for the
    // caller) from the owned cards that fit the armor. An unknown card id throws
    // the cards table's error.
    AccountData::AccountDeck GetAutoDeck(AccountData::ArmorType armorType, const std::vector<AccountData::AccountCard>& userCards);

    // The owned cards that fit the armor, each in the list of its group, in the order given.
    static Groups BuildCardsAutofillInfo(AccountData::ArmorType armorType, const std::vector<AccountData::AccountCard>& userCards);
    // Every group but the two attack groups by descending power, then ascending card id.
    static void SortGroups(Groups& groups);
    // How many cards each group gets: each target from the highest group index
    // down, a group with nothing available passing its share on; cards left
    // after group 0 go, in a second pass, to the highest group with cards to spare.
    static std::vector<int32_t> CountGroupsCardsAmount(const std::vector<int32_t>& userCollectionGroupsCounts,
                                                       const std::vector<GroupCount>& autofillDeckGroupsCounts,
                                                       int32_t lastCountingCardsShortage);
    // Fills the groups in index order with their counts.
    AccountData::AccountDeck BuildAutoDeck(const std::vector<int32_t>& groupsCounts, Groups& cardInfosGroups);

private:
    const ArmorsDeckEditorConfig* _config;
    // Family key (first-level card id) to copies put in the deck; empty between runs.
    korv::Dictionary<int32_t, int32_t> _cardsInDeck;
};

}  // namespace KorvaneClient
