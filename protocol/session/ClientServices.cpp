#include "protocol/session/ClientServices.h"

namespace KorvaneServer {

namespace {

class SilentMessageBox : public IMessageBoxService {
public:
    // False tells callers that no real box is behind the interface, since Show drops its text.
    bool Exists() override { return false; }
    bool IsShowing() override { return false; }
    void Show(const std::string&, const std::string&) override {}
};

class SilentProgressDialog : public IProgressDialogService {
public:
    void Show(const std::string&) override {}
};

class SilentLobby : public ILobbyController {
public:
    bool Exists() override { return false; }
    std::string CurrentScreenName() override { return {}; }
    std::string PvpSearchScreenName() override { return {}; }
    void OnGameReady(const Events::GameReadyEvent&) override {}
    void SetCurrentlyRequestedGameType(GameType) override {}
};

class SilentGameServices : public IGameServices {
public:
    bool IsSignedIn() override { return false; }
    // The Answer callback is dropped without being called, so a caller must not depend on it to
    // continue.
    void Complete(const std::string&, Answer) override {}
    void Increment(const std::string&, int, Answer) override {}
    void SignOut() override {}
    void ShowAchievements() override {}
};

// One object fills in for two interfaces, as neither needs any state.
class SilentTextsAndUrls : public ILocalTexts, public IUrlOpener {
public:
    // The key itself comes back, so a text without a translation service still shows which entry
    // was asked for.
    std::string GetString(const std::string& key) override { return key; }
    void OpenURL(const std::string&) override {}
};

SilentMessageBox g_silentBox;
SilentTextsAndUrls g_silentTextsAndUrls;
// Null in a slot selects the silent object. The slots do not own what they point to: whoever
// installs a service keeps it alive until it is replaced.
ILocalTexts* g_localTexts = nullptr;
IUrlOpener* g_urlOpener = nullptr;
SilentProgressDialog g_silentProgress;
SilentLobby g_silentLobby;
SilentGameServices g_silentGameServices;

IMessageBoxService* g_box = nullptr;
IProgressDialogService* g_progress = nullptr;
ILobbyController* g_lobby = nullptr;
IGameServices* g_gameServices = nullptr;

template <typename T>
T* Swap(T*& slot, T* service) {
    // The old pointer is returned so that a caller can put it back later, for instance after a
    // temporary replacement. It may be null, and setting null restores the silent service.
    T* previous = slot;
    slot = service;
    return previous;
}

}  // namespace

IMessageBoxService& ClientServices::MessageBox() { return g_box ? *g_box : g_silentBox; }
IProgressDialogService& ClientServices::ProgressDialog() { return g_progress ? *g_progress : g_silentProgress; }
ILobbyController& ClientServices::Lobby() { return g_lobby ? *g_lobby : g_silentLobby; }
IGameServices& ClientServices::GameServices() { return g_gameServices ? *g_gameServices : g_silentGameServices; }

ILocalTexts& ClientServices::LocalTexts() { return g_localTexts ? *g_localTexts : g_silentTextsAndUrls; }
IUrlOpener& ClientServices::UrlOpener() { return g_urlOpener ? *g_urlOpener : g_silentTextsAndUrls; }
ILocalTexts* ClientServices::SetLocalTexts(ILocalTexts* service) { return Swap(g_localTexts, service); }
IUrlOpener* ClientServices::SetUrlOpener(IUrlOpener* service) { return Swap(g_urlOpener, service); }

IMessageBoxService* ClientServices::SetMessageBox(IMessageBoxService* service) { return Swap(g_box, service); }
IProgressDialogService* ClientServices::SetProgressDialog(IProgressDialogService* service) {
    return Swap(g_progress, service);
}
ILobbyController* ClientServices::SetLobby(ILobbyController* service) { return Swap(g_lobby, service); }
IGameServices* ClientServices::SetGameServices(IGameServices* service) { return Swap(g_gameServices, service); }

}  // namespace KorvaneServer
