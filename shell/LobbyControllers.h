#pragma once
// The lobby's long-lived controllers that later subsystems provide: the
// settings dialog's, the PvP rating dialog's, the subscription offers' and the
// two deck editors'; the lobby scene's screens, dialogs and managers of the
// deck, shop, progression and older subsystems; and the one factory they are
// made by. The default factory makes the settings dialog's controller
// (ui/settings), controllers that do nothing and the lobby's recorded screens
// (lobby/RecordedScreens.h) until the other subsystems install theirs; the
// recording one keeps every controller it made, and each of those counts its
// releases, for tests.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/RewardType.h"
#include "shell/SubscriptionOfferClientController.h"

// The lobby scene's components that later subsystems provide, made through the factory.
#define KORV_LOBBY_MADE_COMPONENTS(X) \
    X(NewShopScreen)                  \
    X(StarterPackScreenUI)            \
    X(GiftBoxMinigame)                \
    X(SuggestionsManager)             \
    X(DeckCardsEditorUI)              \
    X(SelectUnitUpgradeScreenUI)      \
    X(ArmorUpgradeScreenUI)           \
    X(SquadUpgradeScreenUI)           \
    X(RewardScreenContainerUI)        \
    X(WeaponsScreen)

namespace korv::client {
#define KORV_DECLARE_LOBBY_COMPONENT(Name) class Name;
KORV_LOBBY_MADE_COMPONENTS(KORV_DECLARE_LOBBY_COMPONENT)
#undef KORV_DECLARE_LOBBY_COMPONENT
}  // namespace korv::client

namespace korv::engine {
class GameObject;
}

namespace KorvaneCommon::UI {
class LootboxScreen;
}

// Told by the energy manager: once it knows the balance, and on every change.
class IEnergyListener {
public:
    virtual ~IEnergyListener() = default;
    virtual void OnEnergyChanged(int32_t currentEnergy) = 0;
    virtual void OnEnergyInitialized() = 0;
};

// A controller the lobby releases when its scene ends.
class ILobbyDialogController {
public:
    virtual ~ILobbyDialogController() = default;
    virtual void OnDispose() = 0;
};

class ISettingsDialogController : public ILobbyDialogController {};
class IPvpRatingDialogController : public ILobbyDialogController {};
class IMatesDeckEditorController : public ILobbyDialogController {};
class IArmorsDeckEditorController : public ILobbyDialogController {
public:
    // The armours' deck editor for that armour, then opened on the deck.
    virtual void Setup(int32_t armorType) = 0;
    virtual void Show(int32_t deckId, int32_t armorType) = 0;
};

class ILobbyControllers {
public:
    virtual ~ILobbyControllers() = default;
    virtual std::shared_ptr<ISettingsDialogController> CreateSettingsDialogController() = 0;
    virtual std::shared_ptr<IPvpRatingDialogController> CreatePvpRatingDialogController() = 0;
    virtual std::shared_ptr<ISubscriptionOfferClientController> CreateSubscriptionOfferClientController() = 0;
    virtual std::shared_ptr<IMatesDeckEditorController> CreateMatesDeckEditorController() = 0;
    virtual std::shared_ptr<IArmorsDeckEditorController> CreateArmorsDeckEditorController() = 0;

    // One maker per lobby scene component of a later subsystem (CreateNewShopScreen, ...);
    // each makes the lobby's recorded form unless a subsystem's factory makes its own.
#define KORV_LOBBY_COMPONENT_MAKER(Name) virtual std::unique_ptr<korv::client::Name> Create##Name();
    KORV_LOBBY_MADE_COMPONENTS(KORV_LOBBY_COMPONENT_MAKER)
#undef KORV_LOBBY_COMPONENT_MAKER
    // The lootbox screen (shop/LootboxScreen.h).
    virtual std::unique_ptr<KorvaneCommon::UI::LootboxScreen> CreateLootboxScreen();
    // The progression subsystem's reward cell: fills a cell object made from a
    // reward-cell template with a reward's value, amount and type.
    virtual void SetupByReward(korv::engine::GameObject& cell, int32_t value, int32_t amount,
                               KorvaneServer::GameData::RewardType type) = 0;
    // The reward details window shows one reward; false when the scene has none.
    virtual bool ShowRewardDetails(KorvaneServer::GameData::RewardType type, int32_t value) = 0;
    // The energy manager's listeners.
    virtual void AddEnergyListener(IEnergyListener* listener) = 0;
    virtual void RemoveEnergyListener(IEnergyListener* listener) = 0;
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
// Also writes down the armours and decks it was set up with and shown on.
class RecordingArmorsDeckEditorController : public RecordingDialogController<IArmorsDeckEditorController> {
public:
    void Setup(int32_t armorType) override { setups.push_back(armorType); }
    void Show(int32_t deckId, int32_t armorType) override { shows.push_back({deckId, armorType}); }
    std::vector<int32_t> setups;
    // [deck id, armour type] per showing.
    std::vector<std::vector<int32_t>> shows;
};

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
    struct RewardCellSetup {
        korv::engine::GameObject* cell = nullptr;
        int32_t value = 0, amount = 0;
        KorvaneServer::GameData::RewardType type{};
        bool operator==(const RewardCellSetup&) const = default;
    };
    struct RewardDetails {
        KorvaneServer::GameData::RewardType type{};
        int32_t value = 0;
        bool operator==(const RewardDetails&) const = default;
    };
    void SetupByReward(korv::engine::GameObject& cell, int32_t value, int32_t amount,
                       KorvaneServer::GameData::RewardType type) override {
        rewardCells.push_back({&cell, value, amount, type});
    }
    bool ShowRewardDetails(KorvaneServer::GameData::RewardType type, int32_t value) override {
        rewardDetails.push_back({type, value});
        return hasRewardDetails;
    }
    // Listeners are kept and never called back.
    void AddEnergyListener(IEnergyListener* listener) override { energyListeners.push_back(listener); }
    void RemoveEnergyListener(IEnergyListener* listener) override { std::erase(energyListeners, listener); }

    std::vector<std::shared_ptr<RecordingSettingsDialogController>> settingsDialogs;
    std::vector<std::shared_ptr<RecordingPvpRatingDialogController>> pvpRatingDialogs;
    std::vector<std::shared_ptr<RecordingSubscriptionOfferClientController>> subscriptionOffers;
    std::vector<std::shared_ptr<RecordingMatesDeckEditorController>> matesDeckEditors;
    std::vector<std::shared_ptr<RecordingArmorsDeckEditorController>> armorsDeckEditors;
    std::vector<RewardCellSetup> rewardCells;
    // Whether the scene has a reward details window (recorded either way).
    bool hasRewardDetails = true;
    std::vector<RewardDetails> rewardDetails;
    std::vector<IEnergyListener*> energyListeners;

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
