// Server answers as the lobby's screens take them: the first byte picks the
// answer (the skulls mode's state for its screen, or one of the answers the
// lobby serves once its main screen rests), the rest is the answer's table (see
// FuzzValues.h), read into the answer's class as the transport reads one. An
// answer the class refuses goes no further; one that reads is shown, whatever
// its values: the skulls screen's rows show 0 to their skulls, and nothing faults.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/EnumNames.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzValues.h"
#include "lobby/LobbyUI.h"
#include "lobby/SkullsModeScreenUI.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/ResponseFactory.h"
#include "protocol/messages/responses/UpdateSkullsModeStateResponse.h"
#include "shell/ClientProjectSettings.h"
#include "shell/ClientTypes.h"

namespace engine = korv::engine;
using KorvaneCommon::UI::SkullsModeScreenUI;
using KorvaneServer::Operations::AbstractResponse;
using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::Operations::ResponseFactory;
using KorvaneServer::Operations::UpdateSkullsModeStateResponse;

namespace {

// The answers the lobby serves once its main screen rests.
constexpr OperationCodes kLateAnswers[] = {
    OperationCodes::UpdateDiscounts,   OperationCodes::ReceiveSuggestion, OperationCodes::InfoEvents,
    OperationCodes::RewardedVideo,     OperationCodes::GetCoolDown,       OperationCodes::GetPendingRewards,
    OperationCodes::LobbySpecialMessages};

engine::GameObject* Child(engine::World& world, engine::GameObject* parent, const std::string& name, bool active = true) {
    engine::GameObject* o = world.CreateGameObject(name);
    o->transform()->SetParent(parent->transform(), false);
    o->SetActive(active);
    return o;
}

// The skulls screen with its count, bar and counter rows, prepared (not shown: it asks the server nothing).
SkullsModeScreenUI* SkullsScreen(engine::World& world) {
    engine::GameObject* root = world.CreateGameObject("SkullsModeScreen");
    root->SetActive(false);
    auto* screen = root->AddComponent<SkullsModeScreenUI>();
    screen->_skullsCountLabel = Child(world, root, "Count")->AddComponent<engine::Text>();
    screen->_skullsProgress = Child(world, root, "Progress")->AddComponent<engine::Slider>();
    for (const char* row : {"Difficulty", "Tries", "PvpWins", "BonusX2"})
        screen->_counterGreeds.emplace_back(Child(world, root, std::string(row) + "Row"));
    screen->_skullPrefab = Child(world, root, "Skull", false);
    screen->_skullAppearEffect = Child(world, root, "Appear", false);
    screen->_skullBreakEffect = Child(world, root, "Break", false);
    screen->Prepare();
    return screen;
}

void ExpectRowsWithinTheirSkulls(const SkullsModeScreenUI& screen, const korv::Preferences& preferences) {
    for (int row = 0; row < static_cast<int>(SkullsModeScreenUI::CounterType::Count); ++row) {
        const auto type = static_cast<SkullsModeScreenUI::CounterType>(row);
        const int32_t kept = preferences.GetInt(SkullsModeScreenUI::COUNTER_KEY_PREFIX + korv::EnumToString(type), 0);
        korv::fuzz::Expect(kept >= 0 && static_cast<size_t>(kept) <= screen.CounterRow(type).size(),
                           "a skulls row keeps a count it cannot show");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 8192) return 0;
    korv::fuzz::QuietLog quiet;
    const bool skulls = data[0] % (std::size(kLateAnswers) + 1) == 0;
    const OperationCodes code =
        skulls ? OperationCodes::UpdateSkullsModeState : kLateAnswers[data[0] % (std::size(kLateAnswers) + 1) - 1];
    const korv::DataTable table = korv::fuzz::ValueInput(data + 1, size - 1).ReadTable();
    std::shared_ptr<AbstractResponse> answer;
    try {
        answer = ResponseFactory::CreateOperationResponse(code, &table);
    } catch (const std::exception&) {
        return 0;  // refused as the transport refuses it
    }
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences(preferences);
    static const korv::fuzz::TempFolders folders;
    korv::Files::ScopedFolders scopedFolders(folders.Resources().string(), folders.Persistent().string());
    KorvaneServer::GameData::AccountData account;
    FixedSessionAccount provider(&account);
    ScopedSessionAccount scopedAccount(provider);
    engine::World world(ClientProjectSettings());
    RegisterClientTypes();
    if (skulls) {
        SkullsModeScreenUI* screen = SkullsScreen(world);
        // A starting try would load its mission: the state alone is shown here.
        static_cast<UpdateSkullsModeStateResponse&>(*answer).startMission = false;
        try {
            screen->OnUpdateSkullsModeStateResponse(answer);
        } catch (const korv::InvalidDataException&) {
            return 0;  // a reward the account rules refuse
        }
        ExpectRowsWithinTheirSkulls(*screen, preferences);
    } else {
        engine::GameObject* object = world.CreateGameObject("Lobby");
        object->SetActive(false);
        object->AddComponent<korv::client::LobbyUI>()->OnLateResponse(answer);
    }
    world.Step(0.5f);
    return 0;
}
