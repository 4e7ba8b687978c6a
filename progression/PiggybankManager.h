#pragma once
// The lobby's active piggybanks: asks the server for new ones up to the
// maximum, drops expired and bought ones, starts life timers, keeps one lobby
// button per shown piggybank and the two dialog-shown flags per piggybank in
// the device preferences. Static; runs only while the piggybank system is on.
// The shell's piggybank manager (shell/PiggybankManager.h) is this one.

#include <cstdint>
#include <memory>
#include <vector>

#include "account/AccountData.h"
#include "engine/Object.h"

namespace KorvaneServer::GameData {
class Piggybank;
class PiggybankData;
}  // namespace KorvaneServer::GameData
namespace KorvaneServer::Operations {
class AbstractResponse;
}

namespace KorvaneCommon {

namespace UI {
class PiggybankLobbyButton;
class PiggybankLobbyButtonsPanel;
}  // namespace UI

class PiggybankManager {
public:
    using Response = std::shared_ptr<KorvaneServer::Operations::AbstractResponse>;
    using Piggybank = KorvaneServer::GameData::Piggybank;

    static inline const std::string FILLED_KEY = "dialog_shown_on_filled_piggybank_";
    static inline const std::string FULL_KEY = "dialog_shown_on_full_piggybank_";
    static inline const std::string LOBBY_FILLING_KEY = "lobby_button_filling_of_piggybank_";

    static bool IsInitialized() { return _isInitialized; }
    static int32_t MaxPiggybanksAmount() { return _maxPiggybanksAmount; }

    static void Init(UI::PiggybankLobbyButtonsPanel* panel);
    static void UpdatePiggybanksFilling();
    static void ResetPiggybanksManagerData();
    static void DeactivatePiggybanksById(bool wereBought, const std::vector<int32_t>& piggiesToDelIds);
    static void ToggleDialogShownAccountDataValues(int32_t piggyId, bool wasShownOnFirstlyFilled,
                                                   bool wasShownOnFirstlyFull);
    static bool CheckDialogShownOnFirstlyFilled(int32_t piggyId);
    static bool CheckDialogShownOnFirstlyFull(int32_t piggyId);
    // A novice sees a piggybank only once it can be bought.
    static bool CheckPiggyMustBeShown(const Piggybank& piggy);

    static void OnAppropriatePiggiesIdsResponse(Response response);
    static void OnPiggybankBoughtResponce(Response response);
    static void OnSetPiggyEndTimeResponse(Response response);

    static const std::vector<korv::engine::Ref<UI::PiggybankLobbyButton>>& LobbyButtons() { return _piggybankLobbyButtons; }
    static void ResetForTests();

private:
    static void UpdateAccountPiggybanksData();
    static void DeactivateExpiredPiggybanks();
    static void ShowActivePiggiesButtons();
    static void ActivatePiggybanks(const std::vector<int32_t>& ids);
    static void ActivatePiggybanks(const std::vector<const KorvaneServer::GameData::PiggybankData*>& rows);
    static UI::PiggybankLobbyButton* AddButtonToLobby(const Piggybank& piggy);
    static void UpdatePiggybankLobbyButton(const std::vector<int32_t>& piggyIds);
    static UI::PiggybankLobbyButton* FindButton(int32_t piggyId);
    static KorvaneServer::GameData::AccountData::AccountPiggybankData* FindActive(int32_t piggyId);
    // Every button's piggybank built again from its record, after the active list changed.
    static void RebindButtons();
    static void SendEndTimeRequest(const Piggybank& piggy);

    static inline bool _isInitialized = false;
    static inline int32_t _maxPiggybanksAmount = 1;
    static inline korv::List<KorvaneServer::GameData::AccountData::AccountPiggybankData>* _activePiggiesData = nullptr;
    static inline korv::engine::Ref<UI::PiggybankLobbyButtonsPanel> _piggybankButtonsPanel;
    static inline std::vector<korv::engine::Ref<UI::PiggybankLobbyButton>> _piggybankLobbyButtons;
    static inline KorvaneServer::GameData::AccountData* _account = nullptr;
};

}  // namespace KorvaneCommon
