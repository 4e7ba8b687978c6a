#pragma once
// What the analytics wrappers read of the session and the device, and the
// number texts their events carry.

#include <cstdint>
#include <optional>
#include <string>

#include "account/AccountData.h"

namespace korv::analytics {

// The scene of the first tutorial battle.
inline constexpr const char* kFirstBattleScene = "0_01_jungle";

// The signed-in account, or none.
KorvaneServer::GameData::AccountData* SignedInAccount();
// The loaded scene (index 0 of the loaded scenes).
std::string SceneName();
// The scene of the signed-in account's furthest campaign mission; empty without one.
std::string PveProgress();
// The server clock in whole seconds.
int64_t ServerSeconds();
// An environment setting; empty when unset.
std::string Setting(const char* name);
// A store currency code trimmed and in upper case.
std::string CurrencyCode(const std::string& isoCode);
// A decimal int64 between optional white space; none for any other text.
std::optional<int64_t> ParseInt64(const std::string& text);
// The device's current internet status by name.
std::string NetworkTypeName();
// The level of the account's mate of that squad slot value; 0 for a value that
// is no mate. Throws IndexOutOfRangeException when the account has no record of the mate.
int32_t MateLevel(const KorvaneServer::GameData::AccountData& account,
                  KorvaneServer::GameData::AccountData::PlayerUnits mate);
// a + b within 0 and the int32 maximum (stored counters).
int32_t AddClamped(int32_t a, int64_t b);

// The user properties a rating change refreshes, in order, for a wrapper's
// AccountProperty (both wrappers name them alike): the survival matches or
// progress, the PvP matches then league, the PvE matches then progress; none
// for the other ratings.
template <class AccountProperty, class Refresh>
void RefreshOnRatingChange(KorvaneServer::GameData::AccountData::PlayerRating rating, Refresh refresh) {
    using Rating = KorvaneServer::GameData::AccountData::PlayerRating;
    switch (rating) {
        case Rating::SurvivalMatches: refresh(AccountProperty::SurvivalMatches); break;
        case Rating::SurvivalMaxWave: refresh(AccountProperty::SurvivalProgress); break;
        case Rating::PvPMatches:
            refresh(AccountProperty::PvPMatches);
            refresh(AccountProperty::PvPLeague);
            break;
        case Rating::PvEMatches:
            refresh(AccountProperty::PvEMatches);
            refresh(AccountProperty::PvEProgress);
            break;
        default: break;
    }
}

// Number texts in the device's number format: shortest form ("4,99" under ","),
// fixed point with two decimals, and a fraction as a percentage with two decimals.
std::string DeviceNumberText(float value);
// A store's decimal price in the same form, to 15 significant digits.
std::string DeviceDecimalText(double value);
std::string DeviceFixedTwo(float value);
std::string DevicePercentText(float fraction);

}  // namespace korv::analytics
