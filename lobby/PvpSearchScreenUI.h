#pragma once
// The PvP search screen. One second after it is shown it asks the server for
// a match (a duel when the lobby asked for one), lets the player abort the
// search or ask for a bot once the server has taken the request, shows the
// opponent when the game is ready and then loads the PvP level through the
// PvP loading screen.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "account/AccountDataEnums.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "lobby/SwitchableScreen.h"

namespace korv::engine {
class Button;
class GameObject;
}  // namespace korv::engine
namespace KorvaneServer::Events {
class GameReadyEvent;
}
namespace KorvaneServer::Operations {
class AbstractResponse;
}
namespace KorvaneServer::GameData {
class AccountData;
}

namespace KorvaneCommon::UI {

class PvpSearchScreenUI : public SwitchableScreen {
public:
    using PlayerUnits = KorvaneServer::GameData::AccountDataEnums::PlayerUnits;
    using ArmorType = KorvaneServer::GameData::AccountDataEnums::ArmorType;
    using ResponsePtr = std::shared_ptr<KorvaneServer::Operations::AbstractResponse>;

    static constexpr float START_SEARCHING_DELAY = 1.0f;
    static constexpr float AFTER_SEARCH_END_DELAY = 3.0f;
    // The wait between hiding the frame and loading the level.
    static constexpr float FRAME_HIDDEN_DELAY = 1.0f;
    // The unit a duel is asked for with.
    static constexpr int32_t DUEL_UNIT_ID = 1;

    static void RegisterType();

    // ---- scene data ----
    // Rating avatars of the two sides.
    korv::engine::Ref<korv::engine::GameObject> _playerAvatar;
    korv::engine::Ref<korv::engine::GameObject> _enemyAvatar;
    korv::engine::Ref<korv::engine::GameObject> _searchingEffect;
    korv::engine::Ref<korv::engine::GameObject> _searchingSuccessEffect;
    // The bot button: wired to OnPlayWithBot with its own object.
    korv::engine::Ref<korv::engine::Button> _playWithBotButton;

    SwitchableScreenTypes ScreenType() const override { return SwitchableScreenTypes::PVP_SEARCH; }
    void OnActivated() override;
    void Prepare() override;
    void OnDeactivated() override;
    void OnBackClick() override;
    void Update() override;

    // The squad for the search, given by the set-up screen.
    void Setup(std::vector<PlayerUnits> mates, ArmorType armor);
    void OnPlayWithBot(korv::engine::GameObject* button);
    void OnGameReadyEvent(const KorvaneServer::Events::GameReadyEvent& e);
    // Runs the callback after that many seconds of frame time; refused while another call waits.
    void CallWithDelay(std::function<void()> callback, float seconds);
    void StartSearching();
    void OnStartGameResponse(ResponsePtr reply);
    void OnAbortMatchMakingResponse(ResponsePtr reply);

    // ---- state ----
    const std::vector<PlayerUnits>& SelectedMates() const { return _selectedMates; }
    ArmorType SelectedArmor() const { return _selectedArmor; }
    bool IsSearchStarted() const { return _startSearching; }
    bool CanAbortMatchmaking() const { return _canAbortMatchmaking; }
    bool HasDelayedCall() const { return static_cast<bool>(_action); }

private:
    korv::engine::Routine LoadSceneRoutine();

    KorvaneServer::GameData::AccountData* _account = nullptr;
    std::vector<PlayerUnits> _selectedMates;
    ArmorType _selectedArmor = ArmorType::PowerArmor;
    bool _startSearching = false;
    bool _canAbortMatchmaking = true;
    float _timer = 0;
    std::function<void()> _action;
    int64_t _searchStartTimeInMs = 0;
};

}  // namespace KorvaneCommon::UI
