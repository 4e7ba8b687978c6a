// GameUI: the queue of the mission script's game messages (one on screen at a
// time, the next after the player's tap) and the waves counter's place.
#include <utility>

#include "battle/GameLogic.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "hud/GameMessageUI.h"
#include "hud/GameMessagesManager.h"
#include "hud/GameUI.h"
#include "hud/WavesCounterView.h"
#include "rules/board/LevelData.h"
#include "rules/mission/QuestEventManager.h"
#include "ui/UIUtils.h"

namespace korv::client {

using namespace KorvaneCommon::UI;

void GameUI::RegisterMessageFields() {
    engine::ComponentTypes::Register<GameUI>("GameUI")
        .Field("_gameMessage", &GameUI::_gameMessage)
        .Field("_wavesCounterView", &GameUI::_wavesCounterView)
        .Message("OnNextGameMessageClick", &GameUI::OnNextGameMessageClick);
}

// First frame: the message manager gets the mission script, the hero dialog's
// next button comes here, and the waves counter shows only in a survival arena.
void GameUI::StartGameMessages() {
    const GameLogic* battle = GameLogic::Get();
    const KorvaneServer::GameData::LevelData* level = battle ? battle->GetLevel() : nullptr;
    KorvaneServer::QuestEvents::QuestEventManager* script = level ? level->GetQuestEventManager() : nullptr;
    if (GameMessagesManager* manager = _gameMessage.get()) {
        manager->Init(script);
        if (GameMessageUI* dialog = manager->HeroDialog())
            if (engine::Button* next = dialog->NextButton()) next->onClick.AddListener([this] { OnNextGameMessageClick(); });
    }
    if (_wavesCounterView) UIUtils::SetActive(_wavesCounterView->gameObject(), script && script->IsArena());
}

void GameUI::AddGameMessage(std::shared_ptr<KorvaneServer::GameEvents::GameEvent> e) { _gameMessages.push_back(std::move(e)); }

void GameUI::UpdateGameMessages() { ShowGameMessages(); }

bool GameUI::ShowGameMessages() {
    GameMessagesManager* manager = _gameMessage.get();
    if (!manager || manager->IsEnabled() || _gameMessages.empty()) return false;
    std::shared_ptr<KorvaneServer::GameEvents::GameEvent> next = std::move(_gameMessages.front());
    _gameMessages.erase(_gameMessages.begin());
    manager->Show(next.get(), _isFirstGameMessage);
    _isFirstGameMessage = false;
    _isInputLocked = false;
    return true;
}

bool GameUI::IsShowsGameMessage() const { return _gameMessage && _gameMessage->IsEnabled(); }

void GameUI::OnNextGameMessageClick() {
    if (GameMessagesManager* manager = _gameMessage.get()) {
        if (manager->IsAnimate()) {
            manager->EndAnimation();
            return;
        }
        manager->SetEnabled(false);
    }
    if (!ShowGameMessages()) _isFirstGameMessage = true;
}

}  // namespace korv::client
