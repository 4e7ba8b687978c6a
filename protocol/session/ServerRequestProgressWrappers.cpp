// The wrappers of piggybanks, the battle pass, daily tasks and the hero path.

#include "account/Piggybank.h"
#include "core/GameUtilsCore.h"
#include "data/economy/PiggybanksDB.h"
#include "protocol/messages/operations/ActivateAppropriatePiggyIdsRequest.h"
#include "protocol/messages/operations/BuyPiggybankRequest.h"
#include "protocol/messages/operations/ClaimBattlePassRewardRequest.h"
#include "protocol/messages/operations/ClaimDailyTaskRewardRequest.h"
#include "protocol/messages/operations/DailyTasksRequest.h"
#include "protocol/messages/operations/GetAccountBattlePassProgressRequest.h"
#include "protocol/messages/operations/GetCurrentBattlePassDataRequest.h"
#include "protocol/messages/responses/GetCurrentBattlePassDataResponse.h"
#include "protocol/messages/operations/OpenHeroPathSlotRequest.h"
#include "protocol/messages/operations/SetPiggybankEndTimeRequest.h"
#include "protocol/messages/operations/ToggleAccountPiggybanksActivationRequest.h"
#include "protocol/messages/operations/UpdatePiggybankFillingRequest.h"
#include "protocol/messages/responses/DailyTaskResponse.h"
#include "protocol/session/WrapperSupport.h"

