#pragma once
// The controller of "ConnectionScene": it takes the player from start-up to a
// signed-in session and out of the scene, and stays for the whole process as
// the session's scene listener (connection states, answers, server events),
// holding server events back until the battle controller listens. A plain
// object with the entry points the engine calls: creation (the constructor),
// Start, Update each frame and destruction.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/HttpGet.h"
#include "protocol/messages/IPhotonListener.h"
#include "protocol/session/ConnectionServices.h"

namespace KorvaneServer {

namespace Operations {
class AuthorizationResponse;
class LoginResponse;
class ReconnectGameResponse;
}  // namespace Operations

class ConnectionLogic : public IPhotonListener {
public:
    static inline const std::string SCENE_NAME = "ConnectionScene";
    static constexpr int MAX_COUNTRY_IDENTIFY_CONNECTION_TRIES = 5;
    static constexpr float CONNECTION_DELAY = 0.2f;
    static inline const std::string UNDEFINED_COUNTRY_GEOIPMANAGER_TEXT = "__";
    static constexpr double COUNTRY_LOOKUP_TIMEOUT_SECONDS = 2;
    static constexpr float FAILED_CONNECTION_DIALOG_DELAY = 3;

    // ---- build settings ----
    // The country-lookup host, e.g. "https://host"; the path is "/external/api/ip2country?ip=".
    static inline std::string countryLookupHost;
    // The offer-wall service's connect key.
    static inline std::string offerWallConnectKey;

    // ---- process state (survives reloads of the scene) ----
    static inline float maxAuthorizationDelay = 60;
    static inline std::string serverConnectionAdress;
    // When set, the next start of the scene drops the session's account.
    static inline bool shouldClearAccount = false;
    static inline bool isUserAuthorized = false;
    static inline bool isNeedToLogAuth = false;
    // A battle has been loaded from the server's game-ready data; a new start or
    // restart clears it.
    static inline bool IsLoadedGame = false;

    // The scene's view and the client's services are not owned and must outlive the controller.
    ConnectionLogic(IConnectionSceneView& scene, IConnectionServices& services);
    ~ConnectionLogic() override;
    ConnectionLogic(const ConnectionLogic&) = delete;
    ConnectionLogic& operator=(const ConnectionLogic&) = delete;

    // ---- static interface ----
    static bool IsTutorialPassed();
    static void MarkTutorialPassed(bool value);
    // The battle controller sets itself when its scene starts and clears itself (null) when destroyed.
    static void SetPhotonListener(IPhotonListener* listener);
    static ConnectionLogic* Instance() { return _instance; }

    // ---- the logo ----
    // The logo has played once in this process.
    static bool IsLogoShown() { return _isLogoShown; }
    void OnLogoShown();

    // ---- server events ----
    void OnServerEvent(std::shared_ptr<Events::AbstractEvent> e) override;
    void OnServerResponse(std::shared_ptr<Operations::AbstractResponse> response) override;
    void OnPhotonStateChanged(PhotonClientState state) override;

    // Every frame, with the frame time in seconds.
    void Update(float deltaSeconds);

    // ---- the country of the account ----
    // Starts the lookup of the address's country (up to five tries).
    void StartCountryLookup(const std::string& ip);
    bool IsCountryLookupRunning() const { return country_.running; }
    // The lookup address of an IP.
    static std::string CountryLookupUrl(const std::string& ip);

    // ---- dialogs ----
    void ActivateDialog(ConnectionDialog dialog);
    std::optional<ConnectionDialog> CurrentDialog() const { return currentDialog_; }
    static const std::string& GameServerAdress() { return _gameServerAdress; }
    static void SetGameServerAdress(const std::string& address) { _gameServerAdress = address; }

    // Back to the state of a new process (tests).
    static void ResetForTests();

private:
    struct CountryLookup {
        bool running = false;
        std::string ip;
        int tries = 0;
        float wait = 0;
        std::unique_ptr<korv::IHttpGetRequest> request;
    };

    void AppendStatus(const std::string& line);
    void CheckLogoShown(std::function<void()> callback);
    void UpdateLogoWait();
    void DeliverQueuedEvents();
    void UpdateCountryLookup(float deltaSeconds);

    IConnectionSceneView& scene_;
    IConnectionServices& services_;
    std::thread::id mainThread_;
    std::optional<ConnectionDialog> currentDialog_;
    // The one pending wait for the logo: what runs once it has been shown.
    std::function<void()> waitLogoRoutine_;
    CountryLookup country_;

    static inline std::string _gameServerAdress;
    static inline ConnectionLogic* _instance = nullptr;
    static inline IPhotonListener* _gameLogicListener = nullptr;
    static inline std::mutex _eventsStackLock;
    static inline std::deque<std::shared_ptr<Events::AbstractEvent>> _eventsStack;
    static inline bool _isLogoShown = false;
};

}  // namespace KorvaneServer
