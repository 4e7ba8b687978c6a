#pragma once
// The controller of the "Lobby" scene. When the scene starts it shows the
// loading cover, waits for the asset loader, sends a lobby opened without a
// connection (outside the offline build) back to "PrelaunchGameScene", makes
// sure of the design data and an account, sets the lobby up (screens, rating
// dialog, subscription offers, purchases, status, play log) and asks for the
// day's tasks and the battle pass when the account has none from today. It
// owns the lobby's long-lived dialog controllers, relays cash changes and
// purchases to the screens that listen (listeners are never removed), runs the
// local-battle pump every frame and decides where a ready game goes.
//
// While it exists it is the account rules' lobby (cash changes) and the
// session's lobby controller; it puts back what was installed before when it
// is destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/LobbyCallbacks.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "protocol/session/ClientServices.h"
#include "shell/LobbyControllers.h"
#include "shell/SceneSingleton.h"

namespace KorvaneServer::GameData {
class AccountData;
}

class LobbyLogic : public SceneSingleton<LobbyLogic>,
                   public ILobbyCallbacks,
                   public KorvaneServer::ILobbyController {
public:
    static constexpr const char* SINGLETON_NAME = "LobbyLogic";
    static constexpr const char* SCENE_NAME = "Lobby";

    using Action = std::function<void()>;
    using ProductPurchasedAction = std::function<void(int32_t pack)>;
    using GameReadyAction = std::function<void(const KorvaneServer::Events::GameReadyEvent&)>;

    // Designer data: a scene object placed under a container.
    struct ExternalSceneObject {
        std::string objectName;
        korv::engine::Ref<korv::engine::Transform> container;
    };

    LobbyLogic();
    ~LobbyLogic() override;

    // The session's account.
    static KorvaneServer::GameData::AccountData* GetUserAccount();
    // The game parameter newSettingsMenuIsActivated is on.
    static bool NewSettingsMenuIsActivated();

    void AddCashChangeListener(Action action);
    // Runs every cash listener in registration order.
    void FireAccountCashChanged() override;
    void AddProductPurchasedListener(ProductPurchasedAction action);
    // Runs every purchase listener in registration order.
    void OnProductPurchased(int32_t pack);
    // The screen that waits for a game (none: a ready game loads its mission's scene).
    void SetGameReadyListener(GameReadyAction action);
    void OnGameReady(const KorvaneServer::Events::GameReadyEvent& e) override;

    void SetMatesDeckEditorController(std::shared_ptr<IMatesDeckEditorController> controller);
    void SetArmorsDeckEditorController(std::shared_ptr<IArmorsDeckEditorController> controller);
    IMatesDeckEditorController* MatesDeckEditorController() const { return _matesDeckEditorController.get(); }
    IArmorsDeckEditorController* ArmorsDeckEditorController() const { return _armorsDeckEditorController.get(); }
    IPvpRatingDialogController* PvpRatingDialogController() const { return _pvpRatingDialogController.get(); }
    ISettingsDialogController* SettingsDialogController() const { return _settingsDialogController.get(); }
    ISubscriptionOfferClientController* SubscriptionOfferClientController() const {
        return _subscriptionOfferClientController.get();
    }

    // The session's lobby controller.
    bool Exists() override;
    std::string CurrentScreenName() override;
    std::string PvpSearchScreenName() override;
    void SetCurrentlyRequestedGameType(KorvaneServer::GameType type) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The start routine has run to its end.
    bool isStarted() const { return _isStarted; }

    static void RegisterType();

private:
    korv::engine::Routine StartRoutine();
    void SceneLoaded();
    static void RequestDailyTasks(const KorvaneServer::GameData::AccountData& account);
    void Install();
    void Uninstall();

    std::optional<std::vector<Action>> _cashChangedCallbacks;
    std::vector<ProductPurchasedAction> _productPurchasedCallbacks;
    GameReadyAction _gameReadyCallback;
    std::shared_ptr<ISubscriptionOfferClientController> _subscriptionOfferClientController;
    std::shared_ptr<IMatesDeckEditorController> _matesDeckEditorController;
    std::shared_ptr<IArmorsDeckEditorController> _armorsDeckEditorController;
    std::shared_ptr<IPvpRatingDialogController> _pvpRatingDialogController;
    std::shared_ptr<ISettingsDialogController> _settingsDialogController;
    bool _isStarted = false;

    bool _installed = false;
    ILobbyCallbacks* _previousCallbacks = nullptr;
    KorvaneServer::ILobbyController* _previousController = nullptr;
};
