#pragma once
// One offer made to the player, as the server describes it.

#include <cstdint>
#include <optional>
#include <string>

#include "core/EnumNames.h"
#include "data/serialization/Serializable.h"

namespace KorvaneServer::GameData {

class Suggestion;

class SuggestionState : public korv::Serializable {
public:
    KORV_NESTED_ENUM(SuggestionType, int32_t, SpecialOffer = 0, RevolverOffer = 1, FreeRevolverOffer = 2, NewRevolver = 3)

    // Id of this offer instance.
    int64_t id = 0;
    // Text id of the offer (a suggestion or revolving-offer strId).
    std::string strId;
    int32_t rewardId = 0;
    // Expiry, seconds; -1 when none is set.
    int32_t expirationTimeSec = 0;
    int32_t impressDelaySec = 0;
    int32_t discount = 0;
    // In-app product id.
    int32_t product = 0;
    bool canShowImmediately = false;
    std::string image;
    // Text key of the message.
    std::string message;
    SuggestionType suggestionType = SuggestionType::SpecialOffer;
    int32_t state = 0;

    SuggestionState() = default;
    // The offer of a suggestion row, without expiry; everything the row does not give is zero.
    explicit SuggestionState(const Suggestion& suggestion);

    // The families of offers, by the start of strId (letter case counts).
    bool IsStarterPack() const;
    bool IsFinalOffer() const;
    bool IsPaired() const;
    bool IsAlter() const;
    bool IsComplex() const { return IsPaired() || IsAlter(); }
    // strId before its last "."; an id without a "." after its first character is
    // logged and gives nullopt.
    std::optional<std::string> GetSuggestionPrefix() const;

    KORV_SERIALIZABLE(SuggestionState)
};

}  // namespace KorvaneServer::GameData
