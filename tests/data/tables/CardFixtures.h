#pragma once
// Cards and decks for tests, built through the tables' own paths: design-table
// rows go in with AddItem, the table is saved, cleared and loaded back.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/Stream.h"
#include "data/serialization/ValuesMap.h"
#include "data/tables/IDatabase.h"
#include "support/TableFiles.h"

namespace korv::testing {

// A design-table row of a valid card without trigger: a one-handed ranged
// weapon card of four armour flags, level 1, craftable.
ValuesMap CardRow(int32_t id, const std::string& name = "Card");
// The same row with its rarity, craft group and upgrade-chain neighbours set.
ValuesMap CraftCardRow(int32_t id, int32_t rarity, int32_t craftGroup, int32_t lesser = 0, int32_t greater = 0);
// The same row with the trigger columns of a trigger card: first condition
// IsAttack when used on us, second AlwaysTrue, a Damage action of 2 on the targets.
ValuesMap TriggerCardRow(int32_t id, const std::string& name = "Trigger");
// One row of the design table "decks_view".
ValuesMap DeckRow(int32_t deckId, int32_t cardId, bool shuffle = false);

Bytes SaveToBytes(KorvaneServer::GameData::IDatabase& table);
// Clears the table, then loads the file into it.
void LoadTable(KorvaneServer::GameData::IDatabase& table, const Bytes& file);
// Clears the table, adds the rows, then saves, clears and loads it back; returns the saved file.
Bytes FillTable(KorvaneServer::GameData::IDatabase& table, const std::vector<ValuesMap>& rows);

// Clears the card and deck tables before and after each test and captures the log.
class CardTablesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<CapturingLogSink> log_;
};

}  // namespace korv::testing
