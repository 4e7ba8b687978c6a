#include "shell/LobbyControllers.h"

#include <utility>

#include "ui/settings/SettingsDialogController.h"

namespace {

template <class Controller>
class SilentDialogController : public Controller {
public:
    void OnDispose() override {}
};

class SilentSubscriptionOfferClientController : public ISubscriptionOfferClientController {
public:
    void CompleteSubsOfferPurchase(int32_t) override {}
};

class SilentLobbyControllers : public ILobbyControllers {
public:
    std::shared_ptr<ISettingsDialogController> CreateSettingsDialogController() override {
        return std::make_shared<KorvaneCommon::UI::SettingsDialogController>();
    }
    std::shared_ptr<IPvpRatingDialogController> CreatePvpRatingDialogController() override {
        return std::make_shared<SilentDialogController<IPvpRatingDialogController>>();
    }
    std::shared_ptr<ISubscriptionOfferClientController> CreateSubscriptionOfferClientController() override {
        return std::make_shared<SilentSubscriptionOfferClientController>();
    }
    std::shared_ptr<IMatesDeckEditorController> CreateMatesDeckEditorController() override {
        return std::make_shared<SilentDialogController<IMatesDeckEditorController>>();
    }
    std::shared_ptr<IArmorsDeckEditorController> CreateArmorsDeckEditorController() override {
        return std::make_shared<SilentDialogController<IArmorsDeckEditorController>>();
    }
};

SilentLobbyControllers g_silent;
ILobbyControllers* g_current = nullptr;

}  // namespace

ILobbyControllers& LobbyControllers::Current() { return g_current ? *g_current : g_silent; }

ILobbyControllers* LobbyControllers::SetCurrent(ILobbyControllers* factory) { return std::exchange(g_current, factory); }
