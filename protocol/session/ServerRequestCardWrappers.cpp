// The wrappers of cards, decks, armours and mates.

#include "account/UtilitesAccount.h"
#include "core/Exceptions.h"
#include "data/tables/GameParameters.h"
#include "protocol/messages/operations/AddDeckRequest.h"
#include "protocol/messages/operations/CraftCardRequest.h"
#include "protocol/messages/operations/DisassembleCardRequest.h"
#include "protocol/messages/operations/FinishMateRestRequest.h"
#include "protocol/messages/operations/GetArmorDeckIdsRequest.h"
#include "protocol/messages/operations/LogSaveCardRequest.h"
#include "protocol/messages/operations/MergeShardsRequest.h"
#include "protocol/messages/operations/ModifyDeckRequest.h"
#include "protocol/messages/operations/RemoveDeckRequest.h"
#include "protocol/messages/operations/SaveCardRequest.h"
#include "protocol/messages/operations/SelectCurrentDeckRequest.h"
#include "protocol/messages/operations/SelectUpgradesRequest.h"
#include "protocol/messages/operations/UnlockArmorRequest.h"
#include "protocol/messages/operations/UnlockUpgradeSlotRequest.h"
#include "protocol/messages/operations/UpgradeCardsRequest.h"
#include "protocol/messages/operations/UpgradeMateRequest.h"
#include "protocol/session/WrapperSupport.h"
#include "rules/engine/LevelUpRequest.h"

namespace KorvaneServer {

using namespace Operations;
using Wrappers::Send;

namespace {

// Forgets the last broken crafted card. An answer may have given a shorter
// array (read as no saved card): only the elements there are are cleared.
void ClearSavedBrokenCard() {
    if (GameData::AccountData* holder = ServerRequest::account())
        for (size_t i = 0; i < 2 && i < holder->saveCard.size(); ++i) holder->saveCard[i] = 0;
}

}  // namespace

void ServerRequest::ModifyDeck(int32_t deckId, const korv::Dictionary<int32_t, int32_t>& deckCards,
                               const std::string& deckName) {
    Send<ModifyDeckRequest>({}, [&](ModifyDeckRequest& r) {
        r.deckId = deckId;
        r.deckCards = deckCards;
        r.deckName = deckName;
    });
}

void ServerRequest::AddDeck(const std::string& deckName, Enums::ArmorType armorType, ResponseListener listener) {
    Send<AddDeckRequest>(std::move(listener), [&](AddDeckRequest& r) {
        r.armorType = armorType;
        r.deckName = deckName;
    });
}

void ServerRequest::RemoveDeck(int32_t deckId, ResponseListener listener) {
    Send<RemoveDeckRequest>(std::move(listener), [&](RemoveDeckRequest& r) { r.deckId = deckId; });
}

void ServerRequest::SelectCurrentDeck(int32_t deckId, ResponseListener listener) {
    Send<SelectCurrentDeckRequest>(std::move(listener), [&](SelectCurrentDeckRequest& r) { r.deckId = deckId; });
}

void ServerRequest::GetDecksIdForArmor(Enums::ArmorType armor, ResponseListener listener) {
    Send<GetArmorDeckIdsRequest>(std::move(listener),
                                 [&](GetArmorDeckIdsRequest& r) { r.armorType = static_cast<int32_t>(armor); });
}

void ServerRequest::UnlockUpgradeSlot(int32_t slotIndex, GameData::UpgradeData::TargetType targetType,
                                      int32_t upgradeId) {
    Send<UnlockUpgradeSlotRequest>({}, [&](UnlockUpgradeSlotRequest& r) {
        r.targetType = targetType;
        r.slotIndex = slotIndex;
        r.upgradeId = upgradeId;
    });
}

void ServerRequest::ApplyUpgrades(const std::vector<int32_t>& upgradesIds) {
    Send<SelectUpgradesRequest>({}, [&](SelectUpgradesRequest& r) { r.upgradesIds = upgradesIds; });
}

void ServerRequest::DisassembleCard(int32_t cardId, int32_t cardsCount, ResponseListener listener,
                                    bool cardsUseCheckIsSkipped) {
    Send<DisassembleCardRequest>(std::move(listener), [&](DisassembleCardRequest& r) {
        r.cardId = cardId;
        r.count = cardsCount;
        r.cardsUseCheckIsSkipped = cardsUseCheckIsSkipped;
    });
}

void ServerRequest::UpgradeCard(int32_t cardId, int32_t upgradesCount, bool cardsUseCheckIsSkipped) {
    Send<UpgradeCardsRequest>({}, [&](UpgradeCardsRequest& r) {
        r.cardId = cardId;
        r.count = upgradesCount;
        r.cardsUseCheckIsSkipped = cardsUseCheckIsSkipped;
    });
}

void ServerRequest::CraftCard(GameData::AccountUtils::CraftLevel craftLevel, bool useCraftEnhancer, ResponseListener listener) {
    ClearSavedBrokenCard();
    Send<CraftCardRequest>(std::move(listener), [&](CraftCardRequest& r) {
        r.craftLevel = craftLevel;
        r.useCraftEnhancer = useCraftEnhancer;
    });
}

void ServerRequest::CraftCard(const korv::HashSet<int32_t>& usedRunes, ResponseListener listener) {
    ClearSavedBrokenCard();
    Send<CraftCardRequest>(std::move(listener), [&](CraftCardRequest& r) {
        r.craftLevel = static_cast<GameData::AccountUtils::CraftLevel>(GameParameters::craftLevel);
        r.useCraftEnhancer = false;
        r.usedRunes = korv::List<int32_t>(usedRunes.begin(), usedRunes.end());
    });
}

void ServerRequest::SaveBrokenCard(ResponseListener listener) { Send<SaveCardRequest>(std::move(listener)); }

void ServerRequest::LogSaveBrokenCard(int32_t cardId, int32_t rarity, bool isPurchase) {
    Send<LogSaveCardRequest>({}, [&](LogSaveCardRequest& r) {
        r.cardId = cardId;
        r.cardRarity = rarity;
        r.isPurchase = isPurchase;
    });
}

void ServerRequest::MergeShards(int32_t cardId, ResponseListener listener) {
    Send<MergeShardsRequest>(std::move(listener), [&](MergeShardsRequest& r) { r.cardId = cardId; });
}

void ServerRequest::LevelUp(Enums::ArmorType armorType, ResponseListener listener) {
    Send<GameOperations::LevelUpRequest>(std::move(listener),
                                         [&](GameOperations::LevelUpRequest& r) { r.armorType = armorType; });
}

void ServerRequest::UpgradeMate(Account::Mate mate, ResponseListener listener) {
    Send<UpgradeMateRequest>(std::move(listener), [&](UpgradeMateRequest& r) { r.mate = mate; });
}

void ServerRequest::FinishMateRest(Enums::PlayerUnits mate, const std::vector<int32_t>& price) {
    GameData::AccountData* holder = account();
    if (!holder) throw korv::InvalidOperationException("FinishMateRest: there is no session account to charge");
    holder->GetMateData(mate).timeWhenRested = 0;
    holder->ChargeCash(price, GameData::CashOperationType::FinishMateRest, -1, true);
    UtilitesAccount::SaveAccount(false);
    Send<FinishMateRestRequest>({}, [&](FinishMateRestRequest& r) {
        r.mate = mate;
        r.userPrice = price;
    });
}

void ServerRequest::UnlockArmor(Enums::ArmorType armorType) {
    Send<UnlockArmorRequest>({}, [&](UnlockArmorRequest& r) { r.armorType = armorType; });
}

}  // namespace KorvaneServer
