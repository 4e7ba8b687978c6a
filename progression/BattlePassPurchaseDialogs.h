/*
 * Splits each dialog into an abstract controller, which holds the purchase and reward logic, and
 * an abstract view, which holds the widgets. The concrete classes supply little more than product
 * ids, on/off switches and localization keys through virtual methods. A controller is meant to be
 * used in the order Init, SetData, ShowPanel and at the end CleanUp. The view doesn't call the
 * purchase code itself: it raises OnPurchaseClick with the offer, and the controller listens.
 */
#pragma once
// The battle-pass screen's two purchase dialogs: premium (premium alone,
// premium with levels) and levels (one level, several). Each has two panels
// of one real-money product; a panel lists the product's own rewards and, where
// the dialog says so, the track rewards the purchase would open, and its buy
// button asks for confirmation with the store's price before the purchase.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/RewardData.h"
#include "core/Event.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "ui/UIBases.h"

class BuyButttonUI;
class OfferData;

namespace korv::engine {
class CanvasGroup;
class ScrollRect;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon {
class BattlePassAccountData;
class BattlePassData;
}  // namespace KorvaneCommon

namespace KorvaneServer::GameData {
class AccountData;
}

namespace KorvaneCommon::UI {

class AbstractBattlePassPurchaseDialogView;
class GameButtonUI;
class RewardContainerUI;

// Base of both dialogs. A subclass answers the questions below for each panel, and the shared code
// turns the answers into offers and reward lists.
class AbstractBattlePassPurchaseDialogController
    : public AbstractUIController<AbstractBattlePassPurchaseDialogController, AbstractBattlePassPurchaseDialogView> {
public:
    // Both dialogs store the id of the product being bought under this one key, so a new purchase
    // replaces the earlier value.
    static inline const std::string PENDING_PURCHASE_KEY = "pending_bpass_premium_purchase";
    // Not owned; null until SetData. The member hides the type of the same name inside the class,
    // which is why the type is written with its namespace here.
    const KorvaneCommon::BattlePassData* BattlePassData = nullptr;
    // Buttons that Purchase switches when the store calls back: the levels button on, the pass
    // button off.
    korv::engine::Ref<GameButtonUI> _buyLevelsPassButton;
    korv::engine::Ref<GameButtonUI> _buyBattlePassButton;

    AbstractBattlePassPurchaseDialogController();
    ~AbstractBattlePassPurchaseDialogController() override;

    void Init() override;
    virtual int32_t LeftPanelInAppId() const = 0;
    // Main switch for a panel's track rewards. If it is false, the premium and common switches of
    // that panel have no effect.
    virtual bool ShowLeftPanelExtraRewards() const = 0;
    virtual int32_t RightPanelInAppId() const = 0;
    virtual bool ShowRightPanelExtraRewards() const = 0;
    // Allows the premium track but doesn't grant it: the account must have premium, or the product
    // must contain it.
    virtual bool ShowLeftPanelPremiumRewards() const = 0;
    virtual bool ShowLeftPanelCommonRewards() const = 0;
    virtual bool ShowRightPanelPremiumRewards() const = 0;
    virtual bool ShowRightPanelCommonRewards() const = 0;
    // A localization key, not finished text; the price is filled in as its parameter.
    virtual std::string PurchaseConfirmText() const = 0;
    // Hook for work that needs the new season data. SetData calls it last, with both data pointers
    // set.
    virtual void OnDataSet() {}

    void SetData(BattlePassAccountData& accountBattlePass, const KorvaneCommon::BattlePassData& battlePassData);
    void ShowPanel();
    void CleanUp();
    void AskBuyConfirmation(const std::shared_ptr<OfferData>& offer);
    // The rows a panel lists, in order (battle-pass boosts included).
    std::vector<RewardData> PanelRewards(bool isRightPanel) const;

private:
    void SetupBuyButtons();
    void SetupRewardPanels();
    void Purchase(const std::shared_ptr<OfferData>& offer);

    // Neither pointer is owned. Init may leave them null, and PanelRewards then returns an empty
    // list.
    BattlePassAccountData* _accountBattlePass = nullptr;
    KorvaneServer::GameData::AccountData* _account = nullptr;
    korv::ListenerId _languageListener, _purchaseListener;
    bool _subscribed = false;
};

// Draws what the controller hands over and decides nothing about prices or rewards. Widgets are
// mostly checked for null before use, so a layout may leave some out.
class AbstractBattlePassPurchaseDialogView : public AbstractUIView<AbstractBattlePassPurchaseDialogController> {
public:
    static constexpr float DEFAULT_ANIMATION_DURATION = 0.5f;
    korv::engine::TemplateRef<RewardContainerUI> _rewardContainerPrefab;
    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;
    korv::engine::Ref<korv::engine::Text> _header;
    std::vector<korv::engine::Ref<GameButtonUI>> _closeButtons;
    korv::engine::Ref<korv::engine::Text> _leftSubheader, _leftDescription, _rightSubheader, _rightDescription;
    korv::engine::Ref<korv::engine::ScrollRect> _leftRewardsScroll, _rightRewardsScroll;
    korv::engine::Ref<BuyButttonUI> _leftBuyButton, _rightBuyButton;
    // Fixed cells, one per panel, used when a panel has exactly one reward to show. They are
    // switched on and off, never destroyed.
    korv::engine::Ref<RewardContainerUI> _leftSingleRewardContiner, _rightSingleRewardContiner;
    korv::Event<std::shared_ptr<OfferData>> OnPurchaseClick;

