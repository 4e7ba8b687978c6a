// The hero path's build of a 20-row, 5-column map: the first build makes its
// 100 slot views, a rebuild with the pool warm only resets and reuses them.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "data/economy/PersonalTournamentState.h"
#include "data/economy/PersonalTournamentsDB.h"
#include "data/economy/PersonalTournamentsSlotsConnectionsDB.h"
#include "data/economy/PersonalTournamentsSlotsDB.h"
#include "data/serialization/Serializer.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPolyline.h"
#include "progression/HeroPathDialog.h"
#include "progression/HeroPathSlot.h"
#include "progression/HeroPathTopology.h"
#include "progression/HeroPathTopologyGenerator.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "support/TableFixtures.h"

namespace {

namespace engine = korv::engine;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::PersonalTournamentsData;
using KorvaneServer::GameData::PersonalTournamentsDB;
using KorvaneServer::GameData::PersonalTournamentSlotData;
using KorvaneServer::GameData::PersonalTournamentsSlotsConnectionsData;
using KorvaneServer::GameData::PersonalTournamentsSlotsConnectionsDB;
using KorvaneServer::GameData::PersonalTournamentsSlotsDB;
using KorvaneServer::Utils::Serializer;

// Slot ids, prices and links below are worked out from these two, so a new size needs no other
// change to the tables.
constexpr int kHeroPathRows = 20;
constexpr int kHeroPathColumns = 5;

// Tournament 1: 20 rows of 5 slots priced in points, each leading to the slot below it and the next one right.
void HeroPathBenchTables() {
    PersonalTournamentsData row;
    row.id = 1;
    row.enabled = true;
    row.localizationKey = "bench";
    korv::testing::FillTable<PersonalTournamentsDB>({Serializer::GetData(row)});
    std::vector<ValuesMap> slots, links;
    // Ids run along the rows from 1: (0, 0) is 1, (1, 0) is 6 and (19, 4) is 100. The claimed
    // slots in HeroPathBenchWorld are written as plain numbers and count on five columns.
    const auto idOf = [](int r, int c) { return r * kHeroPathColumns + c + 1; };
    for (int r = 0; r < kHeroPathRows; ++r)
        for (int c = 0; c < kHeroPathColumns; ++c) {
            PersonalTournamentSlotData slot;
            slot.id = idOf(r, c);
            slot.personalTournamentId = 1;
            slot.rowIndex = r;
            slot.colIndex = c;
            slot.rewardPointsPrice = 10 + r;
            slots.push_back(Serializer::GetData(slot));
            // Slot 1 leads to 6 and 7. Slot 5, in the last column, leads only to 10, and the last
            // row leads nowhere, which makes 19 rows of 9 links, 171 in all.
            for (int next : {c, c + 1}) {
                if (r + 1 >= kHeroPathRows || next >= kHeroPathColumns) continue;
                PersonalTournamentsSlotsConnectionsData link;
                // Numbered from the list's size before the link is added, so ids run from 1
                // without gaps even where a link was skipped.
                link.id = static_cast<int32_t>(links.size()) + 1;
                link.slotFromId = slot.id;
                link.slotToId = idOf(r + 1, next);
                links.push_back(Serializer::GetData(link));
            }
        }
    korv::testing::FillTable<PersonalTournamentsSlotsDB>(slots);
    korv::testing::FillTable<PersonalTournamentsSlotsConnectionsDB>(links);
}

// The order of the members matters: the provider points at the account and the scope refers to the
// provider, so each is built after what it uses and destroyed before it.
struct HeroPathBenchWorld {
    shell_test::ShellWorld shell;
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    engine::GameObject* canvas = nullptr;
    engine::GameObject* root = nullptr;
    korv::client::HeroPathDialog* dialog = nullptr;
    engine::GameObject* slotTemplate = nullptr;

