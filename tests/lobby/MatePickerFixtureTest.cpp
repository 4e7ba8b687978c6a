// The mate picker of tests/fixtures/lobby/mate_picker.scene.json (the sample
// picker's tree): opened for a slot with a locked mate current, as the player
// sees it. No lobby screen opens the picker; the fixture shows it alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "core/Preferences.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MatesDataDB.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "lobby/ArmorLockUI.h"
#include "lobby/SelectMateUI.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "support/TableFiles.h"
#include "support/TempDir.h"
#include "support/SampleTexts.h"

namespace korvane_mate_picker_fixture_test {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::MatesData;
using KorvaneServer::GameData::MatesDataDB;
using KorvaneServer::GameData::MateType;

// The test builds a mate picker from generated portraits, table rows and a scene file, selects a
// locked mate and checks both the object state and the rendered picture. This helper writes one
// plain coloured PNG per call, and the mate rows refer to those files by name. Portraits, tables,
// account, texts and resolution are all set before the scene loads, and the picker is prepared
// before a mate is selected. Shared settings without a scope object are reset at the end.
void WriteFixturePortrait(const std::filesystem::path& folder, const std::string& name, uint32_t argb) {
    engine::PixelFrame frame;
    frame.width = 8;
    frame.height = 8;
    // The 64 pixels are the 8 by 8 frame; the count has to follow width and height if either
    // changes.
    frame.argb.assign(64, argb);
    const std::vector<uint8_t> png = engine::EncodePng(frame);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on return. Binary mode keeps the PNG bytes unchanged, and the folder must already exist
    // because a stream does not create it.
    std::ofstream(folder / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

TEST(MatePickerFixture, APickerOnALockedMateShowsItsOfferAndItsLock) {
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    RegisterClientTypes();
    korv::test::TempDir resources;
    const std::filesystem::path portraits = resources.Path() / "Textures" / "Message window";
    std::filesystem::create_directories(portraits);
    // The top byte FF makes each colour opaque. Four different colours let the picture show which
    // portrait a cell received.
    const uint32_t colours[] = {0xFF6A8CC8u, 0xFFC88C6Au, 0xFF8CC86Au, 0xFFC86AB4u};
    for (int i = 0; i < 4; ++i) WriteFixturePortrait(portraits, "fixture_mate_" + std::to_string(i), colours[i]);
    korv::Files::ScopedFolders folders{resources.Path().string(), resources.Path().string()};
    korv::Files::SetResourceFallbacks({std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources"});
    korv::testing::ClearedTables cleared{&MatesDataDB::Instance()};
    // The order matters: entry m is the parameter for mate index m. The list has fourteen entries,
    // so MATES_COUNT must not exceed that.
    int32_t* prefabs[] = {&GameParameters::mate1Prefab,  &GameParameters::mate2Prefab,  &GameParameters::mate3Prefab,
                          &GameParameters::mate4Prefab,  &GameParameters::mate5Prefab,  &GameParameters::mate6Prefab,
                          &GameParameters::mate7Prefab,  &GameParameters::mate8Prefab,  &GameParameters::mate9Prefab,
                          &GameParameters::mate10Prefab, &GameParameters::mate11Prefab, &GameParameters::mate12Prefab,
                          &GameParameters::mate13Prefab, &GameParameters::mate14Prefab};
    AccountData account;
    for (int32_t m = 0; m < AccountData::MATES_COUNT; ++m) {
        *prefabs[m] = 700 + m;
        // Index 4 is the single INAPP mate. Its row id is 5, the number selected below.
        const MateType type = m == 4 ? MateType::INAPP : MateType::FREE;
        // The unit_id repeats the value just stored in the prefab parameter, so mate 4 has 704 in
        // both places. Portraits repeat every four mates: index 4 takes fixture_mate_0 again.
        MatesDataDB::Instance().AddItem(korv::testing::RowOf<MatesData>(
            {{"id", m + 1}, {"mate_index", m}, {"unit_id", 700 + m}, {"mate_type", static_cast<int32_t>(type)},
             {"portrait_name", "fixture_mate_" + std::to_string(m % 4)}}));
        // The first value is the same id as in the table row, m + 1, which links the account entry
        // to its mate.
        account.matesData.push_back({1 + m, 0});
    }
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    korv::test::UseSampleEnglishTexts();
    // The size is fixed before the scene loads because the stored picture only matches a frame of
    // the same dimensions.
    engine::Screen::SetResolution(1280, 720);
    const std::string file = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/lobby/mate_picker.scene.json";
    std::ifstream in(file);
    auto source = std::make_unique<engine::MemorySceneSource>();
    source->Add("MatePicker", nlohmann::json::parse(in), file);
    w.sceneManager().AddSource(std::move(source));
    w.sceneManager().LoadSceneNow("MatePicker", engine::LoadSceneMode::Single);

    engine::GameObject* object = engine::GameObject::Find("Canvas/MatePicker");
    ASSERT_NE(object, nullptr);
    SelectMateUI* picker = object->GetComponent<SelectMateUI>();
    ASSERT_NE(picker, nullptr);
    // Preparing comes before selecting: the list is checked right after this call, and SelectMate
    // works on the prepared picker.
    picker->Prepare(nullptr, 0);
    // The list holds one item more than the fourteen prefab parameters, so item 5 goes with the
    // mate of index 4, not index 5.
    ASSERT_EQ(picker->_mateScrollView->items().size(), 15u);
    picker->SelectMate(5);
    ASSERT_NE(picker->CurrentArmorLock(), nullptr);
    // The lock is picked to suit the selected mate, so its object name shows that the choice
    // reached mate 5 and not just any locked one.
    EXPECT_EQ(picker->CurrentArmorLock()->gameObject()->name(), "ArmorLock_Jugg");
    EXPECT_TRUE(picker->CurrentArmorLock()->gameObject()->activeSelf());
    EXPECT_TRUE(picker->_unlockContainer->activeSelf());
    EXPECT_TRUE(picker->_modelInterface->activeSelf());
    const auto* cell = SelectMateScrollView::CellOf(picker->_mateScrollView->items()[5].get());
    // The table rows above set no name, so this text does not come from them.
    EXPECT_EQ(cell->PortraitUI()->_nameLabel->text(), "JUGGERNAUT");
    EXPECT_TRUE(cell->PortraitUI()->_highlight->activeSelf());

    // The picker as the player sees it.
    w.Step(1.0f / 60);
    // Two steps of a fixed 1/60 second put the same amount of game time before the picture on
    // every run; changing their number or length can change what is drawn.
    w.Step(1.0f / 60);
    EXPECT_TRUE(korv::engine::test::MatchesPicture(engine::RenderFrame(w), "mate_picker_locked_mate",
                                                   std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/lobby/pictures"));
    engine::Screen::SetResolution(1280, 720);
    korv::Files::SetResourceFallbacks({});
    korv::LocalizationStore::ResetForTests();
    // The loop wrote the prefab numbers straight into static parameters, so without this reset 700
    // to 713 would carry over into later tests of the same process.
    GameParameters::ResetForTests();
}

}  // namespace korvane_mate_picker_fixture_test
