/*
 * Walks the listed permissions until the system reports each as granted, then runs the success
 * callback. AskForNecessaryPermissions chooses between finishing, explaining before a request, and
 * explaining before the settings page. A request returns no answer here: OnApplicationPause(false)
 * asks the system afterwards and runs the granted or the refused handler, which takes the next
 * step. The handlers are static and shared, while the list and the permission being asked belong
 * to the instance. Refusals go to the preferences, and Awake reads them back.
 */
#include "shell/AndroidPermissionsManager.h"

#include <utility>

#include "core/Log.h"
#include "core/Preferences.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/platform/AndroidNativeFunctions.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/LocalTranslations.h"

using korv::engine::AndroidNativeFunctions;

namespace {

std::string NameOf(AndroidPermissionsManager::AndroidPermission permission) { return korv::EnumToString(permission); }

// Runs and clears a stored one-shot handler (cleared first: the handler may store a new one).
void RunOnce(AndroidPermissionsManager::Action& slot) {
    AndroidPermissionsManager::Action action = std::move(slot);
    // A moved-from std::function is left in an unspecified state, so the slot is emptied
    // explicitly.
    slot = nullptr;
    if (action) action();
}

}  // namespace

// A listed permission in scene data: its name ("CAMERA"); its state comes from the preferences.
template <>
struct korv::engine::FieldCodec<AndroidPermissionsManager::PermissionState> {
    using State = AndroidPermissionsManager::PermissionState;
    static nlohmann::json Dump(const State& v) { return NameOf(v.id); }
    static void Load(State& v, const nlohmann::json& j, const FieldContext&) {
        if (!j.is_string()) ThrowFieldType("a permission name", j);
        AndroidPermissionsManager::AndroidPermission id = AndroidPermissionsManager::AndroidPermission::NONE;
        // NONE parses as an enum name but stands for no permission, so it is rejected like an
        // unknown name.
        if (!korv::EnumTryParse(j.get<std::string>(), id) || id == AndroidPermissionsManager::AndroidPermission::NONE)
            ThrowFieldType("a permission name", j);
        v = State{id, 0};
    }
    static void Copy(const State& from, State& to, const FieldContext&) { to = from; }
};

void AndroidPermissionsManager::RegisterType() {
    korv::engine::ComponentTypes::Register<AndroidPermissionsManager>(SINGLETON_NAME)
        .Field("nesessaryPermissions", &AndroidPermissionsManager::nesessaryPermissions_);
}

// The stored handlers outlive a scene: each holds the manager by handle and
// does nothing once it is gone.
template <class F>
AndroidPermissionsManager::Action AndroidPermissionsManager::Bound(F step) {
    // The step is copied into the closure, so what it captures by value, such as the id in
    // OnPermitionGranted, stays valid after the caller has returned.
    return [self = korv::engine::Ref<AndroidPermissionsManager>(this), step] {
        if (AndroidPermissionsManager* manager = self.get()) step(*manager);
    };
}

AndroidPermissionsManager::AndroidPermissionsManager(std::vector<AndroidPermission> designerList) {
    for (AndroidPermission id : designerList) nesessaryPermissions_.push_back({id, 0});
}

void AndroidPermissionsManager::Awake() {
    // With NONE here OnApplicationPause skips the request branch, so static handlers left by an
    // earlier instance are not run as an answer.
    _currentAskedPermission = AndroidPermission::NONE;
    for (PermissionState& permission : nesessaryPermissions_)
        permission.state = korv::Preferences::Current().GetInt(NameOf(permission.id), 0);
}

void AndroidPermissionsManager::AddNecessaryPermission(AndroidPermission permission) {
    for (const PermissionState& listed : nesessaryPermissions_)
        if (listed.id == permission) return;
    nesessaryPermissions_.push_back({permission, 0});
}

// Asks the system and not the remembered state, so a grant made on the settings page counts at
// once. An empty list gives true.
bool AndroidPermissionsManager::HasNecessaryPermissions() const {
    for (const PermissionState& permission : nesessaryPermissions_)
        if (!IsPermitted(permission.id)) return false;
    return true;
}

// Judges by the remembered state alone, without asking the system; AskForNecessaryPermissions
// therefore tests HasNecessaryPermissions first.
bool AndroidPermissionsManager::ShouldGoToSettings() const {
    for (const PermissionState& permission : nesessaryPermissions_)
        if (permission.state == 2) return true;
    return false;
}

bool AndroidPermissionsManager::IsPermitted(AndroidPermission permission) {
    return AndroidNativeFunctions::IsPermitted(GetPermissionStr(permission));
}

bool AndroidPermissionsManager::ShouldShowRequestPermissionRationale(AndroidPermission permission) {
    return AndroidNativeFunctions::ShouldShowRequestPermissionRationale(GetPermissionStr(permission));
}

std::string AndroidPermissionsManager::GetPermissionStr(AndroidPermission permission) {
    return "android.permission." + NameOf(permission);
}

// Taking the callback by value matters: OnPermitionDenied and the return from settings pass
// _onSuccessCallback itself, and the copy keeps it intact while the slot is assigned again.
void AndroidPermissionsManager::AskForNecessaryPermissions(Action successCallback) {
    _onSuccessCallback = std::move(successCallback);
    if (HasNecessaryPermissions())
        RunSuccess();
    else if (ShouldGoToSettings())
        ShowSettingsExplanation();
    else
        ShowSimpleExplanation();
}

