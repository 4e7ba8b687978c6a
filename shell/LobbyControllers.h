#pragma once
// The lobby's long-lived controllers that later subsystems provide: the
// settings dialog's, the PvP rating dialog's, the subscription offers' and the
// two deck editors'; and the one factory they are made by. The default factory
// makes the settings dialog's controller (ui/settings) and, until the other
// subsystems install theirs, controllers that do nothing; the recording one
// keeps every controller it made, and each of those counts its releases, for tests.

#include <memory>
#include <vector>

#include "shell/SubscriptionOfferClientController.h"

// A controller the lobby releases when its scene ends.
class ILobbyDialogController {
public:
    virtual ~ILobbyDialogController() = default;
    virtual void OnDispose() = 0;
};

class ISettingsDialogController : public ILobbyDialogController {};
class IPvpRatingDialogController : public ILobbyDialogController {};
class IMatesDeckEditorController : public ILobbyDialogController {};
class IArmorsDeckEditorController : public ILobbyDialogController {};

class ILobbyControllers {
public:
    virtual ~ILobbyControllers() = default;
    virtual std::shared_ptr<ISettingsDialogController> CreateSettingsDialogController() = 0;
    virtual std::shared_ptr<IPvpRatingDialogController> CreatePvpRatingDialogController() = 0;
    virtual std::shared_ptr<ISubscriptionOfferClientController> CreateSubscriptionOfferClientController() = 0;
    virtual std::shared_ptr<IMatesDeckEditorController> CreateMatesDeckEditorController() = 0;
    virtual std::shared_ptr<IArmorsDeckEditorController> CreateArmorsDeckEditorController() = 0;
};

class LobbyControllers {
public:
    // The installed factory; a silent one until one is installed.
    static ILobbyControllers& Current();
    // Installs a factory the caller keeps alive (null: the silent one); returns the previous one.
    static ILobbyControllers* SetCurrent(ILobbyControllers* factory);
};

// Counts its releases.
template <class Controller>
class RecordingDialogController : public Controller {
public:
    void OnDispose() override { ++disposals; }
    int disposals = 0;
};

using RecordingSettingsDialogController = RecordingDialogController<ISettingsDialogController>;
using RecordingPvpRatingDialogController = RecordingDialogController<IPvpRatingDialogController>;
using RecordingMatesDeckEditorController = RecordingDialogController<IMatesDeckEditorController>;
using RecordingArmorsDeckEditorController = RecordingDialogController<IArmorsDeckEditorController>;

// Makes recording controllers and keeps each, in making order.
class RecordingLobbyControllers : public ILobbyControllers {
public:
    std::shared_ptr<ISettingsDialogController> CreateSettingsDialogController() override {
        return Keep(settingsDialogs);
    }
    std::shared_ptr<IPvpRatingDialogController> CreatePvpRatingDialogController() override {
        return Keep(pvpRatingDialogs);
    }
    std::shared_ptr<ISubscriptionOfferClientController> CreateSubscriptionOfferClientController() override {
        return Keep(subscriptionOffers);
    }
    std::shared_ptr<IMatesDeckEditorController> CreateMatesDeckEditorController() override {
        return Keep(matesDeckEditors);
    }
    std::shared_ptr<IArmorsDeckEditorController> CreateArmorsDeckEditorController() override {
        return Keep(armorsDeckEditors);
    }

    std::vector<std::shared_ptr<RecordingSettingsDialogController>> settingsDialogs;
    std::vector<std::shared_ptr<RecordingPvpRatingDialogController>> pvpRatingDialogs;
    std::vector<std::shared_ptr<RecordingSubscriptionOfferClientController>> subscriptionOffers;
    std::vector<std::shared_ptr<RecordingMatesDeckEditorController>> matesDeckEditors;
    std::vector<std::shared_ptr<RecordingArmorsDeckEditorController>> armorsDeckEditors;

private:
    template <class T>
    static std::shared_ptr<T> Keep(std::vector<std::shared_ptr<T>>& made) {
        made.push_back(std::make_shared<T>());
        return made.back();
    }
};

// Installs a factory for the lifetime of a scope.
class ScopedLobbyControllers {
public:
    explicit ScopedLobbyControllers(ILobbyControllers& factory) : previous_(LobbyControllers::SetCurrent(&factory)) {}
    ~ScopedLobbyControllers() { LobbyControllers::SetCurrent(previous_); }
    ScopedLobbyControllers(const ScopedLobbyControllers&) = delete;
    ScopedLobbyControllers& operator=(const ScopedLobbyControllers&) = delete;

private:
    ILobbyControllers* previous_;
};
