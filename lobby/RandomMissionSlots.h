#pragma once
// Where the account's random missions stand on a chapter's map. The server
// gives a list of mission ids; each list position keeps its slot of the
// chapter's random-mission container in the preference "random_missions_list"
// (decimal numbers joined with ":", one per position). A stored 0 means "no
// slot yet"; a positive number is that slot; slot 0 is stored as -1 (so that
// it is not taken for "none" and redrawn on every visit). On a visit the
// positions of the chapter whose stored slot is valid keep it, and those
// slots leave the free ones first; every other position of the chapter draws
// a free slot with the shared generator.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace KorvaneCommon::UI {

struct RandomMissionSlots {
    static inline const std::string PREFERENCE_KEY = "random_missions_list";

    struct Placement {
        int32_t position = 0;   // in the server's list
        int32_t missionId = 0;
        int32_t slot = 0;       // index into the chapter's slots
        bool operator==(const Placement&) const = default;
    };
    struct Result {
        std::vector<Placement> placements;
        std::vector<int32_t> stored;  // what the preference holds afterwards
        bool changed = false;
    };

    // The slots of the missions of `chapter` (1-based) among `missions`, given
    // the stored numbers (any length: another length than the list's means
    // none stored) and `slotCount` slots. chapterOf gives a mission's chapter
    // (0 for a mission it does not know). A position that finds no free slot
    // left is not placed.
    static Result Place(const std::vector<int32_t>& stored, const std::vector<int32_t>& missions, int32_t chapter,
                        int32_t slotCount, const std::function<int32_t(int32_t missionId)>& chapterOf);

    // The stored numbers of the preference's text; a text that is no list of
    // numbers counts as none stored, with a warning.
    static std::vector<int32_t> ReadStored(const std::string& text);

    // Place() on the preference: reads it (a text that is no list of numbers
    // counts as none stored, with a warning), and writes and saves it when
    // anything changed. Chapters come from the missions table.
    static std::vector<Placement> PlaceWithPreference(const std::vector<int32_t>& missions, int32_t chapter,
                                                      int32_t slotCount);

    // The stored number of a slot, and the slot of a stored number (-1: none).
    static int32_t StoredOf(int32_t slot) { return slot == 0 ? -1 : slot; }
    static int32_t SlotOf(int32_t stored, int32_t slotCount);
};

}  // namespace KorvaneCommon::UI
