/*
 * Sorts the challenges of the mission chain into victory challenges per chapter and a flat list of
 * optional ones, and answers chapter and progress questions from that table. Queries reach it
 * through Table, which builds it on first use and again after the missions or challenges data
 * changes. Chapters and positions count from 1 outside and are shifted to 0-based indexes inside.
 */
#include "account/ChapterUtils.h"

#include <algorithm>

#include "account/AccountData.h"
#include "core/Dictionary.h"
#include "core/Exceptions.h"
#include "data/tables/ChallengesDB.h"
#include "data/tables/MissionsDB.h"

namespace KorvaneServer {

using GameData::ChallengeData;
using GameData::ChallengesDB;
using GameData::MissionData;
using GameData::MissionsDB;

namespace {

bool Holds(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

const ChapterUtils::ChapterTable& ChapterUtils::Table() {
    // A differing generation means the source tables changed since the build. The rebuild replaces
    // the lists, so references from GetVictoryChallenges must not be kept across a data reload.
    if (!_table || _table->missionsGeneration != MissionsDB::Generation() ||
        _table->challengesGeneration != ChallengesDB::Generation())
        _table = BuildTable();
    return *_table;
}

// An empty missions table has no chapters. A chain mission with a victory
// challenge must lie in a chapter from 1 up.
ChapterUtils::ChapterTable ChapterUtils::BuildTable() {
    ChapterTable table;
    table.missionsGeneration = MissionsDB::Generation();
    table.challengesGeneration = ChallengesDB::Generation();
    // The chapter count is only asked for when there are missions; a negative one is raised to 0
    // before it becomes a size.
    const int32_t chapters = MissionsDB::Count() == 0 ? 0 : std::max(0, MissionsDB::GetChaptersAmount());
    table._victoryChallenges.resize(static_cast<size_t>(chapters));
    for (int32_t missionId : MissionsDB::GetMissionsChain()) {
        const MissionData* mission = MissionsDB::Get(missionId);
        for (int32_t challengeId : ChallengesDB::GetChallenges(missionId)) {
            const ChallengeData* challenge = ChallengesDB::Get(challengeId);
            // Only the marker within the name makes a challenge a victory one; renaming a
            // challenge can therefore move it between the two groups.
            if (challenge->name.find(VICTORY_CHALLENGE_NAME_MARKER) == std::string::npos) {
                table._optionalChallenges.push_back(challengeId);
                continue;
            }
            // Chapter 0 would turn into a huge index once chapter - 1 is cast to size_t.
            if (mission->chapter < 1)
                throw korv::InvalidDataException("Victory challenge " + std::to_string(challengeId) + " (\"" +
                                                 challenge->name + "\") belongs to mission " +
                                                 std::to_string(missionId) + " of chapter " +
                                                 std::to_string(mission->chapter) + ", but chapters start at 1");
            // Positions follow the order of the mission chain and count challenges, so a mission
            // with two victory challenges takes up two positions.
            table._victoryChallenges[static_cast<size_t>(mission->chapter - 1)].push_back(challengeId);
        }
    }
    return table;
}

int32_t ChapterUtils::GetMaxChapter() { return static_cast<int32_t>(Table()._victoryChallenges.size()); }

bool ChapterUtils::HasChapter(int32_t chapter) { return chapter >= 1 && chapter <= GetMaxChapter(); }

const std::vector<int32_t>& ChapterUtils::GetVictoryChallenges(int32_t chapter) {
    // Static, so the reference returned for an unknown chapter stays valid.
    static const std::vector<int32_t> none;
    if (!HasChapter(chapter)) return none;
    return Table()._victoryChallenges[static_cast<size_t>(chapter - 1)];
}

bool ChapterUtils::HasVictoryChallengeInChapter(int32_t chapter, int32_t missionPosition) {
    // Position 0 must be refused here, since any list size is >= 0 and the lookup would then use
    // index -1.
    return missionPosition >= 1 && HasChapter(chapter) &&
           GetVictoryChallenges(chapter).size() >= static_cast<size_t>(missionPosition);
}

int32_t ChapterUtils::GetVictoryChallengeId(int32_t chapter, int32_t missionPosition) {
    // Covers an unknown chapter as well as a position outside the chapter's list.
    if (!HasVictoryChallengeInChapter(chapter, missionPosition)) return -1;
    return GetVictoryChallenges(chapter)[static_cast<size_t>(missionPosition - 1)];
}

bool ChapterUtils::CheckIfChallengeIsVictorious(int32_t challengeId) {
    for (const auto& chapter : Table()._victoryChallenges)
        if (Holds(chapter, challengeId)) return true;
    return false;
}

bool ChapterUtils::CheckIfChallengeIsOptional(int32_t challengeId) {
    return Holds(Table()._optionalChallenges, challengeId);
}

bool ChapterUtils::CheckIfChallengeIsMissionQuest(int32_t challengeId) {
    return CheckIfChallengeIsVictorious(challengeId) || CheckIfChallengeIsOptional(challengeId);
}

std::string ChapterUtils::GetAccountCampainProgress(const GameData::AccountData& account) {
    korv::HashSet<int32_t> completed;
    for (const auto& record : account.completedChallengesData) completed.Add(record.challengeId);
    // Searching from the last chapter and position down finds the furthest completed victory, and
    // gaps before it don't matter: with only the second victory of chapter 3 completed the result
    // is "3_2".
    for (int32_t chapter = GetMaxChapter(); chapter >= 1; --chapter) {
        const std::vector<int32_t>& victories = GetVictoryChallenges(chapter);
        for (auto position = static_cast<int32_t>(victories.size()); position >= 1; --position)
            if (completed.Contains(victories[static_cast<size_t>(position - 1)]))
                return std::to_string(chapter) + "_" + std::to_string(position);
    }
    // Without any completed victory the player stands at the start of chapter 1.
    return "1_0";
}

}  // namespace KorvaneServer
