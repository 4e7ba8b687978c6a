#pragma once
// Fills economy tables for tests from row objects built in code: each row goes
// in through the table's AddItem with its named values, and the table is then
// saved and loaded back from the file into the cleared table.

#include <gtest/gtest.h>

#include <vector>

#include "core/Log.h"
#include "data/serialization/BinaryWriter.h"
#include "data/serialization/Serializer.h"
#include "data/tables/TableFile.h"
#include "support/TableFixtures.h"

namespace korv::testing {

template <class DB, class Row>
void FillRows(const std::vector<Row>& rows) {
    std::vector<ValuesMap> maps;
    maps.reserve(rows.size());
    for (const Row& row : rows) maps.push_back(KorvaneServer::Utils::Serializer::GetData(row));
    FillTable<DB>(maps);
}

// Writes a table file holding these rows as they are (so also several rows of
// one id, which a table never saves) and loads it into the cleared table.
template <class DB, class Row>
void LoadFileOfRows(const std::vector<Row>& rows) {
    auto& db = DB::Instance();
    MemoryStream file;
    BinaryWriter writer(file);
    KorvaneServer::GameData::TableFile::WriteHeader(writer, db.GetVersion());
    writer.Write(static_cast<int32_t>(rows.size()));
    for (const Row& row : rows) row.Save(writer);
    db.Clear();
    MemoryStream input(file.ToArray());
    db.Load(input);
}

// Clears the tables before and after each test and captures the log.
template <class... DBs>
class EconomyTableTest : public ::testing::Test {
protected:
    void SetUp() override { (DBs::Instance().Clear(), ...); }
    void TearDown() override { (DBs::Instance().Clear(), ...); }

    CapturingLogSink log_;
};

}  // namespace korv::testing
