/*
 * Looks up victory challenges in one fixed table, built on first use and shared by all the
 * lookups. Positions count from 1 in list order, so reordering a list changes which challenge a
 * position means.
 */
#include "protocol/common/ChapterUtils.h"

#include <algorithm>

namespace KorvaneCommon::Utils {

const korv::Dictionary<int32_t, ChapterUtils::ChallengeList>& ChapterUtils::VictoryChallenges() {
    static const korv::Dictionary<int32_t, ChallengeList> victoryChallenges{
        {1, {38, 1048, 1049, 1050, 1051, 1072}},
        {2, {1043, 1073, 1074, 1069, 1070, 1044}},
        {3, {1047, 1075, 40, 1042, 1063, 1071, 1066}},
    };
    return victoryChallenges;
}

bool ChapterUtils::HasChapter(int32_t chapter) { return VictoryChallenges().ContainsKey(chapter); }

int32_t ChapterUtils::GetMaxChapter() {
    int32_t highest = 0;
    bool any = false;
    for (const auto& [chapter, challenges] : VictoryChallenges()) {
        // The first key replaces the starting 0 outright, so 0 is returned for an empty table
        // alone.
        highest = any ? std::max(highest, chapter) : chapter;
        any = true;
    }
    return highest;
}

ChapterUtils::ChallengeList ChapterUtils::GetVictoryChallenges(int32_t chapter) {
    const ChallengeList* list = VictoryChallenges().Find(chapter);
    return list ? *list : ChallengeList();
}

bool ChapterUtils::HasVictoryChallengeInChapter(int32_t chapter, int32_t missionPosition) {
    // Position 0 would otherwise pass the size test below.
    if (missionPosition <= 0) return false;
    const ChallengeList* list = VictoryChallenges().Find(chapter);
    return list && list->size() >= static_cast<size_t>(missionPosition);
}

int32_t ChapterUtils::GetVictoryChallengeId(int32_t chapter, int32_t missionPosition) {
    if (!HasVictoryChallengeInChapter(chapter, missionPosition)) return -1;
    // The check above ensures that At finds the chapter. Chapter 3, position 3 reads index 2 and
    // gives 40; position 8 gives -1, as that list has seven entries.
    return VictoryChallenges().At(chapter)[static_cast<size_t>(missionPosition - 1)];
}

}  // namespace KorvaneCommon::Utils
