#pragma once
// Hand-built mission-script blocks for the tests: one event with one
// condition and one effect, written with the fields that a version stores.

#include <cstdint>
#include <string>

#include "core/Stream.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/RewardsDB.h"

namespace korv::testing {

struct MissionBlock {
    uint8_t version = 18;
    bool active = true, complete = false, reusable = false, infinite = true;
    int32_t activationTurn = 4, challengeId = 7;
    // Extra pair of the effect record (key, value); key 3 or 15 is dropped on reading.
    int32_t effectExtraKey = 8, effectExtraValue = 5;
    int32_t completed = 0;

    Bytes Build() const {
        MemoryStream out;
        BinaryWriter w(out);
        const uint8_t v = version;
        w.Write(v);
        w.Write(int32_t{1});
        if (v == 5) w.Write(uint8_t{9});
        if (v >= 6) {
            w.Write(true);
            w.Write(challengeId);
        }
        w.Write(std::string("Kill them"));
        w.Write(int32_t{42});
        if (v >= 2) w.Write(active);
        if (v >= 8) w.Write(infinite);
        w.Write(int32_t{1});  // one KillUnit condition storing only its count
        w.Write(uint8_t{1});
        w.Write(int32_t{1});
        w.Write(int32_t{1});
        w.Write(int32_t{3});
        if (v >= 4) w.Write(std::string("cond_text"));
        if (v >= 7) w.Write(true);
        if (v >= 10) w.Write(complete);
        w.Write(int32_t{1});  // one AddSkulls effect
        w.Write(uint8_t{31});
        w.Write(int32_t{1});
        w.Write(effectExtraKey);
        w.Write(effectExtraValue);
        if (v >= 11) w.Write(1.5f);
        if (v >= 4) w.Write(std::string("event_text"));
        if (v >= 12) w.Write(complete);
        if (v >= 13) w.Write(activationTurn);
        if (v >= 16) w.Write(reusable);
        if (v >= 9) {
            w.Write(int32_t{1});
            w.Write(std::string("Counter"));
            w.Write(int32_t{3});
        }
        if (v >= 15) {
            w.Write(int32_t{1});
            w.Write(completed);
        }
        if (v >= 17) WriteTable(w, 5);
        if (v >= 18) WriteTable(w, 6);
        return out.ToArray();
    }

    // One account (id 77) with a single row under key.
    static void WriteTable(BinaryWriter& w, int32_t key) {
        w.Write(int32_t{1});
        w.Write(int32_t{77});
        w.Write(int32_t{1});
        w.Write(key);
        KorvaneServer::GameData::RewardItemData row;
        row.questId = "R";
        row.value = key * 10;
        row.Save(w);
    }
};

}  // namespace korv::testing
