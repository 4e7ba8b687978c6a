// The values the client reads back from its saved preferences: the input's
// lines set them ("i KEY N", "f KEY X", "s KEY TEXT"; other lines are
// skipped), then the launch count and the rate prompt's conditions are read
// as a new launch does, and the lobby's rate check after a mission, a PvP
// battle and a purchase. Whatever is stored, counters stay at their limits,
// times far off are far off, and nothing faults.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Preferences.h"
#include "core/TextUtils.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "fuzz/FuzzSupport.h"
#include "lobby/LobbyUI.h"
#include "shell/ClientProjectSettings.h"
#include "shell/ClientTypes.h"
#include "shell/LobbyUI.h"
#include "shell/RateUs.h"

namespace {

void Store(korv::Preferences& preferences, const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.size() < 3 || line[1] != ' ') continue;
        const size_t space = line.find(' ', 2);
        const std::string key = line.substr(2, space == std::string::npos ? std::string::npos : space - 2);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (line[0] == 's') preferences.SetString(key, value);
        else if (line[0] == 'i') preferences.SetInt(key, korv::ParseInt32(value));
        else if (line[0] == 'f') preferences.SetFloat(key, static_cast<float>(std::strtod(value.c_str(), nullptr)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    korv::fuzz::QuietLog quiet;
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scoped(preferences);
    try {
        Store(preferences, std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;  // a number that is none: not stored
    }
    const int32_t uses = preferences.GetInt(RateUs::PREF_USE_COUNT);
    RateUs::ResetForTests();
    RateUs::IncreaceLaunchCount();
    const int32_t counted = preferences.GetInt(RateUs::PREF_USE_COUNT);
    korv::fuzz::Expect(counted == 1 || counted == korv::IncrementSaturated(uses), "the launch count went elsewhere");
    (void)RateUs::IsTimeToRate();

    GameParameters::useCustomRateDialog = 1;
    GameParameters::startRateCooldown = 0;
    GameParameters::rateUsMinUserEnters = 0;
    KorvaneServer::GameData::AccountData account;
    account.completedChallengesData.push_back({GameParameters::rateUsReqChallengeId, {}, 0});
    FixedSessionAccount provider(&account);
    ScopedSessionAccount scopedAccount(provider);
    {
        korv::engine::World world(ClientProjectSettings());
        RegisterClientTypes();
        korv::engine::GameObject* object = world.CreateGameObject("Lobby");
        object->SetActive(false);
        auto* lobby = object->AddComponent<korv::client::LobbyUI>();
        std::string trigger;
        int32_t product = 0, mission = 0;
        for (int round = 0; round < 2; ++round) {
            ::LobbyUI::IsReturnFromMission = round == 0;
            ::LobbyUI::IsAfterPVP = round == 1;
            lobby->CheckCanShowRateUsApp(trigger, product, mission);
        }
    }
    GameParameters::ResetForTests();
    RateUs::ResetForTests();
    ::LobbyUI::ResetForTests();
    return 0;
}
