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
#include <vector>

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

    // Creation: the scene's view and the client's services are not owned and
    // must outlive the controller. Activates the game services and connects the
    // offer wall when it is not connected.
    ConnectionLogic(IConnectionSceneView& scene, IConnectionServices& services);
    // The scene has started: this controller replaces the one before (which
    // stops: it does nothing more and may be deleted), then sign-in begins.
    void Start();
    bool IsStopped() const { return stopped_; }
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

    // ---- sign-in and connections ----
    void AuthorizeSocial(bool skipSocialAuthorization);
    void SocialUserAuthorized(bool isSuccess);
    // The Apple ID sign-in's results.
    void SuccessLoginWithAppleID(const AppleIdCredential& credential);
    void FailLoginWithAppleID(const AppleIdError& error);
    // The Apple ID sign-in manager updated each frame (not owned; null: none).
    static inline IAppleIdSignIn* appleAuthManager = nullptr;
    // Connects to the login server.
    void Connect();
    void LoginOrAuthorize();
    static void LoadLobbyOrGame();
    static void LoadTutorial();

    // ---- the scene's buttons ----
    void OnReconnectClick();
    void ReconectClicked() { Connect(); }
    void OnReloginClick() { AuthorizeSocial(false); }
    void OnDownloadButtonClick() { services_.OpenGameStorePage(); }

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
    void HandleResponse(const std::shared_ptr<Operations::AbstractResponse>& response);
    void HandleLoginResponse(const Operations::LoginResponse& response);
    void HandleAuthorizationResponse(Operations::AuthorizationResponse& response);
    void HandleReconnectGameResponse(const Operations::ReconnectGameResponse& response);
    void OnConnectionErrorState();
    void OnDisconnectedState();
    void DisconnectAfterError();
    // The progress dialog while a lost connection is re-established outside
    // this scene; the watchdog of the re-authorisation takes it over.
    void ShowReconnecting();
    void HideReconnecting();
    void OnEulaAccepted();
    void StartConnectToGameServer(bool waitDelay);
    void ConnectToGameServerNow();
    void StartSignInAttempt();
    void OnSuccessAuth();
    void OnFailAuth();
    void StopRoutines();
    void UpdateSignInRetry(float deltaSeconds);
    void UpdateTimers(float deltaSeconds);
    void UpdateWaitForAuthorizationData();
    void RunTutorialSequence();
    static void ReportSignIn(const std::string& lastMission);
    void CheckLogoShown(std::function<void()> callback);
    void UpdateLogoWait();
    void DeliverQueuedEvents();
    void UpdateCountryLookup(float deltaSeconds);

    IConnectionSceneView& scene_;
    IConnectionServices& services_;
    bool stopped_ = false;
    bool waitingForDisconnectToAuthorize_ = false;
    bool isReconnecting_ = false;
    int reconnectionAtempt_ = 0;
    bool isLoginFailed_ = false;
    int connectionAttempt_ = 0;
    bool canAuth_ = false;
    bool inFailAuth_ = false;
    bool isNewUser_ = false;
    // The failure routine: seconds until connectionFailedDialog (negative: none).
    float connectionErrorWait_ = -1;
    // The game-server connection waiting its delay (negative: none).
    float gameServerWait_ = -1;
    bool waitingForAuthorizationData_ = false;
    bool reconnectingShown_ = false;
    std::thread::id mainThread_;
    std::optional<ConnectionDialog> currentDialog_;
    // The one pending wait for the logo: what runs once it has been shown.
    std::function<void()> waitLogoRoutine_;
    CountryLookup country_;

    static inline std::string _gameServerAdress;
    static inline bool _isConnectingToGameServer = false;
    static inline std::string _login, _deviceId, _userName, _oldGameCenterId;
    static inline float _authorizationTimer = 0;
    static inline int _authorizationTry = 0;
    static inline bool _isCheckedUserEnter = false;
    static inline std::vector<uint8_t> _authCodeToSave;
    static inline ConnectionLogic* _instance = nullptr;
    static inline IPhotonListener* _gameLogicListener = nullptr;
    static inline std::mutex _eventsStackLock;
    static inline std::deque<std::shared_ptr<Events::AbstractEvent>> _eventsStack;
    static inline bool _isLogoShown = false;
};

}  // namespace KorvaneServer
