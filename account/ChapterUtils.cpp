#include "account/ChapterUtils.h"

#include <algorithm>
#include <utility>

namespace KorvaneServer {

bool ChapterUtils::CheckIfChallengeIsVictorious(int32_t challengeId) {
    for (const auto& chapter : _victoryChallenges)
        if (std::find(chapter.begin(), chapter.end(), challengeId) != chapter.end()) return true;
    return false;
}

void ChapterUtils::SetChapterTable(std::vector<korv::List<int32_t>> victoryChallenges,
                                   korv::List<int32_t> optionalChallenges) {
    _victoryChallenges = std::move(victoryChallenges);
    _optionalChallenges = std::move(optionalChallenges);
}

}  // namespace KorvaneServer
