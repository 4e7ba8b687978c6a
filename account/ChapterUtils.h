#pragma once
// The campaign chapters and their victory challenges.
//
// Each chapter has the list of the victory challenges of its missions in chain
// order (position p is the victory challenge of the chapter's p-th mission);
// every other challenge of a chain mission is optional. The lists are built from
// the missions and challenges tables on first use, and built again on the next
// use after either table has been cleared (a reload of the data).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace KorvaneServer {

namespace GameData {
class AccountData;
}

class ChapterUtils {
public:
    // A challenge whose name contains this is the victory challenge of its mission.
    static constexpr const char* VICTORY_CHALLENGE_NAME_MARKER = "_Victory";

    // The number of chapters.
    static int32_t GetMaxChapter();
    // 1 <= chapter <= the number of chapters.
    static bool HasChapter(int32_t chapter);
    // The chapter's victory challenges, empty when the chapter does not exist.
    // The list stays valid until the missions or challenges table is cleared.
    static const std::vector<int32_t>& GetVictoryChallenges(int32_t chapter);
    // The chapter exists and has a victory challenge at the 1-based mission position.
    static bool HasVictoryChallengeInChapter(int32_t chapter, int32_t missionPosition);
    // The victory challenge at the 1-based mission position of the chapter, or -1.
    static int32_t GetVictoryChallengeId(int32_t chapter, int32_t missionPosition);
    static bool CheckIfChallengeIsVictorious(int32_t challengeId);
    static bool CheckIfChallengeIsOptional(int32_t challengeId);
    // Victorious or optional.
    static bool CheckIfChallengeIsMissionQuest(int32_t challengeId);
    // The furthest completed victory challenge as "chapter_position" (2_4), or "1_0" when there is none.
    static std::string GetAccountCampainProgress(const GameData::AccountData& account);

private:
    struct ChapterTable {
        // One list per chapter, index chapter - 1.
        std::vector<std::vector<int32_t>> _victoryChallenges;
        std::vector<int32_t> _optionalChallenges;
        // The generations of the missions and challenges tables it was built from.
        uint64_t missionsGeneration = 0;
        uint64_t challengesGeneration = 0;
    };

    static const ChapterTable& Table();
    static ChapterTable BuildTable();

    static inline std::optional<ChapterTable> _table;
};

}  // namespace KorvaneServer
