#pragma once
// Asks for the Android permissions the game needs, one after another, each
// after the game's own explanation. A permission refused for good is
// remembered in the preferences (under its enum name) and the player is sent
// to the application's settings page; the list is asked again on return.
// Start-up goes on only through the success callback.

#include <functional>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "shell/SceneSingleton.h"

class AndroidPermissionsManager : public SceneSingleton<AndroidPermissionsManager> {
public:
    static constexpr const char* SINGLETON_NAME = "AndroidPermissionsManager";

    KORV_NESTED_ENUM(AndroidPermission, int32_t, ACCESS_COARSE_LOCATION = 0, ACCESS_FINE_LOCATION = 1,
                     ADD_VOICEMAIL = 2, BODY_SENSORS = 3, CALL_PHONE = 4, CAMERA = 5, GET_ACCOUNTS = 6,
                     PROCESS_OUTGOING_CALLS = 7, READ_CALENDAR = 8, READ_CALL_LOG = 9, READ_CONTACTS = 10,
                     READ_EXTERNAL_STORAGE = 11, READ_PHONE_STATE = 12, READ_SMS = 13, RECEIVE_MMS = 14,
                     RECEIVE_SMS = 15, RECEIVE_WAP_PUSH = 16, RECORD_AUDIO = 17, SEND_SMS = 18, USE_SIP = 19,
                     WRITE_CALENDAR = 20, WRITE_CALL_LOG = 21, WRITE_CONTACTS = 22, WRITE_EXTERNAL_STORAGE = 23,
                     NONE = 24)

    // state: 0 may be asked, 1 refused (Android still shows its dialog), 2 refused for good.
    struct PermissionState {
        AndroidPermission id = AndroidPermission::NONE;
        int state = 0;
    };

    using Action = std::function<void()>;

    // The designer-set list; each takes its stored state when the manager wakes.
    explicit AndroidPermissionsManager(std::vector<AndroidPermission> designerList = {});

    void Awake() override;
    // The end of a pause: reads the pending request's answer, then runs the settings return once.
    void OnApplicationPause(bool paused) override;

    // Appends the permission at state 0 unless listed.
    void AddNecessaryPermission(AndroidPermission permission);
    void AskForNecessaryPermissions(Action successCallback);

    bool HasNecessaryPermissions() const;
    bool ShouldGoToSettings() const;
    static bool IsPermitted(AndroidPermission permission);
    static bool ShouldShowRequestPermissionRationale(AndroidPermission permission);
    static std::string GetPermissionStr(AndroidPermission permission);

    const std::vector<PermissionState>& nesessaryPermissions() const { return nesessaryPermissions_; }
    AndroidPermission currentAskedPermission() const { return _currentAskedPermission; }

    // Drops the pending callbacks (they are shared by the type).
    static void ResetForTests();

    // Scene data: "nesessaryPermissions", the designer-set list as permission names.
    static void RegisterType();

private:
    template <class F>
    Action Bound(F step);
    void OnPermitionGranted();
    void OnPermitionDenied(AndroidPermission permission);
    void RunSuccess();
    void ShowSimpleExplanation();
    void ShowSettingsExplanation();
    // A one-button alert without a title; its button runs `_onOkButtonPressed` once.
    void ShowExplanation(const std::string& textKey, const std::string& buttonKey, Action onOk);

    std::vector<PermissionState> nesessaryPermissions_;
    AndroidPermission _currentAskedPermission = AndroidPermission::NONE;

    static inline Action _permitCallBack;
    static inline Action _notPermitCallBack;
    static inline Action _onOkButtonPressed;
    static inline Action _onSuccessCallback;
    static inline Action _onReturnFromSettings;
};