void AndroidPermissionsManager::RunSuccess() { RunOnce(_onSuccessCallback); }

void AndroidPermissionsManager::ShowExplanation(const std::string& textKey, const std::string& buttonKey,
                                                Action onOk) {
    // Stored before the alert is shown, because the alert's own callback captures nothing and
    // reads this static slot when the button is pressed.
    _onOkButtonPressed = std::move(onOk);
    const LocalTranslations& texts = LocalTranslations::Instance();
    AndroidNativeFunctions::ShowAlert(texts.GetString(textKey), "", texts.GetString(buttonKey), "", "",
                                      [](int) { RunOnce(_onOkButtonPressed); });
}

void AndroidPermissionsManager::ShowSimpleExplanation() {
    ShowExplanation("perm_storage", "perm_ok", Bound([](AndroidPermissionsManager& m) { m.OnPermitionGranted(); }));
}

void AndroidPermissionsManager::ShowSettingsExplanation() {
    ShowExplanation("perm_msg_add", "perm_settings", Bound([](AndroidPermissionsManager& m) {
        if (!AndroidNativeFunctions::GotoSettings()) return;  // logged there; nothing further happens
        // Stored only once the settings page has opened. The next end of a pause runs it, and it
        // reads the success callback at that moment, not now.
        _onReturnFromSettings =
            m.Bound([](AndroidPermissionsManager& again) { again.AskForNecessaryPermissions(_onSuccessCallback); });
    }));
}

// Serves both as the OK action of the simple explanation and as the granted handler. Each call
// scans from the start and requests at most one permission. With CAMERA granted and READ_CONTACTS
// missing at state 0, it requests READ_CONTACTS and returns; after that grant the next call finds
// nothing missing and runs the success callback.
void AndroidPermissionsManager::OnPermitionGranted() {
    Log::Debug("Permission Granted: ");
    for (const PermissionState& permission : nesessaryPermissions_) {
        if (IsPermitted(permission.id)) continue;
        if (permission.state >= 2) {
            ShowSettingsExplanation();
            return;
        }
        const AndroidPermission id = permission.id;
        AnalyticsHelper::OnPermissionAction(PermissionAction::Request, NameOf(id));
        AndroidNativeFunctions::RequestPermission(GetPermissionStr(id));
        // OnApplicationPause(false) reads the answer through these two handlers and the id below;
        // without the id it would not look at the request at all.
        _permitCallBack = Bound([](AndroidPermissionsManager& m) { m.OnPermitionGranted(); });
        _notPermitCallBack = Bound([id](AndroidPermissionsManager& m) { m.OnPermitionDenied(id); });
        _currentAskedPermission = id;
        return;
    }
    RunSuccess();
}

void AndroidPermissionsManager::OnPermitionDenied(AndroidPermission permission) {
    Log::Debug("Permission Denied: " + NameOf(permission));
    for (PermissionState& listed : nesessaryPermissions_) {
        if (listed.id != permission) continue;
        // Asked only after a refusal, because Android also answers false for a permission that was
        // never requested. True gives 1, so the next round shows the simple explanation and
        // requests again; false gives 2, so it shows the settings explanation. The state has to be
        // set before AskForNecessaryPermissions, which branches on it.
        listed.state = ShouldShowRequestPermissionRationale(permission) ? 1 : 2;
        korv::Preferences::Current().SetInt(NameOf(permission), listed.state);
        AskForNecessaryPermissions(_onSuccessCallback);
        return;
    }
    Log::Debug("Permission Denied: not found! " + NameOf(permission));
}

void AndroidPermissionsManager::OnApplicationPause(bool paused) {
    if (paused) return;
    if (_currentAskedPermission != AndroidPermission::NONE) {
        const AndroidPermission asked = _currentAskedPermission;
        // The id and both handlers are taken and cleared before either handler runs, since a
        // handler may start the next request and fill them again; clearing afterwards would wipe
        // that new request.
        _currentAskedPermission = AndroidPermission::NONE;
        Action granted = std::move(_permitCallBack);
        Action refused = std::move(_notPermitCallBack);
        _permitCallBack = nullptr;
        _notPermitCallBack = nullptr;
        if (IsPermitted(asked)) {
            AnalyticsHelper::OnPermissionAction(PermissionAction::Granted, NameOf(asked));
            Log::Debug("OnPermit");
            if (granted) granted();
        } else {
            AnalyticsHelper::OnPermissionAction(PermissionAction::Denied, NameOf(asked));
            Log::Debug("NotPermit");
            if (refused) refused();
        }
    }
    // Empty unless the settings page was opened, and then nothing runs. RunOnce clears the slot
    // first, so the renewed asking can lead to another settings visit.
    RunOnce(_onReturnFromSettings);
}

// Static handlers would otherwise carry over from one test to the next. The permission being asked
// is an instance field and is not touched.
void AndroidPermissionsManager::ResetForTests() {
    _permitCallBack = nullptr;
    _notPermitCallBack = nullptr;
    _onOkButtonPressed = nullptr;
    _onSuccessCallback = nullptr;
    _onReturnFromSettings = nullptr;
}
