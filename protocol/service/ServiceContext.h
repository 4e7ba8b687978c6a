#pragma once
// What the game service's answers share: the account and state one answer
// works on, the refusal that leaves both as they were, the charge and the grant
// every family makes, and the table of answers by operation code that each
// family fills (DeckAnswers.cpp, CardAnswers.cpp, ...).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/CashAndCardsReward.h"
#include "account/CashOperationType.h"
#include "core/DateTimeUtils.h"
#include "data/economy/PriceType.h"
#include "protocol/messages/AbstractOperation.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/service/ServiceState.h"

namespace KorvaneServer::Service {

// A request the rules refuse; its text goes back as the answer's message.
class ServiceRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Refuse(const std::string& message);

using Answer = std::unique_ptr<Operations::AbstractResponse>;

// The cash price of a price type and value (zero for a free one); nullopt for one
// not paid in cash (real money, a video).
std::optional<std::vector<int32_t>> CashPrice(GameData::PriceType type, int32_t value);
using Reward = GameUtilsAccount::CashAndCardsReward;

struct ServiceContext {
    GameData::AccountData& account;
    ServiceState& state;
    // The server's clock: milliseconds since 0001-01-01 UTC.
    int64_t now = 0;
    ServicePeers peers = {};

    int32_t Today() const { return static_cast<int32_t>(now / DateTimeUtils::MILLISECONDS_IN_DAY); }
};

// A plain answer of the code.
Answer Plain(Operations::OperationCodes code);
// Charges a price of CASH_TYPES slots, none negative; refused when it is not
// such a price or the account cannot pay every slot of it.
void Charge(ServiceContext& context, const std::vector<int32_t>& price, GameData::CashOperationType operation);
// Grants the bundle to the account (cash, cards, armours with a deck of their
// own, mates, runes, ...).
void Grant(ServiceContext& context, Reward& reward);
// The reward group resolved for the account and granted; refused for a group
// the rewards table does not hold.
Reward GrantGroup(ServiceContext& context, int32_t rewardId);
// The card row; refused for an id the cards table does not hold.
const GameData::CardData& CardOf(int32_t cardId);
// A deck id no deck of the account has: one above the highest.
int32_t NewDeckId(const GameData::AccountData& account);

class ServiceHandlers {
public:
    using Handler = std::function<Answer(ServiceContext&, const Operations::AbstractOperation&)>;
    struct Entry {
        Handler answer;
        const korv::ClassInfo* requestClass = nullptr;  // what a received table is read into
    };

    template <class Request>
    void Add(Operations::OperationCodes code, Answer (*answer)(ServiceContext&, const Request&)) {
        entries_.at(Index(code)) = {[answer](ServiceContext& context, const Operations::AbstractOperation& request) {
                                        const auto* typed = dynamic_cast<const Request*>(&request);
                                        if (!typed) Refuse("the request is not a " + Request::StaticClassInfo().name);
                                        return answer(context, *typed);
                                    },
                                    &Request::StaticClassInfo()};
    }
    // The code's entry, or null when the service does not answer it.
    const Entry* Find(Operations::OperationCodes code) const;

private:
    static size_t Index(Operations::OperationCodes code);
    std::array<Entry, 256> entries_;
};

// Each family's answers.
void AddDeckAnswers(ServiceHandlers& handlers);
void AddCardAnswers(ServiceHandlers& handlers);
void AddPurchaseAnswers(ServiceHandlers& handlers);
void AddRewardAnswers(ServiceHandlers& handlers);
void AddProgressionAnswers(ServiceHandlers& handlers);
void AddLobbyDataAnswers(ServiceHandlers& handlers);
void AddAdsAnswers(ServiceHandlers& handlers);
void AddHeroPathAnswers(ServiceHandlers& handlers);
void AddLootboxAnswers(ServiceHandlers& handlers);
void AddPiggybankAnswers(ServiceHandlers& handlers);
void AddTournamentAnswers(ServiceHandlers& handlers);
void AddSubscriptionAnswers(ServiceHandlers& handlers);
void AddPvpRatingAnswers(ServiceHandlers& handlers);

}  // namespace KorvaneServer::Service
