#pragma once
// The client services the session calls that higher layers provide: the
// message box, the progress dialog, the lobby controller, the platform's
// game services (achievements), the built-in start-up texts and opening an
// address in the browser. Each is installed by its layer; until then a
// silent one answers (no box, no lobby, not signed in). The recording ones keep
// every call for tests.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "protocol/messages/GameType.h"

namespace KorvaneServer::Events {
class GameReadyEvent;
}

namespace KorvaneServer {

class IMessageBoxService {
public:
    virtual ~IMessageBoxService() = default;
    // A message box can be shown in the current scene.
    virtual bool Exists() = 0;
    // One is on screen now.
    virtual bool IsShowing() = 0;
    // Shows the text as it is, with one middle button (its text already localised) that only closes it.
    virtual void Show(const std::string& text, const std::string& middleButton) = 0;
};

class IProgressDialogService {
public:
    virtual ~IProgressDialogService() = default;
    // Shows the progress dialog with the text (already localised).
    virtual void Show(const std::string& text) = 0;
    virtual void Hide() {}
};

class ILobbyController {
public:
    virtual ~ILobbyController() = default;
    // The lobby scene's controller exists.
    virtual bool Exists() = 0;
    // The name of the lobby's current screen, and of its PvP search screen.
    virtual std::string CurrentScreenName() = 0;
    virtual std::string PvpSearchScreenName() = 0;
    // A game was found while the lobby is loaded.
    virtual void OnGameReady(const Events::GameReadyEvent& e) = 0;
    // The kind of game the lobby last asked the server for.
    virtual void SetCurrentlyRequestedGameType(GameType type) = 0;
};

class IGameServices {
public:
    using Answer = std::function<void(bool success)>;
    virtual ~IGameServices() = default;
    virtual bool IsSignedIn() = 0;
    // Reports the achievement (its store id) as 100 % done. The answer may come on another thread.
    virtual void Complete(const std::string& storeId, Answer answer) = 0;
    // Increments the achievement by the steps. The answer may come on another thread.
    virtual void Increment(const std::string& storeId, int steps, Answer answer) = 0;
    // Signs the player out of the games service.
    virtual void SignOut() = 0;
    // Opens the games service's own achievements screen.
    virtual void ShowAchievements() = 0;
};

// The built-in texts shown before the design tables load.
class ILocalTexts {
public:
    virtual ~ILocalTexts() = default;
    // The text of the key in the device's language; the key itself when it has none.
    virtual std::string GetString(const std::string& key) = 0;
};

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void OpenURL(const std::string& url) = 0;
};

class ClientServices {
public:
    static IMessageBoxService& MessageBox();
    static IProgressDialogService& ProgressDialog();
    static ILobbyController& Lobby();
    static IGameServices& GameServices();
    // Silent ones: every key is its own text, no address opens.
    static ILocalTexts& LocalTexts();
    static IUrlOpener& UrlOpener();
    // Each installs a service the caller keeps alive (null: the silent one) and returns the previous one.
    static IMessageBoxService* SetMessageBox(IMessageBoxService* service);
    static IProgressDialogService* SetProgressDialog(IProgressDialogService* service);
    static ILobbyController* SetLobby(ILobbyController* service);
    static IGameServices* SetGameServices(IGameServices* service);
    static ILocalTexts* SetLocalTexts(ILocalTexts* service);
    static IUrlOpener* SetUrlOpener(IUrlOpener* service);
};

// ---- recording services for tests ----

class RecordingMessageBox : public IMessageBoxService {
public:
    struct Shown {
        std::string text, middleButton;
    };
    bool Exists() override { return exists; }
    bool IsShowing() override { return showing; }
    void Show(const std::string& text, const std::string& middleButton) override {
        shown.push_back({text, middleButton});
    }
    bool exists = true;
    bool showing = false;
    std::vector<Shown> shown;
};

class RecordingProgressDialog : public IProgressDialogService {
public:
    void Show(const std::string& text) override { shown.push_back(text); }
    void Hide() override { ++hidden; }
    std::vector<std::string> shown;
    int hidden = 0;
};

class RecordingLobbyController : public ILobbyController {
public:
    bool Exists() override { return exists; }
    std::string CurrentScreenName() override { return currentScreen; }
    std::string PvpSearchScreenName() override { return pvpSearchScreen; }
    void OnGameReady(const Events::GameReadyEvent&) override { ++gamesReady; }
    void SetCurrentlyRequestedGameType(GameType type) override { requestedGameTypes.push_back(type); }
    bool exists = true;
    std::string currentScreen = "MainScreen";
    std::string pvpSearchScreen = "PvpSearchScreen";
    int gamesReady = 0;
    std::vector<GameType> requestedGameTypes;
};

// Answers at once on the calling thread unless told to keep the answers.
class RecordingGameServices : public IGameServices {
public:
    struct Call {
        std::string storeId;
        int steps = 0;  // 0: completed
    };
    bool IsSignedIn() override { return signedIn; }
    void Complete(const std::string& storeId, Answer answer) override { Record({storeId, 0}, std::move(answer)); }
    void Increment(const std::string& storeId, int steps, Answer answer) override {
        Record({storeId, steps}, std::move(answer));
    }
    void SignOut() override {
        ++signOuts;
        signedIn = false;
    }
    void ShowAchievements() override { ++achievementScreens; }
    bool signedIn = true;
    int signOuts = 0;
    int achievementScreens = 0;
    bool succeed = true;
    bool answerAtOnce = true;
    std::vector<Call> calls;
    std::vector<Answer> keptAnswers;

private:
    void Record(Call call, Answer answer) {
        calls.push_back(std::move(call));
        if (answerAtOnce && answer) answer(succeed);
        else keptAnswers.push_back(std::move(answer));
    }
};

// Texts from a table (a missing key gives the key); every address opened is kept.
class RecordingTextsAndUrls : public ILocalTexts, public IUrlOpener {
public:
    std::string GetString(const std::string& key) override {
        for (const auto& [k, text] : texts)
            if (k == key) return text;
        return key;
    }
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }

    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::string> openedUrls;
};

// Installs a service for the lifetime of a scope.
template <typename Service, Service* (*Set)(Service*)>
class ScopedClientService {
public:
    explicit ScopedClientService(Service& service) : previous_(Set(&service)) {}
    ~ScopedClientService() { Set(previous_); }
    ScopedClientService(const ScopedClientService&) = delete;
    ScopedClientService& operator=(const ScopedClientService&) = delete;

private:
    Service* previous_;
};
using ScopedMessageBox = ScopedClientService<IMessageBoxService, &ClientServices::SetMessageBox>;
using ScopedProgressDialog = ScopedClientService<IProgressDialogService, &ClientServices::SetProgressDialog>;
using ScopedLobbyController = ScopedClientService<ILobbyController, &ClientServices::SetLobby>;
using ScopedGameServices = ScopedClientService<IGameServices, &ClientServices::SetGameServices>;
using ScopedLocalTexts = ScopedClientService<ILocalTexts, &ClientServices::SetLocalTexts>;
using ScopedUrlOpener = ScopedClientService<IUrlOpener, &ClientServices::SetUrlOpener>;

}  // namespace KorvaneServer
