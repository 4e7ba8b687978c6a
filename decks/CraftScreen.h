#pragma once
// The older forge: the player picks one of four craft levels, sees each
// rarity's chance and the success chance as animated bars, may switch on an
// enhancer (one PvP token) that removes the failure chance, and crafts. A
// broken Epic or Legendary card can be saved for energy with the save table's
// chance or for real money with certainty; a crafted card can be disassembled
// on the spot. The scene's animations call back into the screen as they play.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Dictionary.h"
#include "engine/Object.h"
#include "lobby/SwitchableScreen.h"

class GameSpeed;
class SmoothValue;

namespace korv::engine {
class AudioSource;
class Behaviour;
class Camera;
class GameObject;
class Slider;
class Text;
}  // namespace korv::engine

namespace KorvaneServer::GameData {
class AccountData;
class CardData;
}  // namespace KorvaneServer::GameData

namespace KorvaneServer::Operations {
class AbstractResponse;
}

namespace KorvaneCommon::UI {

class BrokenCardMaker;
class CardUI;
class GameButtonUI;
class ShopScreenItem;

class CraftScreen : public SwitchableScreen {
public:
    enum class CraftScreenState { Normal = 0, SaveCard = 1 };

    static void RegisterType();

    SwitchableScreenTypes ScreenType() const override { return SwitchableScreenTypes::CRAFT; }
    void Prepare() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnBackClick() override;
    void CloseScreen() override;
    korv::engine::GameObject* ControlsBlocker() const { return _controlsBlocker.get(); }

    // ---- buttons ----
    void SetCraftLevel(int32_t level);
    void OnCraftEnhancerClick();
    void OnCraftClick();
    void OnSaveBrokenCardClick();
    void OnSaveBrokenCardForCashClick();
    void OnBreakCardClick();
    void OnDisassembleCardClick();

    // ---- animation events ----
    void ShowCard();
    void ShowCraftResult();
    void CraftResultAnimationEnded();
    void SetControlsEnabled(bool isEnabled);
    void ShowDisassemleButton(bool value);

    void CheckEnoughCash();
    void SetEnhancedCraft(bool on);
    void SetCraftScreenState(CraftScreenState state);
    void OnCraftResponse(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& response);
    void OnSaveBrokenCardResponse(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& response);

    int32_t CraftLevel() const { return _craftLevel; }
    CraftScreenState State() const { return _state; }
    bool IsEnhancedCraft() const { return _isEnhancedCraft; }
    bool IsCraftSucceeded() const { return _isCraftSucceeded; }
    bool IsBreakingCard() const { return _isBreakingCard; }
    const KorvaneServer::GameData::CardData* CraftedCard() const { return _craftedCard; }
    const std::vector<int32_t>& SaveCost() const { return _saveCost; }
    int32_t SaveCardProduct() const { return _saveCardProduct; }
    // The chance bar of a rarity (none when the scene has no such child).
    SmoothValue* ChanceBar(int32_t rarity) const;

    // Set in the scene.
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _stateParentObject;
    korv::engine::Ref<korv::engine::GameObject> _chanceLabels;
    korv::engine::Ref<korv::engine::Text> _priceLabel;
    korv::engine::Ref<korv::engine::Slider> _failSlider;
    korv::engine::Ref<SmoothValue> _failSmoothValue;
    korv::engine::Ref<korv::engine::Text> _enhancerCountLabel;
    korv::engine::Ref<GameButtonUI> _enhancerButton;
    std::vector<korv::engine::Ref<GameButtonUI>> _craftLevelButtons;
    korv::engine::Ref<GameButtonUI> _craftButton;
    korv::engine::Ref<CardUI> _craftedCardPreview, _craftedCardForSnapshot, _unfinishedCardPreview,
        _unfinishedCardForSnapshot;
    korv::engine::Ref<korv::engine::GameObject> _craftCardAnimation, _craftSuccessAnimation, _craftFailAnimation;
    korv::engine::Ref<korv::engine::GameObject> _controlsBlocker;
    korv::engine::Ref<korv::engine::GameObject> _disassembleButton;
    korv::engine::Ref<korv::engine::Text> _saveButtonLabel;
    korv::engine::Ref<ShopScreenItem> _saveBrokenCardForCash;
    korv::engine::Ref<korv::engine::Slider> _saveForCashChance, _saveForRunesChance;
    korv::engine::Ref<korv::engine::GameObject> _saveForRunesBarEffect;
    korv::engine::Ref<::GameSpeed> _gameSpeed;
    korv::engine::Ref<korv::engine::AudioSource> _brokenCardSound;
    korv::engine::Ref<korv::engine::Text> _runesLabel;
    korv::engine::Ref<korv::engine::GameObject> _successPanel, _failPanel;
    korv::engine::Ref<BrokenCardMaker> _brokenCardMaker;
    korv::engine::Ref<korv::engine::Camera> _brokenCardCamera;
    korv::engine::Ref<korv::engine::GameObject> _shardsButton;

private:
    void UpdateFailChance();
    void CheckEnhanceButton();
    void StartCraftCardAnimation();
    void TryToSaveBrokenCard();
    void OnDisassembleConfirmed();
    void ShowCardOnWidgets();
    void ClearCraftedCard();
    int32_t SecondsOnScreen() const;

    KorvaneServer::GameData::AccountData* _account = nullptr;
    int32_t _craftLevel = -1;
    const KorvaneServer::GameData::CardData* _craftedCard = nullptr;
    bool _isEnhancedCraft = false;
    korv::Dictionary<int32_t, float> _craftChanceMult;
    korv::Dictionary<int32_t, korv::engine::Ref<SmoothValue>> _craftChancesSmoothValues;
    bool _isEnoughCash = false;
    bool _isCraftSucceeded = false;
    bool _isBreakingCard = false;
    bool _isWaitingForResponse = false;
    int32_t _saveCardProduct = 0;
    std::vector<int32_t> _saveCost = std::vector<int32_t>(5, 0);
    bool _saveCardPurchase = false;
    int64_t _openScreenTimeInMs = 0;
    CraftScreenState _state = CraftScreenState::Normal;
};

}  // namespace KorvaneCommon::UI
