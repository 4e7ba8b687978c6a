/*
 * Implements three reporting interfaces in one object and turns each call into a line of text in a
 * single vector, so a test can compare the order of reports across services with one expected
 * list. The constructor passes the object itself to three scoped members, which keep it installed
 * until they are destroyed. Each line begins with the kind of service that was called.
 */
#pragma once
// One log of everything the account rules report (lobby cash callbacks,
// analytics, event counters), in the order the reports arrive, installed for the
// lifetime of the object.

#include <string>
#include <vector>

#include "account/AnalyticsService.h"
#include "account/EventCountersService.h"
#include "account/LobbyCallbacks.h"
#include "core/EnumNames.h"

namespace korv::test {

class AccountReportLog : public ILobbyCallbacks, public IAnalyticsService, public IEventCountersService {
public:
    AccountReportLog() : lobby_(*this), analytics_(*this), counters_(*this) {}

    void FireAccountCashChanged() override { lines.push_back("lobby cash changed"); }
    void OnAccountChargeCash(const std::vector<int32_t>& cashAmount,
                             std::optional<CashOperationType> operationType) override {
        // A charge without an operation type is written with "none", so {0,5} gives "analytics
        // charge [0,5] none".
        lines.push_back("analytics charge " + Join(cashAmount) + " " +
                        (operationType ? korv::EnumToString(*operationType) : std::string("none")));
    }
    void OnAccountRatingChange(PlayerRating ratingId) override {
        lines.push_back("analytics rating " + korv::EnumToString(ratingId));
    }
    void OnTutorialCompletePointReached() override { lines.push_back("analytics tutorial complete point"); }
    void SaveData(PiggyEventTypeEnum newEvent, int32_t deltaValue) override {
        lines.push_back("counter " + korv::EnumToString(newEvent) + " " + std::to_string(deltaValue));
    }
    // The reward type is not written to the line, so a test using this log cannot tell two types
    // apart. The same holds for received cards.
    void SaveReceivingCashEvents(const std::vector<int32_t>& cash, KorvaneCommon::RewardRecievingType) override {
        lines.push_back("counter receiving " + Join(cash));
    }
    void SaveRunesChargeEvents(int32_t runeId, int32_t amount) override {
        lines.push_back("counter runes " + std::to_string(runeId) + " " + std::to_string(amount));
    }
    void SaveReceivingCardsEventsByIds(KorvaneCommon::RewardRecievingType, const std::vector<int32_t>& cardIds) override {
        lines.push_back("counter receiving cards " + Join(cardIds));
    }

    // Declared before the scoped members, so it exists before a report can arrive and is destroyed
    // only after they are gone.
    std::vector<std::string> lines;

private:
    // Puts a comma before each value but the first: {1,2} becomes "[1,2]" and an empty list "[]".
    static std::string Join(const std::vector<int32_t>& values) {
        std::string text = "[";
        for (size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
        return text + "]";
    }

    ScopedLobbyCallbacks lobby_;
    ScopedAnalyticsService analytics_;
    ScopedEventCountersService counters_;
};

}  // namespace korv::test
