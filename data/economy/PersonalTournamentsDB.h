#pragma once
// The personal tournaments (the hero path).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class PersonalTournamentsData : public AbstractData {
public:
    std::string techName;
    // Text key of the name, and the image.
    std::string localizationKey;
    std::string imageKey;
    // Shard id to check.
    int32_t shardToCheck = 0;
    // The date window, "yyyy-MM-dd HH:mm:ss" or empty for an open side.
    std::string startDate;
    std::string endDate;
    // Duration, seconds.
    int32_t duration = 0;
    bool enabled = false;
    // The two ids of the challenge interval.
    int32_t challengeFrom = 0;
    int32_t challengeTo = 0;
    // Paying-user groups.
    int32_t minUserGroup = 0;
    int32_t maxUserGroup = 0;
    bool isImportant = false;

    // The date window; a malformed date text throws korv::FormatException.
    std::optional<korv::DateTime> GetStartDate() const;
    std::optional<korv::DateTime> GetEndDate() const;
    static std::optional<korv::DateTime> TryParseDateTime(const std::string& text);
    bool IsActiveByDateInterval() const;
    // The data tools' check: both date texts are empty or well formed.
    void Validate() const;
    bool IsActiveByChallengeInterval(const std::vector<int32_t>& completedChallenges) const;
    bool IsPayingUserGroupMatches(int32_t accountPurchasesCount) const;

    KORV_SERIALIZABLE(PersonalTournamentsData)
};

class PersonalTournamentsDB : public AbstractDB<PersonalTournamentsDB, PersonalTournamentsData> {
public:
    static constexpr std::string_view CLASS_NAME = "PersonalTournamentsDB";

    std::string GetTableName() override { return "personal_tournaments"; }
    int32_t GetVersion() override { return 1; }
};

}  // namespace KorvaneServer::GameData
