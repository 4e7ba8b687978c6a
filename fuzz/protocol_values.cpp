// Protocol values received into each sendable class, each row class and each
// message: the first byte picks the class, the rest is the received table.
// What a received object sends must be received the same again (classes whose
// fields share a key are skipped there: one field's value overwrites the
// other's), and an account held from a received value must be one the account
// record can store.

#include <exception>
#include <memory>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountTournamentData.h"
#include "account/BattlePassAccountData.h"
#include "account/CashAndCardsReward.h"
#include "rules/board/GameUtils.h"
#include "account/CurrentTournamentData.h"
#include "account/DailyTaskModel.h"
#include "account/TournamentRatingData.h"
#include "account/rating/Rating.h"
#include "account/rating/RatingColumn.h"
#include "account/rating/RatingCounterIncrement.h"
#include "account/rating/TableRating.h"
#include "core/Exceptions.h"
#include "data/economy/AchievementState.h"
#include "data/economy/PersonalTournamentState.h"
#include "data/economy/SuggestionState.h"
#include "data/serialization/Serializer.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzValues.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/CardsDroppedEvent.h"
#include "protocol/messages/events/OverwatchUsedEvent.h"
#include "protocol/messages/events/UnitDiedEvent.h"
#include "protocol/messages/events/GameEndedEvent.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/events/KillUnitsEvent.h"
#include "protocol/messages/events/PlayerReservedQteTimeEvent.h"
#include "protocol/messages/events/SpawnEvent.h"
#include "protocol/messages/events/SpawnedUnitEvent.h"
#include "protocol/messages/events/TurnTimeEndedEvent.h"
#include "protocol/messages/events/UnitChangedDirectionEvent.h"
#include "protocol/messages/events/UnitPassedTurnEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "protocol/messages/events/UnitsTurnQueueInitializationEvent.h"
#include "protocol/messages/responses/DropCardsResponse.h"
#include "protocol/messages/responses/LevelUpResponse.h"
#include "protocol/messages/responses/SyncGameResponse.h"
#include "protocol/messages/responses/UseCardResponse.h"