    AbstractBattlePassPurchaseDialogView();
    ~AbstractBattlePassPurchaseDialogView() override;

    void Init(AbstractBattlePassPurchaseDialogController* controller) override;
    virtual std::string LeftPanelSubheader() const = 0;
    virtual std::string LeftPanelDescription() const = 0;
    virtual std::string RightPanelSubheader() const = 0;
    virtual std::string RightPanelDescription() const = 0;
    virtual void LocalizeTexts(const std::string& language);

    void ToggleVisibility(bool isActive, bool isAnimated);
    void SetupBuyButton(bool isRightPanel, const std::shared_ptr<OfferData>& offer);
    // isSingleReward must be true only if this is the panel's sole reward, since every such call
    // fills the same fixed cell.
    void AddReward(int32_t value, int32_t amount, KorvaneServer::GameData::RewardType type, bool isRightPanel,
                   bool isSingleReward);
    void ClearRewards();
    void CleanUp();
    const std::vector<korv::engine::Ref<RewardContainerUI>>& Rewards() const { return _rewards; }

private:
    // Cells made from the prefab since the last ClearRewards; the fixed single cells aren't among
    // them.
    std::vector<korv::engine::Ref<RewardContainerUI>> _rewards;
};

class BattlePassPremiumPurchaseDialogView : public AbstractBattlePassPurchaseDialogView {
public:
    static void RegisterType();
    std::string LeftPanelSubheader() const override { return "battle_pass_premium_purchase_subheader"; }
    std::string LeftPanelDescription() const override { return "battle_pass_premium_purchase_description"; }
    std::string RightPanelSubheader() const override { return "battle_pass_premium_levels_purchase_subheader"; }
    std::string RightPanelDescription() const override { return "battle_pass_premium_levels_purchase_description"; }
    void LocalizeTexts(const std::string& language) override;
    // Keeps the season's number and shows it in the header.
    void UpdateBpassData(int32_t seasonNumber);

private:
    void RefreshHeader();
    // Kept so that a language change can rebuild the header without asking for the season again.
    int32_t _seasonNumber = 0;
};

class BattlePassLevelsPurchaseDialogView : public AbstractBattlePassPurchaseDialogView {
public:
    static void RegisterType();
    std::string LeftPanelSubheader() const override { return "battle_pass_one_level_purchase_subheader"; }
    std::string LeftPanelDescription() const override { return "battle_pass_one_level_purchase_description"; }
    std::string RightPanelSubheader() const override { return "battle_pass_few_levels_purchase_subheader"; }
    std::string RightPanelDescription() const override { return "battle_pass_few_levels_purchase_description"; }
};

class BattlePassPremiumPurchaseDialogController : public AbstractBattlePassPurchaseDialogController {
public:
    static void RegisterType();
    int32_t LeftPanelInAppId() const override;
    // The left panel lists just its product's own rewards, so the two track switches for it below
    // don't matter.
    bool ShowLeftPanelExtraRewards() const override { return false; }
    int32_t RightPanelInAppId() const override;
    bool ShowRightPanelExtraRewards() const override { return true; }
    bool ShowLeftPanelPremiumRewards() const override { return false; }
    bool ShowLeftPanelCommonRewards() const override { return false; }
    // The right product can list premium rewards even for an account without the pass, as long as
    // the product itself contains it.
    bool ShowRightPanelPremiumRewards() const override { return true; }
    bool ShowRightPanelCommonRewards() const override { return false; }
    std::string PurchaseConfirmText() const override { return "battle_pass_premium_purchase_confirm_text"; }
    void OnDataSet() override;
};

class BattlePassLevelsPurchaseDialogController : public AbstractBattlePassPurchaseDialogController {
public:
    static void RegisterType();
    int32_t LeftPanelInAppId() const override;
    // Both panels list premium track rewards for the levels sold; an account without premium sees
    // none of them unless the product includes the pass.
    bool ShowLeftPanelExtraRewards() const override { return true; }
    int32_t RightPanelInAppId() const override;
    bool ShowRightPanelExtraRewards() const override { return true; }
    bool ShowLeftPanelPremiumRewards() const override { return true; }
    bool ShowLeftPanelCommonRewards() const override { return false; }
    bool ShowRightPanelPremiumRewards() const override { return true; }
    bool ShowRightPanelCommonRewards() const override { return false; }
    std::string PurchaseConfirmText() const override { return "battle_pass_levels_purchase_confirm_text"; }
};

}  // namespace KorvaneCommon::UI
