#pragma once
// The lobby screens, dialogs and managers of the deck, shop, progression and
// older subsystems, which are not built yet. Each is a real component of its
// lobby kind (the screens are switched, framed and typed like any lobby screen)
// that keeps what the lobby controller asks of it, so the controller's calls
// can be seen. The scene makes each through the installed lobby controllers
// factory, so that a subsystem can hand the lobby its own form later.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "lobby/SwitchableScreen.h"
#include "shell/LobbyControllers.h"

namespace KorvaneServer::GameData {
class Piggybank;
}
namespace KorvaneServer::Operations {
class ReceiveSuggestionResponse;
}

namespace korv::client {

// The component type's maker becomes the factory's maker of that kind; a
// factory that makes none leaves the plain recorded form.
template <class T>
void MakeThroughLobbyControllers(std::unique_ptr<T> (ILobbyControllers::*maker)()) {
    korv::engine::TypeOf<T>().create = [maker]() -> std::unique_ptr<korv::engine::Component> {
        std::unique_ptr<T> made = (LobbyControllers::Current().*maker)();
        if (!made) made = std::make_unique<T>();
        return std::unique_ptr<korv::engine::Component>(made.release());
    };
}

// A recorded lobby screen of a fixed kind.
template <KorvaneCommon::SwitchableScreenTypes Kind>
class RecordedLobbyScreen : public KorvaneCommon::UI::SwitchableScreen {
public:
    KorvaneCommon::SwitchableScreenTypes ScreenType() const override { return Kind; }
};

using KorvaneCommon::SwitchableScreenTypes;

// The deck editor: opens the deck of an armor when next activated.
class DeckCardsEditorUI : public RecordedLobbyScreen<SwitchableScreenTypes::NONE> {
public:
    static void RegisterType();
    std::optional<int32_t> _deckToOpenOnActivate;
};

class SelectUnitUpgradeScreenUI : public RecordedLobbyScreen<SwitchableScreenTypes::NONE> {
public:
    static void RegisterType();
};

// The hero armor upgrade: keeps the armor it was set to show.
class ArmorUpgradeScreenUI : public RecordedLobbyScreen<SwitchableScreenTypes::NONE> {
public:
    static void RegisterType();
    void SetArmor(int32_t armorIndex) { armors.push_back(armorIndex); }
    std::vector<int32_t> armors;
};

// The mate upgrade: keeps the mate it was set to show and the model's visibility.
class SquadUpgradeScreenUI : public RecordedLobbyScreen<SwitchableScreenTypes::NONE> {
public:
    static void RegisterType();
    void SetCurrentMate(int32_t index) { mates.push_back(index); }
    void SetCurrentModelVisible(bool visible) { modelVisible.push_back(visible); }
    std::vector<int32_t> mates;
    std::vector<bool> modelVisible;
};

// The starter pack and the special offer screens.
class StarterPackScreenUI : public RecordedLobbyScreen<SwitchableScreenTypes::OFFERS> {
public:
    static void RegisterType();
};

class GiftBoxMinigame : public RecordedLobbyScreen<SwitchableScreenTypes::NONE> {
public:
    static void RegisterType();
    static inline bool IsMinigameAvailable = false;
};

// The developer weapons screen.
class WeaponsScreen : public RecordedLobbyScreen<SwitchableScreenTypes::NONE> {
public:
    static void RegisterType();
};

// The offer suggestions: keeps each reply, each purchase and each ask to pop an offer.
class SuggestionsManager : public korv::engine::Behaviour {
public:
    static void RegisterType();
    // Some kept offer is a final offer (nothing sets it yet: no final offer is kept).
    static inline bool IsFinalOffersActive = false;
    struct Received {
        size_t suggestions = 0;
        bool wantsToShowInfo = false;
    };
    void OnLateReceiveSuggestionResponse(const KorvaneServer::Operations::ReceiveSuggestionResponse& reply,
                                         bool wantsToShowInfo);
    void TryShowOffers() { ++offerShowings; }
    void OnSuggestionBuy(int32_t product) { boughtProducts.push_back(product); }
    void OnSuggestionBuy(const std::string& strId) { boughtOffers.push_back(strId); }
    // Real time of the last reply, seconds; 0 before the first.
    float LastRecievedSuggestionsTime() const { return _lastReceived; }

    std::vector<Received> received;
    std::vector<int32_t> boughtProducts;
    std::vector<std::string> boughtOffers;
    int offerShowings = 0;

private:
    float _lastReceived = 0;
};

// Registers every recorded kind with its maker.
void RegisterRecordedLobbyTypes();

}  // namespace korv::client
