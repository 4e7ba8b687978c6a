#pragma once
// The boosters screen: a booster (one gold) is opened while its opening
// effect plays and the server draws its cards; the cards are then laid out by
// rarity and revealed by two timed effects in game time (the raised game
// speed shortens them), and the continue button opens the next booster or
// goes back to the empty state. One booster opens at a time.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "lobby/SwitchableScreen.h"

class GameSpeed;

namespace korv::engine {
class GameObject;
class Text;
}  // namespace korv::engine

namespace KorvaneServer::GameData {
class CardData;
}
namespace KorvaneServer::Operations {
class AbstractResponse;
}

namespace KorvaneCommon::UI {

class CardUI;
class PlayAudioOnEvent;

// One card of an opened booster; also the base of the offers' card widget.
class BoosterCardUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    void SetCard(int32_t cardId, bool isShard);
    const KorvaneServer::GameData::CardData* GetCard() const { return _card; }
    void Show();
    void DisableRotation();
    void OnRevealEnds();
    void HideCardImage();
    // May the player flip the card once revealed.
    virtual bool AllowCardRotation() { return true; }

    CardUI* GetCardUI() const;
    bool IsShard = false;

    // Set in the scene.
    korv::engine::Ref<CardUI> _cardUI;
    korv::engine::Ref<korv::engine::GameObject> _effectTexture;
    korv::engine::Ref<korv::engine::GameObject> _shardIcon;

private:
    const KorvaneServer::GameData::CardData* _card = nullptr;
};

class BoostersScreenUI : public SwitchableScreen {
public:
    static constexpr const char* STORE_CATEGORY = "Resources";

    static void RegisterType();

    SwitchableScreenTypes ScreenType() const override { return SwitchableScreenTypes::BOOSTERS; }
    void Prepare() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnBackClick() override;
    void Update() override;

    void OpenBooster();
    void OnContinueClick();
    void OnMoreBoostersClick();
    // The opening effect's end (an animation event).
    void BoosterOpened();
    void OnOpenBoosterResponse(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& response);
    void CardsPanelTweenFinished();
    void UpdateBoostersCount();
    void ShowCards();
    void HideCardsImages();
    // An animation of the opening, the reveal or the glow plays.
    bool IsAnimationPlaying() const;

    // Set in the scene.
    korv::engine::Ref<korv::engine::GameObject> _openBoosterEffect;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _openBoosterEffects;
    korv::engine::Ref<PlayAudioOnEvent> _openBoosterAudioEffect;
    korv::engine::Ref<korv::engine::GameObject> _noBoostersPanel;
    korv::engine::Ref<korv::engine::GameObject> _boostersInterface;
    korv::engine::Ref<korv::engine::GameObject> _cardsPanel;
    std::vector<korv::engine::Ref<BoosterCardUI>> _cards;
    korv::engine::Ref<korv::engine::GameObject> _continueButton;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _additionalContinueButtons;
    korv::engine::Ref<korv::engine::GameObject> _revealEffect;
    korv::engine::Ref<korv::engine::GameObject> _glowEffect;
    korv::engine::Ref<korv::engine::Text> _boostersCountLabel;
    korv::engine::Ref<GameSpeed> _gameSpeed;
    float _cardOpenDelay = 1;

private:
    void SetCardsPanelVisible(bool visible);
    void SetContinueButtonsVisible(bool visible);
    korv::engine::Routine RevealEffect(float revealTime);

    bool _isCardsReceived = false;
    bool _waitingForCards = false;
    bool _needRunCloseAnimation = false;
    bool _needHideEffectForCards = false;
    // The widgets that show the last answer's cards.
    size_t _shownCards = 0;
    korv::engine::Coroutine _revealEffectCoroutine;
};

}  // namespace KorvaneCommon::UI