    HeroPathBenchWorld() {
        RegisterClientTypes();
        // The tables are filled before the account's state and the dialog, which refer to
        // tournament 1 and its slots.
        HeroPathBenchTables();
        KorvaneServer::GameData::PersonalTournamentState state;
        state.TournamentDataId = 1;
        // Far enough ahead that the tournament does not end during a run, while half the range
        // leaves room for sums with the time.
        state.EndTime = INT64_MAX / 2;
        // Slots 1 and 6 are joined by a link, so the map has a claimed stretch of path as well as
        // open choices.
        state.ClaimedRewardSlots = {1, 6};
        account.SetPersonalTournaments(korv::List<KorvaneServer::GameData::PersonalTournamentState>{state});
        canvas = Ui("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        // Made once and shared by the dialogs that MakeDialog builds in turn, so making the
        // template is never part of a measured Setup.
        slotTemplate = shell.world.CreateTemplate("Slot");
        slotTemplate->AddComponent<engine::RectTransform>();
        auto* slot = slotTemplate->AddComponent<KorvaneCommon::UI::HeroPathSlot>();
        // Walks the addresses of the three fields, so one loop gives each a mark of its own. The
        // marks are children of the template and so are copied along with it.
        for (auto* field : {&slot->_availableObject, &slot->_disableObject, &slot->_lockObject}) {
            engine::GameObject* mark = shell.world.CreateTemplate("Mark");
            mark->AddComponent<engine::RectTransform>();
            mark->transform()->SetParent(slotTemplate->transform(), false);
            *field = mark;
        }
        // Comes last because it needs the canvas and the slot template.
        MakeDialog();
    }
    // The tables are shared by the whole process, so they are emptied here and the next benchmark
    // does not find this map in them.
    ~HeroPathBenchWorld() {
        PersonalTournamentsSlotsConnectionsDB::Instance().Clear();
        PersonalTournamentsSlotsDB::Instance().Clear();
        PersonalTournamentsDB::Instance().Clear();
    }
    engine::GameObject* Ui(const char* name, engine::GameObject* parent) {
        engine::GameObject* o = shell.world.CreateGameObject(name);
        o->AddComponent<engine::RectTransform>()->SetSizeDelta({600, 400});
        if (parent) o->transform()->SetParent(parent->transform(), false);
        return o;
    }
    // A dialog whose slot pool is empty.
    void MakeDialog() {
        // The root is null on the first call from the constructor. Later the old dialog goes at
        // once, with its generator and map, so that only one hangs under the canvas.
        if (root) shell.world.DestroyImmediate(root);
        root = Ui("HeroPath", canvas);
        dialog = root->AddComponent<korv::client::HeroPathDialog>();
        engine::GameObject* map = Ui("Map", root);
        auto* topology = map->AddComponent<KorvaneCommon::UI::HeroPathTopology>();
        topology->PossiblePaths = Ui("Possible", map)->AddComponent<engine::UIPolyline>();
        topology->OpenedPaths = Ui("Opened", map)->AddComponent<engine::UIPolyline>();
        topology->SlotsContainer = engine::AsRect(Ui("Slots", map)->transform());
        // The generator sits on the dialog's root and fills the same topology the dialog holds;
        // both pointers below must name that one object.
        auto* generator = root->AddComponent<KorvaneClient::UI::HeroPathTopologyGenerator>();
        generator->_topology = topology;
        generator->_slotPrefab = slotTemplate->GetComponent<KorvaneCommon::UI::HeroPathSlot>();
        dialog->_topologyGenerator = generator;
        dialog->_topology = topology;
    }
};

void BM_HeroPathSetupFirst(benchmark::State& state) {
    HeroPathBenchWorld w;
    for (auto _ : state) {
        // Replacing the dialog is left out of the time, so only Setup on a fresh one counts. The
        // dialog made by the constructor is replaced before the first measure.
        state.PauseTiming();
        w.MakeDialog();
        state.ResumeTiming();
        w.dialog->Setup();
    }
    // A plain total without a rate flag: the number of maps built, equal to the iterations.
    state.counters["maps"] = benchmark::Counter(static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HeroPathSetupFirst)->Unit(benchmark::kMicrosecond);

void BM_HeroPathSetupWarmPool(benchmark::State& state) {
    HeroPathBenchWorld w;
    // Fills the pool untimed. The dialog is then kept for the whole loop, since a new one would
    // start with an empty pool.
    w.dialog->Setup();
    for (auto _ : state) w.dialog->Setup();
    state.counters["maps"] = benchmark::Counter(static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HeroPathSetupWarmPool)->Unit(benchmark::kMicrosecond);

}  // namespace
