// The piggybank family: the piggybanks opened for the account, a life timer's
// end, the filling confirmed before a purchase and the purchase that opens the
// next level's piggybanks. The service keeps the active records in its own
// copy of the account, as the client keeps them in its own.

#include <algorithm>

#include "account/Piggybank.h"
#include "data/economy/PiggybanksDB.h"
#include "protocol/messages/operations/ActivateAppropriatePiggyIdsRequest.h"
#include "protocol/messages/operations/BuyPiggybankRequest.h"
#include "protocol/messages/operations/SetPiggybankEndTimeRequest.h"
#include "protocol/messages/operations/UpdatePiggybankFillingRequest.h"
#include "protocol/messages/responses/ActivateAppropriatePiggiesResponse.h"
#include "protocol/messages/responses/BuyPiggybankResponse.h"
#include "protocol/messages/responses/SetPiggybankEndTimeResponse.h"
#include "protocol/messages/responses/UpdatePiggybankFillingResponse.h"
#include "protocol/service/ServiceContext.h"

namespace KorvaneServer::Service {

using GameData::AccountData;
using GameData::Piggybank;
using GameData::PiggybankData;
using GameData::PiggybanksDB;
using namespace Operations;

namespace {

AccountData::AccountPiggybankData* ActivePiggybank(AccountData& account, int32_t piggyId) {
    auto it = std::find_if(account.accountPiggybanks.begin(), account.accountPiggybanks.end(),
                           [piggyId](const AccountData::AccountPiggybankData& p) { return p.piggyId == piggyId; });
    return it == account.accountPiggybanks.end() ? nullptr : &*it;
}

AccountData::AccountPiggybankData& RequireActive(AccountData& account, int32_t piggyId) {
    AccountData::AccountPiggybankData* piggy = ActivePiggybank(account, piggyId);
    if (!piggy) Refuse("Piggybank " + std::to_string(piggyId) + " is not active");
    return *piggy;
}

// A row is open when its required challenge is done and its excluding one is not (0: none).
bool OpenFor(const AccountData& account, const PiggybankData& row) {
    if (row.challengeCompliteCondition != 0 && !account.IsChallengeCompleted(row.challengeCompliteCondition))
        return false;
    return row.challengeIncompliteCondition == 0 || !account.IsChallengeCompleted(row.challengeIncompliteCondition);
}

// The record of a newly active piggybank, counting from its counter's value now.
void Activate(AccountData& account, const PiggybankData& row) {
    if (row.resourcesType < 0 || static_cast<size_t>(row.resourcesType) >= account.eventsCounters.size())
        Refuse("Piggybank " + std::to_string(row.id) + " is filled by no event counter");
    AccountData::AccountPiggybankData record;
    record.piggyId = row.id;
    record.eventCounterValueOnActivation =
        Piggybank::CounterOnActivation(account.eventsCounters[static_cast<size_t>(row.resourcesType)]);
    account.accountPiggybanks.push_back(record);
}

// The first enabled level-1 rows open for the account that are neither active nor gone already.
Answer ActivateAppropriatePiggyIds(ServiceContext& context, const ActivateAppropriatePiggyIdsRequest& request) {
    AccountData& account = context.account;
    auto response = std::make_unique<ActivateAppropriatePiggiesResponse>();
    for (const PiggybankData* row : PiggybanksDB::Iterator()) {
        if (static_cast<int32_t>(response->appropriatePiggyIds.size()) >= request.piggiesAmount) break;
        if (!row->enabled || row->piggyLevel != 1 || !OpenFor(account, *row)) continue;
        if (ActivePiggybank(account, row->id) || account.boughtOrShownPiggybanks.ContainsKey(row->id)) continue;
        Activate(account, *row);
        response->appropriatePiggyIds.push_back(row->id);
    }
    return response;
}

Answer SetPiggybankEndTime(ServiceContext& context, const SetPiggybankEndTimeRequest& request) {
    AccountData::AccountPiggybankData& piggy = RequireActive(context.account, request.piggyId);
    if (request.piggyLifeTime <= 0) Refuse("Piggybank " + std::to_string(request.piggyId) + ": no life time");
    piggy.endTime = context.now / 1000 + request.piggyLifeTime;
    auto response = std::make_unique<SetPiggybankEndTimeResponse>();
    response->piggyId = piggy.piggyId;
    response->endTime = piggy.endTime;
    return response;
}

// The filling as the account's counters give it now.
Answer UpdatePiggybankFilling(ServiceContext& context, const UpdatePiggybankFillingRequest& request) {
    AccountData::AccountPiggybankData& piggy = RequireActive(context.account, request.piggyId);
    auto response = std::make_unique<UpdatePiggybankFillingResponse>();
    response->piggyId = piggy.piggyId;
    response->currentFilling = Piggybank(piggy, context.account).CurrentFilling();
    response->multiplier = request.multiplier;
    return response;
}

// The bought piggybanks leave the account; their next levels become active.
Answer BuyPiggybank(ServiceContext& context, const BuyPiggybankRequest& request) {
    AccountData& account = context.account;
    if (request.PiggiesIds.empty()) Refuse("No piggybank to buy");
    std::vector<const PiggybankData*> bought;
    for (int32_t id : request.PiggiesIds) {
        RequireActive(account, id);
        bought.push_back(PiggybanksDB::Get(id));
    }
    std::erase_if(account.accountPiggybanks, [&](const AccountData::AccountPiggybankData& p) {
        return std::find(request.PiggiesIds.begin(), request.PiggiesIds.end(), p.piggyId) != request.PiggiesIds.end();
    });
    auto response = std::make_unique<BuyPiggybankResponse>();
    for (const PiggybankData* row : bought) {
        account.boughtOrShownPiggybanks.Set(row->id, true);
        const PiggybankData* next = PiggybanksDB::TryGet(row->nextLvlPiggyId);
        if (!next || !next->enabled || ActivePiggybank(account, next->id)) continue;
        Activate(account, *next);
        response->NextLevelPiggies.push_back(next->id);
    }
    return response;
}

}  // namespace

void AddPiggybankAnswers(ServiceHandlers& handlers) {
    handlers.Add(OperationCodes::ActivateAppropriatePiggyIds, &ActivateAppropriatePiggyIds);
    handlers.Add(OperationCodes::SetPiggybankEndTime, &SetPiggybankEndTime);
    handlers.Add(OperationCodes::UpdatePiggybank, &UpdatePiggybankFilling);
    handlers.Add(OperationCodes::BuyPiggybank, &BuyPiggybank);
}

}  // namespace KorvaneServer::Service
