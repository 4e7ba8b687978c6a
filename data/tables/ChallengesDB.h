#pragma once
// The challenges table: the challenges of every mission, with an index of the
// challenges per mission in load order.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class ChallengeData : public AbstractData {
public:
    // The id of the mission the challenge belongs to.
    int32_t sceneId = 0;
    std::string name;

    KORV_SERIALIZABLE(ChallengeData)
};

class ChallengesDB : public AbstractDB<ChallengesDB, ChallengeData> {
public:
    static constexpr std::string_view CLASS_NAME = "ChallengesDB";
    static constexpr int32_t VERSION = 1;

    std::string GetTableName() override { return "challenges"; }
    int32_t GetVersion() override { return VERSION; }

    // The challenge ids of a mission in load order. A mission without challenges
    // gets an empty list, kept for later calls. The list stays valid until the
    // table is cleared.
    static const std::vector<int32_t>& GetChallenges(int32_t missionId);

    // Counts the clears of the table, so that what is built from its rows
    // elsewhere can tell that it must be built again.
    static uint64_t Generation() { return _generation; }

protected:
    void ItemAdded(ChallengeData& item) override;
    void OnClear() override;

private:
    static std::vector<int32_t>& ListOf(int32_t missionId);

    // Mission id -> its challenge ids; the lists are held by pointer so that a
    // list handed out stays where it is while others are added.
    static inline korv::Dictionary<int32_t, std::unique_ptr<std::vector<int32_t>>> _challengesByMission;
    static inline uint64_t _generation = 0;
};

}  // namespace KorvaneServer::GameData
