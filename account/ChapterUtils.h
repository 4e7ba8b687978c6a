#pragma once
// The campaign chapters and their victory challenges.
//
// Only the table and its victory test are here for now: the table is built from
// the mission and challenge tables once those exist. Until then it is empty (no
// challenge is victorious) unless set with SetChapterTable.

#include <cstdint>
#include <vector>

#include "data/serialization/Serializable.h"

namespace KorvaneServer {

class ChapterUtils {
public:
    static constexpr const char* VICTORY_CHALLENGE_NAME_MARKER = "_Victory";

    // Whether some chapter's list holds the challenge.
    static bool CheckIfChallengeIsVictorious(int32_t challengeId);

    // Sets the victory challenges per chapter (index chapter - 1) and the optional challenges.
    static void SetChapterTable(std::vector<korv::List<int32_t>> victoryChallenges,
                                korv::List<int32_t> optionalChallenges);
    // Empties the table.
    static void ResetForTests() { SetChapterTable({}, {}); }

private:
    static inline std::vector<korv::List<int32_t>> _victoryChallenges;
    static inline korv::List<int32_t> _optionalChallenges;
};

}  // namespace KorvaneServer
