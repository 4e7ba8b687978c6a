#pragma once
// The common library's campaign chapters: a fixed table of victory challenges
// per chapter, by mission position.

#include <cstdint>

#include "core/Dictionary.h"
#include "data/serialization/Serializable.h"

namespace KorvaneCommon::Utils {

class ChapterUtils {
public:
    using ChallengeList = korv::List<int32_t>;

    static bool HasChapter(int32_t chapter);
    // The highest chapter; 0 for an empty table.
    static int32_t GetMaxChapter();
    // The chapter's victory challenges; an empty list for a missing chapter.
    static ChallengeList GetVictoryChallenges(int32_t chapter);
    // Position 1 or more, the chapter present and its list at least that long.
    static bool HasVictoryChallengeInChapter(int32_t chapter, int32_t missionPosition);
    // The challenge at the 1-based position, or -1.
    static int32_t GetVictoryChallengeId(int32_t chapter, int32_t missionPosition);

private:
    static const korv::Dictionary<int32_t, ChallengeList>& VictoryChallenges();
};

}  // namespace KorvaneCommon::Utils
