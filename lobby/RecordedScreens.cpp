/*
 * Registers each recorded lobby type under its name and then points that type's maker at the lobby
 * controllers factory. RegisterRecordedLobbyTypes drives the RegisterType methods, which hand a
 * name and a factory method to one of two shared templates. The factory is looked up when an
 * instance is made, not at registration.
 */
#include "lobby/RecordedScreens.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "lobby/LobbyScreens.h"
#include "protocol/messages/responses/ReceiveSuggestionResponse.h"
#include "ui/UIUtils.h"

namespace korv::client {

namespace engine = korv::engine;
using KorvaneCommon::UI::SwitchableScreen;

namespace {


// T names both the registered type and what the factory method returns, so pairing a screen with
// another screen's maker does not compile.
template <class T>
void RegisterMadeScreen(const std::string& name, std::unique_ptr<T> (ILobbyControllers::*maker)()) {
    SwitchableScreen::RegisterDerived<T>(name);
    MakeThroughLobbyControllers(maker);
}

// For components that are not switchable screens: they go straight to ComponentTypes, without
// SwitchableScreen's part in the registration.
template <class T>
void RegisterMadeBehaviour(const std::string& name, std::unique_ptr<T> (ILobbyControllers::*maker)()) {
    engine::ComponentTypes::Register<T>(name);
    MakeThroughLobbyControllers(maker);
}

}  // namespace

void DeckCardsEditorUI::RegisterType() {
    RegisterMadeScreen<DeckCardsEditorUI>("DeckCardsEditorUI", &ILobbyControllers::CreateDeckCardsEditorUI);
}
void SelectUnitUpgradeScreenUI::RegisterType() {
    RegisterMadeScreen<SelectUnitUpgradeScreenUI>("SelectUnitUpgradeScreenUI",
                                                  &ILobbyControllers::CreateSelectUnitUpgradeScreenUI);
}
void ArmorUpgradeScreenUI::RegisterType() {
    RegisterMadeScreen<ArmorUpgradeScreenUI>("ArmorUpgradeScreenUI", &ILobbyControllers::CreateArmorUpgradeScreenUI);
}
void SquadUpgradeScreenUI::RegisterType() {
    RegisterMadeScreen<SquadUpgradeScreenUI>("SquadUpgradeScreenUI", &ILobbyControllers::CreateSquadUpgradeScreenUI);
}
void StarterPackScreenUI::RegisterType() {
    RegisterMadeScreen<StarterPackScreenUI>("StarterPackScreenUI", &ILobbyControllers::CreateStarterPackScreenUI);
}
void GiftBoxMinigame::RegisterType() {
    RegisterMadeScreen<GiftBoxMinigame>("GiftBoxMinigame", &ILobbyControllers::CreateGiftBoxMinigame);
}
void WeaponsScreen::RegisterType() {
    RegisterMadeScreen<WeaponsScreen>("WeaponsScreen", &ILobbyControllers::CreateWeaponsScreen);
}

// ---- dialogs and managers ----

void SuggestionsManager::RegisterType() {
    RegisterMadeBehaviour<SuggestionsManager>("SuggestionsManager", &ILobbyControllers::CreateSuggestionsManager);
}

// Keeps the number of suggestions, not the reply itself: a reply with three suggestions and a true
// flag is kept as {3, true}. The list grows with each reply, while the time is overwritten.
void SuggestionsManager::OnLateReceiveSuggestionResponse(const KorvaneServer::Operations::ReceiveSuggestionResponse& reply,
                                                         bool wantsToShowInfo) {
    received.push_back({reply.suggestions.size(), wantsToShowInfo});
    _lastReceived = engine::Time::realtimeSinceStartup();
}

// A type's RegisterType has to be called from here for this function to cover it; a new recorded
// kind needs its own line.
void RegisterRecordedLobbyTypes() {
    DeckCardsEditorUI::RegisterType();
    SelectUnitUpgradeScreenUI::RegisterType();
    ArmorUpgradeScreenUI::RegisterType();
    SquadUpgradeScreenUI::RegisterType();
    StarterPackScreenUI::RegisterType();
    GiftBoxMinigame::RegisterType();
    WeaponsScreen::RegisterType();
    SuggestionsManager::RegisterType();
}

}  // namespace korv::client
