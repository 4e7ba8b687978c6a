#pragma once
// The sample game's compiled tables, read straight from a data folder (no
// resource or persistent folders involved), with the loader's post-load steps.

#include <filesystem>
#include <string>
#include <vector>

#include "core/Stream.h"
#include "data/tables/DataTableRegistry.h"
#include "data/tables/GameDataManager.h"

namespace korv::testing {

class SampleTables {
public:
    // folder ends with a separator; a table without its file stays as it is.
    explicit SampleTables(const std::string& folder) {
        for (const auto& table : GameDataManager::Tables()) {
            const std::string path = folder + table.fileName;
            if (!std::filesystem::exists(path)) continue;
            KorvaneServer::GameData::IDatabase& db = *table.database();
            db.Clear();
            MemoryStream stream(ReadAllBytes(path));
            db.Load(stream);
            loaded_.push_back(&db);
        }
        for (auto step : DataPostLoadSteps()) step();
    }
    ~SampleTables() {
        for (auto* db : loaded_) db->Clear();
    }
    SampleTables(const SampleTables&) = delete;
    SampleTables& operator=(const SampleTables&) = delete;

private:
    std::vector<KorvaneServer::GameData::IDatabase*> loaded_;
};

}  // namespace korv::testing
