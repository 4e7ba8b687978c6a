/*
 * Lets a test state reward rows compactly, load them, and compare the items that come out.
 * FillRewards turns each RewardRow into a column map and hands the whole list to RewardsDB through
 * FillTable. Item builds a single item by hand, and Shape reduces resolved items to Resolved
 * values, which compare with == and print readably when a check fails.
 */
#pragma once
// Reward groups for the reward tests, loaded through the table's own file path,
// and the fields of resolved items in one comparable shape.

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/EnumNames.h"
#include "data/serialization/ValuesMap.h"
#include "data/tables/RewardsDB.h"
#include "support/TableFixtures.h"

namespace korv::testing {

// Fields left at their defaults are still written as columns: value 0, and -1 for both valueMax
// and weight.
struct RewardRow {
    int32_t id;
    int32_t group;
    KorvaneServer::GameData::RewardType type;
    int32_t value = 0;
    int32_t valueMax = -1;
    int32_t weight = -1;
};

// Rows with the same group share reward_id and reward_name, so two rows of group 7 both carry 7
// and "group_7".
inline void FillRewards(const std::vector<RewardRow>& rows) {
    std::vector<ValuesMap> maps;
    for (const RewardRow& r : rows)
        maps.push_back(ValuesMap{{"id", r.id},
                                 {"reward_name", "group_" + std::to_string(r.group)},
                                 {"reward_id", r.group},
                                 {"type", static_cast<int32_t>(r.type)},
                                 {"value", r.value},
                                 {"value_max", r.valueMax},
                                 {"probability", r.weight}});
    FillTable<KorvaneServer::GameData::RewardsDB>(maps);
}

inline KorvaneServer::GameData::RewardItemData Item(KorvaneServer::GameData::RewardType type, int32_t value,
                                                    int32_t valueMax = -1, int32_t weight = -1, int32_t id = 0) {
    KorvaneServer::GameData::RewardItemData item;
    item.id = id;
    item.type = type;
    item.value = value;
    item.valueMax = valueMax;
    item.probabilityWeight = weight;
    return item;
}

// type, value, valueMax and weight of a resolved item.
struct Resolved {
    KorvaneServer::GameData::RewardType type;
    int32_t value;
    int32_t valueMax;
    int32_t weight;
    // The id is not part of the comparison, so items that differ only by id count as equal.
    bool operator==(const Resolved&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Resolved& r) {
        return os << "{" << EnumToString(r.type) << " " << r.value << " max " << r.valueMax << " w " << r.weight << "}";
    }
};

// Order and duplicates are kept, so comparing two shapes also checks the order of the items.
inline std::vector<Resolved> Shape(const std::vector<KorvaneServer::GameData::RewardItemData>& items) {
    std::vector<Resolved> shape;
    for (const auto& i : items) shape.push_back({i.type, i.value, i.valueMax, i.probabilityWeight});
    return shape;
}

}  // namespace korv::testing