namespace KorvaneServer {

using namespace Operations;
using Wrappers::Send;

namespace {

// The answer keeps its tasks for the listener; the account takes equal ones.
korv::List<GameData::DailyTaskModel> CopyOf(const korv::List<GameData::DailyTaskModel>& tasks) {
    // Each copy gets its own TasksData object, so a later change to the account's task does not
    // show through in the answer the listener holds. The fields are carried over one by one, so a
    // field added to DailyTaskModel must be added here too, or the account's task keeps that
    // field's default.
    korv::List<GameData::DailyTaskModel> copy;
    copy.reserve(tasks.size());
    for (const GameData::DailyTaskModel& task : tasks) {
        GameData::DailyTaskModel& same = copy.emplace_back();
        // A task without TasksData skips the clone, because there is nothing to dereference; its
        // rules, points and taken flag are still copied.
        if (task.TasksData) same.TasksData = std::make_unique<GameData::DailyTasksData>(*task.TasksData);
        same.Rules = task.Rules;
        same.CurrentPoints = task.CurrentPoints;
        same.isRewardTaken = task.isRewardTaken;
    }
    return copy;
}

}  // namespace

// The fill lambda captures the parameter by reference, so Send has to run it before this method
// returns. The same holds for each [&] lambda in these wrappers; one that ran later would read a
// dead parameter.
void ServerRequest::ActivateAppropriatePiggyIds(int32_t piggiesAmount, ResponseListener listener) {
    Send<ActivateAppropriatePiggyIdsRequest>(std::move(listener),
                                             [&](ActivateAppropriatePiggyIdsRequest& r) { r.piggiesAmount = piggiesAmount; });
}

void ServerRequest::SetPiggybankEndTime(int32_t piggyId, ResponseListener listener) {
    // The caller passes just the id. The lifetime comes from the design table's row for that
    // piggybank, so the id must name an existing row.
    const int32_t lifeTime = GameData::PiggybanksDB::Get(piggyId)->piggyTimerDuration;
    Send<SetPiggybankEndTimeRequest>(std::move(listener), [&](SetPiggybankEndTimeRequest& r) {
        r.piggyId = piggyId;
        r.piggyLifeTime = lifeTime;
    });
}

void ServerRequest::CheckPiggybankFilling(const GameData::Piggybank& piggy, int32_t multiplier,
                                          ResponseListener listener) {
    // Sends the update request with the rate and target taken from the piggybank as it stands now.
    // AccountPiggyData must be set, since the id is read through it.
    Send<UpdatePiggybankFillingRequest>(std::move(listener), [&](UpdatePiggybankFillingRequest& r) {
        r.piggyId = piggy.AccountPiggyData->piggyId;
        r.fillingRate = piggy.FillingRate;
        r.maxFilling = piggy.MaxTargetFilling();
        r.multiplier = multiplier;
    });
}

void ServerRequest::ToggleAccountPiggybanksActivation(const std::vector<int32_t>& piggiesId, bool areActive,
                                                      ResponseListener listener) {
    // One flag applies to the whole list: ids {2, 5} with areActive false ask for both to be
    // switched off. Mixed states need two calls.
    Send<ToggleAccountPiggybanksActivationRequest>(std::move(listener), [&](ToggleAccountPiggybanksActivationRequest& r) {
        r.PiggiesIds = piggiesId;
        r.AreActive = areActive;
    });
}

void ServerRequest::BuyPiggybank(const std::vector<int32_t>& piggiesId, ResponseListener listener) {
    Send<BuyPiggybankRequest>(std::move(listener), [&](BuyPiggybankRequest& r) { r.PiggiesIds = piggiesId; });
}

void ServerRequest::ClaimBattlePassReward(int32_t level, bool isPremium, ResponseListener listener) {
    Send<ClaimBattlePassRewardRequest>(std::move(listener), [&](ClaimBattlePassRewardRequest& r) {
        r.level = level;
        r.isPremium = isPremium;
    });
}

void ServerRequest::GetAccountBattlePassProgress(ResponseListener listener) {
    Send<GetAccountBattlePassProgressRequest>(std::move(listener));
}

// The answer is stored before the listener runs, so the listener can already read BattlePassData
// and the account's battlePass. Without a session account, battlePassAccountData stays in the
// answer while BattlePassData is still updated.
void ServerRequest::GetCurrentBattlePassData(TypedListener<GetCurrentBattlePassDataResponse> listener) {
    Send<GetCurrentBattlePassDataRequest>([listener = std::move(listener)](std::shared_ptr<AbstractResponse> response) {
        auto answer = std::dynamic_pointer_cast<GetCurrentBattlePassDataResponse>(response);
        // The cast gives null both for a null response and for one of another type. In either case
        // nothing is stored and the listener is not called.
        if (!answer) return;
        BattlePassData = answer->battlePassData;
        // The account takes the answer's record itself (it has one owner): the
        // listener finds it on the account.
        if (GameData::AccountData* holder = account()) holder->battlePass = std::move(answer->battlePassAccountData);
        if (listener) listener(answer);
    });
}

void ServerRequest::GetDailyTasks(TypedListener<DailyTaskResponse> listener) {
    Send<DailyTasksRequest>([listener = std::move(listener)](std::shared_ptr<AbstractResponse> response) {
        auto answer = std::dynamic_pointer_cast<DailyTaskResponse>(response);
        if (!answer) return;
        if (GameData::AccountData* holder = account()) {
            // The account gets the copy, which leaves answer->DailyTasks intact for the listener
            // called below.
            holder->SetDailyTasks(CopyOf(answer->DailyTasks));
            // The day is read when the answer is handled, not when the request went out, so tasks
            // asked for just before the server day changes are stamped with the day they arrived.
            holder->SetDailyTasksReceivedDay(GameUtilsCore::CurrentServerDay());
        }
        if (listener) listener(answer);
    });
}

void ServerRequest::ClaimDailyTaskReward(int32_t taskId, ResponseListener listener) {
    Send<ClaimDailyTaskRewardRequest>(std::move(listener), [&](ClaimDailyTaskRewardRequest& r) { r.taskId = taskId; });
}

// The listener comes first here, unlike in the wrappers above, where it is the last parameter.
void ServerRequest::OpenHeroPathSlot(ResponseListener listener, int32_t slotId) {
    Send<OpenHeroPathSlotRequest>(std::move(listener), [&](OpenHeroPathSlotRequest& r) { r.slotId = slotId; });
}

}  // namespace KorvaneServer
