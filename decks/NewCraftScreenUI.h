#pragma once
// The forge: the player spends parts (and, when switched on, runes) to have
// the server craft one random card. The screen shows the rarity chances with
// and without the rune row, charges the price at once, sends the craft, and
// plays the success or the broken-card presentation through the forge behind
// it. A broken Epic or Legendary card can be saved for real money, a crafted
// one doubled for real money, and the crafted card disassembled on the spot; a
// switch, kept in the device preferences, skips every animation.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Dictionary.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "lobby/SwitchableScreen.h"

namespace korv::engine {
class Animator;
class GameObject;
class Text;
class Toggle;
}  // namespace korv::engine


namespace KorvaneServer::GameData {
class AccountData;
class CardData;
}  // namespace KorvaneServer::GameData

namespace KorvaneServer::Operations {
class AbstractResponse;
}

namespace KorvaneCommon::UI {

class CardUI;
class GameButtonUI;
class SceneCraftEffectManager;

// One rune's toggle: on only while the account holds the runes one craft uses.
class UseRunesButton : public korv::engine::Behaviour, public korv::engine::IPointerClickHandler {
public:
    using Callback = std::function<void(int32_t runeId, bool isActive)>;
    static void RegisterType();

    void Init(int32_t price, Callback callback);
    void RefreshCounter();
    void OnClick();
    void Toggle(bool isActive);
    int32_t RuneID() const { return _runeId; }
    bool IsActive() const { return _isActive; }
    void OnPointerClick(korv::engine::PointerEventData&) override { OnClick(); }

    // Set in the scene.
    int32_t _runeId = 0;
    korv::engine::Ref<korv::engine::Text> _countLabel;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _checkObjects;

private:
    void ShowChecks(bool show);

    int32_t _price = 0;
    bool _isActive = false;
    Callback _callback;
};

class NewCraftScreenUI : public SwitchableScreen {
public:
    enum class CraftState { CRAFT = 0, PROCESS = 1, SUCCESS = 2, FAIL = 3 };

    static constexpr const char* CRAFT_ANIMATION_STATE = "Craft_Animation";
    static constexpr const char* DISASSEMBLE_ANIMATION_STATE = "Disassemble_Animation";
    static constexpr const char* BROKEN_ANIMATION_STATE = "Disassemble_Idle";
    static constexpr const char* CRAFTED_IDLE_STATE = "Crafted_Idle";
    // Declared for the scene's animators; the screen never plays it.
    static constexpr const char* REPAIR_ANIMATION_STATE = "Disassemble_Wait_Repair";
    static constexpr const char* SKIP_ANIMATION_KEY = "skip_craft_animation";
    static constexpr const char* SOURCE = "CraftScreen";

    static void RegisterType();

    void Prepare() override;
    void OnActivated() override;
    void OnBackClick() override;

    void CheckEnoughCash();
    void FillRarityChances();
    void RefreshPrices();
    korv::Dictionary<int32_t, int32_t> GetRunePrices(const korv::HashSet<int32_t>& runes) const;
    void SwitchState(CraftState state);
    void ShowBrokenCardState();
    void StartCraftCardAnimation();
    void EndCraftCardAnimation();
    void StartBrokeAnimation(bool isSuccessCard);
    void EndBrokeCardAnimation();
    void SetupDoubleCardBuyButton();

    // ---- buttons ----
    void OnCraftClick();
    void OnRuneButtonClick(int32_t runeId, bool isAdd);
    void OnSkipAnimationClick(bool value);
    void OnSaveBrokenCardForCashClick();
    void OnDoubleCardForCashClick();
    void OnBreakCardClick();
    void OnContinueClick();
    void OnBackgroundClick();
    void OnDisassembleCardClick();

    void OnCraftResponse(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& response);

    CraftState State() const { return _state; }
    const KorvaneServer::GameData::CardData* CraftedCard() const { return _craftedCard; }
    const korv::HashSet<int32_t>& ActiveRunes() const { return _activeRunes; }
    bool IsCraftSucceeded() const { return _isCraftSucceeded; }
    bool IsBreakingCard() const { return _isBreakingCard; }
    int32_t SaveCardProduct() const { return _saveCardProduct; }
    int32_t DoubleCardProduct() const { return _doubleCardProduct; }

    // Set in the scene.
    korv::engine::Ref<korv::engine::GameObject> _dimmer;
    korv::engine::Ref<korv::engine::GameObject> _cardContainer;
    korv::engine::Ref<CardUI> _card;
    korv::engine::Ref<CardUI> _failedCard;
    std::vector<korv::engine::Ref<UseRunesButton>> _runesButtons;
    korv::engine::Ref<korv::engine::Text> _partsLabel;
    korv::engine::Ref<korv::engine::GameObject> _craftObject;
    korv::engine::Ref<korv::engine::GameObject> _failObject;
    korv::engine::Ref<korv::engine::Animator> _craftAnimator;
    korv::engine::Ref<korv::engine::Animator> _disassembleAnimator;
    korv::engine::Ref<korv::engine::GameObject> _clickBlocker;
    korv::engine::Ref<korv::engine::GameObject> _shardsButton;
    korv::engine::Ref<korv::engine::GameObject> _craftStatePanel;
    korv::engine::Ref<korv::engine::Toggle> _skipAnimationToggle;
    korv::engine::Ref<GameButtonUI> _craftButton;
    korv::engine::Ref<korv::engine::GameObject> _successPanel;
    korv::engine::Ref<korv::engine::GameObject> _successLabel;
    korv::engine::Ref<korv::engine::GameObject> _doubleButton;
    korv::engine::Ref<korv::engine::Text> _doubleButtonText;
    korv::engine::Ref<korv::engine::Text> _doubleCardCounter;
    korv::engine::Ref<korv::engine::GameObject> _failPanel;
    korv::engine::Ref<korv::engine::GameObject> _failLabel;
    korv::engine::Ref<korv::engine::GameObject> _saveCardButton;
    korv::engine::Ref<korv::engine::Text> _saveCardLabel;
    korv::engine::Ref<korv::engine::GameObject> _disassembleButton;
    korv::engine::Ref<korv::engine::Text> _uncommonChance, _rareChance, _epicChance, _legendaryChance;
    korv::engine::Ref<korv::engine::Text> _uncommonChanceWithRune, _rareChanceWithRune, _epicChanceWithRune,
        _legendaryChanceWithRune;
    korv::engine::Ref<SceneCraftEffectManager> _sceneCraftEffectManager;

private:
    bool SkipAnimation() const;
    int32_t SecondsOnScreen() const;
    void ShowCardOn(CardUI* widget, bool activate) const;
    void OnDisassembleConfirmed();
    void OnDisassembleAnswer();

    KorvaneServer::GameData::AccountData* _account = nullptr;
    bool _isEnoughCash = false;
    const KorvaneServer::GameData::CardData* _craftedCard = nullptr;
    bool _isWaitingForResponse = false;
    bool _isBreakingCard = false;
    bool _isCraftSucceeded = false;
    int64_t _openScreenTimeInMs = 0;
    int32_t _saveCardProduct = 0;
    int32_t _doubleCardProduct = 0;
    korv::HashSet<int32_t> _activeRunes;
    CraftState _state = CraftState::CRAFT;
};

}  // namespace KorvaneCommon::UI
