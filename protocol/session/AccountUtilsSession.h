#pragma once
// The part of AccountUtils on the session side: the members that take message
// classes or read the request facade's state. The mission reward of the
// mission-completed event, the answers that finish an armour unlock and a
// premium battle-pass change, and the veteran status of the signed-in player and
// of the PvP opponent. The account part (account/AccountUtils.h) is its base, so
// that AccountUtilsSession::GrantReward(...) names both reward forms.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountSessionRequests.h"
#include "account/AccountUtils.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/events/MissionCompletedEvent.h"

namespace KorvaneServer::GameData {

class AccountUtilsSession : public AccountUtils {
public:
    using MissionReward = Events::MissionCompletedEvent::Reward;
    using AbstractResponse = Operations::AbstractResponse;

    using AccountUtils::GrantReward;
    // Applies a mission reward (nothing for null): cash, cards, completed
    // challenges the account has no record of, unlocked random missions, the
    // PvP rating change, lootboxes, alternate rewards (reported only), mates,
    // armours (unlocked with the deck-id answer), the beginners' deck fill and
    // runes; then the received cash goes to the event counters.
    static void GrantReward(AccountData& account, const MissionReward* reward);
    static void GrantReward(AccountData& account, const MissionReward* reward, const CardHook& dbModifyAccountCard,
                            const CardHook& dbAddAccountCard, const CashHook& dbModifyAccountCash,
                            const IdsHook& dbChallengeCompleted, const IntHook& dbRandomMissionUnlocked,
                            const ActionHook& dbUpdatePvpRating, const IntHook& dbAddAltReward,
                            const DeckHook& dbDeckAddChangeCards, const UnlockArmorHook& dbUnlockArmor,
                            const ExtraMatesHook& dbModifyAccountExtraMates, CashOperationType cashOperationType);

    // Finishes an armour unlock with the deck ids of a GetArmorDeckIdsResponse;
    // any other answer logs "Responce's type is not GetArmorDeckIdsResponse".
    static void OnDeckIdsResponse(const std::shared_ptr<AbstractResponse>& response, AccountData& account,
                                  AccountData::ArmorType armor, const UnlockArmorHook& dbUnlockArmor);
    // Sets the premium status of the signed-in account's battle pass (a new
    // record when it has none) from a GetAccountBattlePassProgressResponse; any
    // other answer logs "Wrong response for OnAccountBattlePassProgressResponse".
    static void UpdateBattlePassPremiumFromResponse(const std::shared_ptr<AbstractResponse>& response);

    // The account rules' requests sent through the request facade (installed
    // for the account rules when the process starts): the deck-id answer
    // finishes the unlock, the progress answer sets the premium status, and the
    // boosts take the season end of the session's battle-pass data.
    static IAccountSessionRequests& FacadeRequests();

    // Whether the signed-in player (the PvP opponent when isEnemy) registered on
    // or before the "yyyy-MM-dd" date; false without the account or the
    // opponent's data, or without a registration date.
    static bool IsVeteranByDate(bool isEnemy, const std::string& date);
    // Registered by 2015-10-28.
    static bool IsOldVeteran(bool isEnemy);
    // Registered veteranDaysInGame days before the device's local date, or earlier.
    static bool IsNewVeteran(bool isEnemy);
    static bool IsVeteran(bool isEnemy);
    // The signed-in player is a new veteran but not an old one.
    static bool ShouldNotifyAboutVeteran();
};

}  // namespace KorvaneServer::GameData
