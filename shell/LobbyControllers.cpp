/*
 * Supplies the factory through which lobby code obtains its components, dialog controllers and a
 * few scene services. Some makers are defined on the interface itself; the others are overridden
 * in the default factory below. LobbyControllers::Current returns the installed factory, or that
 * default when none is set, so callers always get a usable reference.
 */
#include "shell/LobbyControllers.h"

#include <utility>

#include "lobby/LobbyScreens.h"
#include "lobby/RecordedScreens.h"
#include "progression/PvpRatingDialogController.h"
#include "progression/RefillManagers.h"
#include "progression/RewardContainerUI.h"
#include "progression/RewardDetailsUI.h"
#include "shop/LootboxScreen.h"
#include "shop/SubscriptionOfferClientController.h"
#include "ui/settings/SettingsDialogController.h"

// Defines one Create function per name in the component list. A name added there must be a
// default-constructible class in korv::client whose full definition is included here.
#define KORV_LOBBY_COMPONENT_MAKER(Name) \
    std::unique_ptr<korv::client::Name> ILobbyControllers::Create##Name() { return std::make_unique<korv::client::Name>(); }
KORV_LOBBY_MADE_COMPONENTS(KORV_LOBBY_COMPONENT_MAKER)
#undef KORV_LOBBY_COMPONENT_MAKER

std::unique_ptr<KorvaneCommon::UI::LootboxScreen> ILobbyControllers::CreateLootboxScreen() {
    // Written by hand because this class lives in another namespace than the one the macro puts in
    // front.
    return std::make_unique<KorvaneCommon::UI::LootboxScreen>();
}

namespace {

// Gives an interface an empty OnDispose so that it can be created as it is; the rest behaves as
// Controller defines it.
template <class Controller>
class SilentDialogController : public Controller {
public:
    void OnDispose() override {}
};

// The default factory. Settings, rating and subscription-offer controllers are the real classes,
// made anew on each call; the mates' deck editor is a bare stand-by with an empty OnDispose.
class SilentLobbyControllers : public ILobbyControllers {
public:
    std::shared_ptr<ISettingsDialogController> CreateSettingsDialogController() override {
        return std::make_shared<KorvaneCommon::UI::SettingsDialogController>();
    }
    std::shared_ptr<IPvpRatingDialogController> CreatePvpRatingDialogController() override {
        return std::make_shared<KorvaneCommon::UI::PvpRatingDialogController>();
    }
    std::shared_ptr<ISubscriptionOfferClientController> CreateSubscriptionOfferClientController() override {
        return std::make_shared<KorvaneCommon::UI::SubscriptionOfferClientController>();
    }
    std::shared_ptr<IMatesDeckEditorController> CreateMatesDeckEditorController() override {
        return std::make_shared<SilentDialogController<IMatesDeckEditorController>>();
    }
    // The armours' deck editor is made by its lobby screen, which hands it to the lobby logic.
    std::shared_ptr<IArmorsDeckEditorController> CreateArmorsDeckEditorController() override { return nullptr; }
    // The cell's reward cell draws the reward; an object without one draws nothing.
    void SetupByReward(korv::engine::GameObject& cell, int32_t value, int32_t amount,
                       KorvaneServer::GameData::RewardType type) override {
        if (auto* container = cell.GetComponent<KorvaneCommon::UI::RewardContainerUI>())
            container->SetupByReward(value, amount, type);
    }
    bool ShowRewardDetails(KorvaneServer::GameData::RewardType type, int32_t value) override {
        // Existence is tested first, so Instance is not asked for without a details window; the
        // result is then false.
        return KorvaneCommon::UI::RewardDetailsUI::IsExists() &&
               KorvaneCommon::UI::RewardDetailsUI::Instance()->ShowRewardDetails(type, value);
    }
    // The scene's energy manager keeps them; a scene without one has nobody to tell them.
    void AddEnergyListener(IEnergyListener* listener) override {
        if (KorvaneCommon::AccountEnergyManager::IsExists())
            KorvaneCommon::AccountEnergyManager::Instance()->AddListener(listener);
    }
    void RemoveEnergyListener(IEnergyListener* listener) override {
        // The manager may be gone before its listeners, in which case there is nothing to remove.
        if (KorvaneCommon::AccountEnergyManager::IsExists())
            KorvaneCommon::AccountEnergyManager::Instance()->RemoveListener(listener);
    }
};

SilentLobbyControllers g_silent;
// Not owned. Null means that the default factory is in use.
ILobbyControllers* g_current = nullptr;

}  // namespace

ILobbyControllers& LobbyControllers::Current() { return g_current ? *g_current : g_silent; }

// Returns the factory installed before, null if it was the default, so a caller can put it back
// later. Passing null restores the default.
ILobbyControllers* LobbyControllers::SetCurrent(ILobbyControllers* factory) { return std::exchange(g_current, factory); }
