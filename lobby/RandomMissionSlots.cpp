/*
 * Gives each random mission of a chapter a slot that stays the same between visits.
 * PlaceWithPreference is the entry that touches storage: it parses the saved text, lets Place work
 * out the slots and writes the list back if a slot was drawn. Place itself works only on its
 * arguments, apart from the random generator and the log. Entries of other chapters pass through
 * it unchanged, since one saved list serves all chapters.
 */
#include "lobby/RandomMissionSlots.h"

#include <algorithm>

#include "core/Exceptions.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/UtilitesCore.h"
#include "data/tables/MissionsDB.h"

namespace KorvaneCommon::UI {

// With 5 slots, -1 gives slot 0 and 3 gives slot 3, while 0, 5 and -2 give -1, meaning that a slot
// has to be drawn.
int32_t RandomMissionSlots::SlotOf(int32_t stored, int32_t slotCount) {
    if (stored == -1) return slotCount > 0 ? 0 : -1;
    if (stored > 0 && stored < slotCount) return stored;
    return -1;
}

RandomMissionSlots::Result RandomMissionSlots::Place(const std::vector<int32_t>& stored,
                                                     const std::vector<int32_t>& missions, int32_t chapter,
                                                     int32_t slotCount,
                                                     const std::function<int32_t(int32_t)>& chapterOf) {
    Result result;
    // Entries are matched to missions by position alone, so a list of another length is dropped as
    // a whole, for all chapters.
    result.stored = stored.size() == missions.size() ? stored : std::vector<int32_t>(missions.size(), 0);
    slotCount = std::max(0, slotCount);
    std::vector<int32_t> free;
    for (int32_t i = 0; i < slotCount; ++i) free.push_back(i);

    // The chapter's positions with a valid stored slot keep it, unless an
    // earlier position holds it already.
    std::vector<int32_t> ofChapter;
    // Keeping and drawing are separate passes so that no draw takes a slot a later position still
    // holds. With 3 slots and stored 0, 2, 2, the second position keeps 2, and the first and third
    // draw from 0 and 1; if the first draws 0, the list ends as -1, 2, 1.
    std::vector<int32_t> kept(missions.size(), -1);
    for (size_t p = 0; p < missions.size(); ++p) {
        if (chapterOf(missions[p]) != chapter) continue;
        ofChapter.push_back(static_cast<int32_t>(p));
        const int32_t slot = SlotOf(result.stored[p], slotCount);
        const auto at = std::find(free.begin(), free.end(), slot);
        if (slot < 0 || at == free.end()) continue;
        kept[p] = slot;
        free.erase(at);
    }
    for (int32_t p : ofChapter) {
        int32_t slot = kept[static_cast<size_t>(p)];
        if (slot < 0) {
            if (free.empty()) {
                ::Log::Warning("RandomMissionSlots: no free slot left for random mission " +
                                   std::to_string(missions[static_cast<size_t>(p)]) + " of chapter " +
                                   std::to_string(chapter));
                // The position keeps its old stored number, and this alone does not mark the list
                // as changed.
                continue;
            }
            // The result is used as an index, so it must lie between 0 and the size minus one; the
            // empty case has been handled above.
            const int32_t r = GameUtilsCore::Random(static_cast<int32_t>(free.size()));
            slot = free[static_cast<size_t>(r)];
            free.erase(free.begin() + r);
            result.stored[static_cast<size_t>(p)] = StoredOf(slot);
            result.changed = true;
        }
        result.placements.push_back({p, missions[static_cast<size_t>(p)], slot});
    }
    return result;
}

std::vector<int32_t> RandomMissionSlots::ReadStored(const std::string& text) {
    try {
        return UtilitesCore::StringToIntArray(text);
    } catch (const korv::Exception& e) {
        ::Log::Warning("RandomMissionSlots: preference \"" + PREFERENCE_KEY + "\" is no list of numbers (" + e.what() +
                       "); its slots are drawn again");
        // An empty list differs in length from any non-empty mission list, so Place then starts
        // from zeros.
        return {};
    }
}

std::vector<RandomMissionSlots::Placement> RandomMissionSlots::PlaceWithPreference(const std::vector<int32_t>& missions,
                                                                                   int32_t chapter,
                                                                                   int32_t slotCount) {
    korv::Preferences& preferences = korv::Preferences::Current();
    const std::vector<int32_t> stored = ReadStored(preferences.GetString(PREFERENCE_KEY, ""));
    auto chapterOf = [](int32_t missionId) {
        const auto* row = KorvaneServer::GameData::MissionsDB::TryGet(missionId);
        // Chapters count from 1, so a mission without a table row matches none and is not placed.
        return row ? row->chapter : 0;
    };
    Result result = Place(stored, missions, chapter, slotCount, chapterOf);
    if (result.changed) {
        // The whole list is written, including the positions of other chapters, so their slots
        // survive this visit.
        preferences.SetString(PREFERENCE_KEY, UtilitesCore::IntArrayToString(result.stored));
        preferences.Save();
    }
    return result.placements;
}

}  // namespace KorvaneCommon::UI