namespace {

using korv::ClassInfo;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::Utils::Serializer;

const std::vector<const ClassInfo*>& Classes() {
    namespace G = KorvaneServer::GameData;
    namespace R = KorvaneServer::Rating;
    static const std::vector<const ClassInfo*> classes = [] {
        std::vector<const ClassInfo*> list = {
            &AccountData::StaticClassInfo(),
            &AccountData::MateConfig::StaticClassInfo(),
            &AccountData::AccountCard::StaticClassInfo(),
            &AccountData::DeckCard::StaticClassInfo(),
            &AccountData::AccountDeck::StaticClassInfo(),
            &AccountData::ChallengeAccountData::StaticClassInfo(),
            &AccountData::TempBoostData::StaticClassInfo(),
            &AccountData::AccountPiggybankData::StaticClassInfo(),
            &AccountData::UnlockedUpgradeSlot::StaticClassInfo(),
            &KorvaneCommon::BattlePassAccountData::StaticClassInfo(),
            &G::DailyTaskModel::StaticClassInfo(),
            &G::CurrentTournamentData::StaticClassInfo(),
            &G::AccountTournamentData::StaticClassInfo(),
            &KorvaneServer::TournamentRatingData::StaticClassInfo(),
            &GameUtils::CashAndCardsReward::StaticClassInfo(),
            &R::RatingItem::StaticClassInfo(),
            &R::Rating::StaticClassInfo(),
            &R::RatingCounterIncrement::StaticClassInfo(),
            &R::RatingColumn::StaticClassInfo(),
            &R::TableRatingItem::StaticClassInfo(),
            &R::TableRating::StaticClassInfo(),
            &G::SuggestionState::StaticClassInfo(),
            &G::PersonalTournamentState::StaticClassInfo(),
            &G::AchievementState::StaticClassInfo(),
        };
        // Then the row classes of the generic tables, in load order.
        for (const DataTableEntry& entry : DataTables())
            if (entry.rowClass) list.push_back(&entry.rowClass());
        // Then the messages: events (a plain event picks its class by the class id),
        // their records, and the answers.
        namespace E = KorvaneServer::Events;
        namespace O = KorvaneServer::Operations;
        for (const ClassInfo* message : {
                 &E::AbstractEvent::StaticClassInfo(),
                 &E::CardsDroppedEvent::StaticClassInfo(),
                 &E::GameEndedEvent::StaticClassInfo(),
                 &E::GameReadyEvent::StaticClassInfo(),
                 &E::GameReadyEvent::OpponentData::StaticClassInfo(),
                 &E::KillUnitsEvent::StaticClassInfo(),
                 &E::PlayerReservedQteTimeEvent::StaticClassInfo(),
                 &E::SpawnedUnitEvent::StaticClassInfo(),
                 &E::SpawnEvent::StaticClassInfo(),
                 &E::TurnTimeEndedEvent::StaticClassInfo(),
                 &E::UnitChangedDirectionEvent::StaticClassInfo(),
                 &E::UnitPassedTurnEvent::StaticClassInfo(),
                 &E::UnitTurnEvent::StaticClassInfo(),
                 &E::UnitsTurnQueueInitializationEvent::StaticClassInfo(),
                 &O::SyncGameResponse::StaticClassInfo(),
                 &O::SyncGameResponse::UnitInfo::StaticClassInfo(),
                 &O::DropCardsResponse::StaticClassInfo(),
                 &O::LevelUpResponse::StaticClassInfo(),
                 &E::CardUsedEvent::StaticClassInfo(),
                 &E::OverwatchUsedEvent::StaticClassInfo(),
                 &E::MeleeOverwatchUsedEvent::StaticClassInfo(),
                 &E::UnitDiedEvent::StaticClassInfo(),
                 &O::UseCardResponse::StaticClassInfo(),
             })
            list.push_back(message);
        return list;
    }();
    return classes;
}

bool HasSharedKeys(const ClassInfo& type) {
    for (size_t i = 0; i < type.fields.size(); ++i)
        for (size_t j = i + 1; j < type.fields.size(); ++j)
            if (type.fields[i].code == type.fields[j].code) return true;
    return false;
}

void ExpectStorableAccount(const AccountData& account) {
    const korv::Bytes record = korv::fuzz::Written([&](korv::Stream& s) { account.Write(s); });
    try {
        korv::MemoryStream stream(record);
        AccountData again(stream);
    } catch (const std::exception& e) {
        korv::fuzz::Expect(false, std::string("a received account writes a record its reader refuses: ") + e.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    korv::fuzz::QuietLog quiet;
    const ClassInfo& type = *Classes()[data[0] % Classes().size()];
    const korv::Value received(korv::fuzz::ValueInput(data + 1, size - 1).ReadTable());

    std::unique_ptr<korv::Serializable> object;
    try {
        object = Serializer::DeserializeValue(type, received);
    } catch (const std::exception&) {
        return 0;  // refused
    }
    korv::fuzz::Expect(object != nullptr, "a table received as no object");
    if (&type == &AccountData::StaticClassInfo()) ExpectStorableAccount(static_cast<const AccountData&>(*object));
    if (HasSharedKeys(object->GetClassInfo())) return 0;

    korv::Value sent;
    try {
        sent = Serializer::SerializeValue(*object);
    } catch (const korv::NotSupportedException&) {
        return 0;  // a row class with a date-time column: such rows are never sent
    }
    std::unique_ptr<korv::Serializable> again;
    try {
        again = Serializer::DeserializeValue(type, sent);
    } catch (const std::exception&) {
        return 0;  // a required field left null by a refused value is not sent
    }
    const korv::Value resent = again ? Serializer::SerializeValue(*again) : korv::Value();
    korv::fuzz::Expect(korv::fuzz::Fingerprint(resent) == korv::fuzz::Fingerprint(sent),
                       "what " + type.name + " sends is received as something else");
    return 0;
}
