/*
 * Runs a two-panel purchase dialog: a controller decides what each panel sells and lists, and a
 * view draws it. Init hides the view, connects its click event and builds one offer per panel;
 * SetData then works out the reward lists. A click on a buy button goes from the view's event to
 * AskBuyConfirmation, on to Purchase and then to the store callback, which hides the dialog.
 * Callbacks hold engine refs and look the object up again before using it, so a late one leaves a
 * dialog that is gone alone.
 */
#include "progression/BattlePassPurchaseDialogs.h"

#include <algorithm>
#include <utility>

#include "account/AccountData.h"
#include "account/BattlePassAccountData.h"
#include "account/CashAndCardsReward.h"
#include "account/GameUtilsAccount.h"
#include "account/SessionAccount.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/economy/BattlePassLevelsDB.h"
#include "data/economy/InappsDB.h"
#include "data/tables/GameParameters.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyUI.h"
#include "progression/RewardContainerUI.h"
#include "protocol/messages/responses/BattlePassData.h"
#include "shell/UtilitesScene.h"
#include "shop/BuyButttonUI.h"
#include "shop/CreditsUtil.h"
#include "shop/OfferData.h"
#include "ui/GameButtonUI.h"
#include "ui/MessageBox.h"
#include "ui/settings/SettingsDialogController.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::RewardType;

namespace {

using LevelRewards = std::optional<korv::Dictionary<int32_t, int32_t>>;

void AppendOrderedRewards(int32_t rewardId, const AccountData& account, std::vector<RewardData>& queue) {
    const auto ordered = GameUtilsAccount::GetOrderedReward(rewardId, account, nullptr, true);
    queue.insert(queue.end(), ordered.OrderedRewards.begin(), ordered.OrderedRewards.end());
}

// One track's rewards from min(target, its highest level) down to the bottom level;
// a track without levels lists nothing.
void AppendTrackRewards(const LevelRewards& track, int32_t target, int32_t bottom, const AccountData& account,
                        std::vector<RewardData>& queue) {
    if (!track || track->Count() == 0) return;
    int32_t highest = 0;
    for (const auto& [level, rewardId] : *track) highest = std::max(highest, level);
    // With target 14, highest 12 and bottom 5 this visits 12 down to 5, so the highest level is
    // listed first. A target below the bottom lists nothing.
    for (int32_t level = std::min(target, highest); level >= bottom; --level) {
        int32_t rewardId = 0;
        // Levels may have gaps; one without an entry adds no row.
        if (track->TryGetValue(level, rewardId)) AppendOrderedRewards(rewardId, account, queue);
    }
}

void SetBattlePassDialogText(const engine::Ref<engine::Text>& text, const std::string& key) {
    if (engine::Text* t = text.get()) t->SetText(LocalizationUtils::LocalizeText(key));
}

}  // namespace

// ---- the controller ----

AbstractBattlePassPurchaseDialogController::AbstractBattlePassPurchaseDialogController() = default;
AbstractBattlePassPurchaseDialogController::~AbstractBattlePassPurchaseDialogController() = default;

// Without a view this stops after reading the account, so no listener is added and no offer is
// built. The account and its battle-pass record may still be missing here; SetData fills them in.
void AbstractBattlePassPurchaseDialogController::Init() {
    AbstractUIController::Init();
    _account = SessionAccount::Get();
    _accountBattlePass = _account ? _account->battlePass.get() : nullptr;
    AbstractBattlePassPurchaseDialogView* view = _view.get();
    if (!view) return;
    view->ToggleVisibility(false, false);
    view->LocalizeTexts(SettingsDialogController::GetCurrentLanguage());
    // The flag keeps these listeners to one each: a second purchase listener would ask for
    // confirmation twice on a single click.
    if (!_subscribed) {
        const engine::Ref<AbstractBattlePassPurchaseDialogView> viewRef(view);
        _languageListener = SettingsDialogController::OnLanguageChanged().Add([viewRef](const std::string& language) {
            if (AbstractBattlePassPurchaseDialogView* v = viewRef.get()) v->LocalizeTexts(language);
        });
        const engine::Ref<AbstractBattlePassPurchaseDialogController> self(this);
        _purchaseListener = view->OnPurchaseClick.Add([self](std::shared_ptr<OfferData> offer) {
            if (AbstractBattlePassPurchaseDialogController* s = self.get()) s->AskBuyConfirmation(offer);
        });
        _subscribed = true;
    }
    // Comes after the purchase listener is added, so a click on a button set up here already has a
    // receiver.
    SetupBuyButtons();
}

void AbstractBattlePassPurchaseDialogController::SetupBuyButtons() {
    AbstractBattlePassPurchaseDialogView* view = _view.get();
    for (const bool right : {false, true}) {
        auto offer = std::make_shared<OfferData>();
        offer->PriceType = KorvaneServer::GameData::PriceType::INAPP;
        offer->ProductID = right ? RightPanelInAppId() : LeftPanelInAppId();
        const auto* row = KorvaneServer::GameData::InappsDB::TryGet(offer->ProductID);
        // -1 marks a product without a row in the table. Its button is still set up, but Purchase
        // turns down an id of 0 or less, so such an offer doesn't reach the store.
        offer->RewardId = row ? row->rewardId : -1;
        if (view) view->SetupBuyButton(right, offer);
    }
}

// Keeps the addresses of both arguments, not copies, so they must stay alive for as long as the
// controller may read them. Calling this again rebuilds the panels for new data; OnDataSet runs
// after the rebuild.
void AbstractBattlePassPurchaseDialogController::SetData(BattlePassAccountData& accountBattlePass,
                                                         const KorvaneCommon::BattlePassData& battlePassData) {
    _accountBattlePass = &accountBattlePass;
    BattlePassData = &battlePassData;
    if (!_account) _account = SessionAccount::Get();
    SetupRewardPanels();
    OnDataSet();
}

// Builds a panel's list in two parts: the product's own rewards, then the track rewards the
// purchase would open. Level items are summed instead of listed, since they appear as the rewards
// of those levels. Without an account or a battle-pass record the list is empty.
std::vector<RewardData> AbstractBattlePassPurchaseDialogController::PanelRewards(bool isRightPanel) const {
    std::vector<RewardData> queue;
    if (!_account || !_accountBattlePass) return queue;
    int32_t levels = 0;
    bool premium = _accountBattlePass->IsPremium();
    if (const auto* row =
            KorvaneServer::GameData::InappsDB::TryGet(isRightPanel ? RightPanelInAppId() : LeftPanelInAppId())) {
        for (const RewardData& item : GameUtilsAccount::GetOrderedReward(row->rewardId, *_account, nullptr, true).OrderedRewards) {
            if (item.RewardType == RewardType::BattlePassLevels) {
                levels += item.Amount;
                continue;
            }
            queue.push_back(item);
            // A product that contains the pass counts as having premium here, so the track rewards
            // can be listed before the account owns it.
            if (item.RewardType == RewardType::BattlePassPremium) premium = true;
        }
    }
    premium = premium && (isRightPanel ? ShowRightPanelPremiumRewards() : ShowLeftPanelPremiumRewards());
    // A panel without extras ends with the product's own rows, whatever its other switches say.
    // The same happens while there is no season data.
    if (!(isRightPanel ? ShowRightPanelExtraRewards() : ShowLeftPanelExtraRewards()) || !BattlePassData) return queue;
    const int32_t inProgress =
        KorvaneServer::GameData::BattlePassLevelsDB::Instance().GetBattlePassLevel(_accountBattlePass->currentBattlePassPoints);
    // The level in progress is the first one the purchase completes, hence the minus 1. At level 5
    // with 10 levels bought the target is 14, and 5 to 14 makes ten levels. With 0 levels the
    // target is 4, below the level in progress.
    const int32_t target = levels + inProgress - 1;
    // For an owner of premium the range starts at the level in progress. If the pass comes with
    // this product it starts at 1, so the premium rewards of earlier levels are listed too: at
    // level 5 with 10 levels, from 14 down to 1.
    if (premium)
        AppendTrackRewards(BattlePassData->premiumRewardsByLevel, target,
                           _accountBattlePass->IsPremium() ? inProgress : 1, *_account, queue);
    if (isRightPanel ? ShowRightPanelCommonRewards() : ShowLeftPanelCommonRewards())
        AppendTrackRewards(BattlePassData->commonRewardsByLevel, target, inProgress, *_account, queue);
    return queue;
}

void AbstractBattlePassPurchaseDialogController::SetupRewardPanels() {
    AbstractBattlePassPurchaseDialogView* view = _view.get();
    if (!view) return;
    // Old cells go first; otherwise each SetData would add its rows after those of the call
    // before.
    view->ClearRewards();
    for (const bool right : {false, true}) {
        const std::vector<RewardData> queue = PanelRewards(right);
        // The count picks the layout, so boosts, which aren't drawn, must be left out of it. One
        // item and one boost count as 1 and use the single cell; two items go to the scroll list.
        const auto shown = std::count_if(queue.begin(), queue.end(), [](const RewardData& item) {
            return item.RewardType != RewardType::BattlePassTempBoost;
        });
        for (const RewardData& item : queue)
            if (item.RewardType != RewardType::BattlePassTempBoost)
                view->AddReward(item.Value, item.Amount, item.RewardType, right, shown == 1);
    }
}

void AbstractBattlePassPurchaseDialogController::ShowPanel() {
    if (AbstractBattlePassPurchaseDialogView* view = _view.get()) view->ToggleVisibility(true, true);
}

void AbstractBattlePassPurchaseDialogController::CleanUp() {
    AbstractBattlePassPurchaseDialogView* view = _view.get();
    // Clearing the flag lets a later Init subscribe again and keeps a second CleanUp from removing
    // the same listener ids twice.
    if (_subscribed) {
        SettingsDialogController::OnLanguageChanged().Remove(_languageListener);
        if (view) view->OnPurchaseClick.Remove(_purchaseListener);
        _subscribed = false;
    }
    if (view) view->CleanUp();
}

void AbstractBattlePassPurchaseDialogController::AskBuyConfirmation(const std::shared_ptr<OfferData>& offer) {
    if (!offer) return;
    const std::string price = CreditsUtil::GetPriceString(KorvaneServer::GameData::PriceType::INAPP, offer->ProductID);
    // The message box may outlast the dialog. The shared pointer keeps the offer alive, and if the
    // controller is gone by the time of the answer, no purchase starts.
    const engine::Ref<AbstractBattlePassPurchaseDialogController> self(this);
    MessageBox::ShowMessage(false, LocalizationUtils::LocalizeText(PurchaseConfirmText(), {price}), "", nullptr, price,
                            MakeAction([self, offer] {
                                if (AbstractBattlePassPurchaseDialogController* s = self.get()) s->Purchase(offer);
                            }),
                            LocalizationUtils::LocalizeText("button_cancel"), MakeAction([] {}));
}

// Expects a non-null offer, which AskBuyConfirmation has checked. Returns silently if the offer
// has no positive reward id or there is no account.
void AbstractBattlePassPurchaseDialogController::Purchase(const std::shared_ptr<OfferData>& offer) {
    if (offer->RewardId <= 0 || !_account) return;
    // Worked out before the store call and copied into the callback, so the lobby gets the reward
    // as it stood when the purchase began.
    const GameUtilsAccount::CashAndCardsReward reward = GameUtilsAccount::GetReward(offer->RewardId, *_account, false);
    const int32_t product = offer->ProductID;
    Log::Warning("Battle pass premium Purchase Id: " + std::to_string(product));
    // Written and saved before the store is called, so the product id is already stored if the app
    // closes during the purchase.
    korv::Preferences::Current().SetInt(PENDING_PURCHASE_KEY, product);
    korv::Preferences::Current().Save();
    const engine::Ref<AbstractBattlePassPurchaseDialogController> self(this);
    CreditsUtil::PurchaseCredits(product, [self, product, reward](auto) {
        // The lobby is told before the controller is looked up, so it hears of the purchase even
        // if the dialog is gone; only the steps below are then skipped.
        if (korv::client::LobbyUI* lobby = korv::client::LobbyUI::Instance())
            lobby->OnSpecialOfferBought(product, reward, 0, false, "");
        AbstractBattlePassPurchaseDialogController* s = self.get();
        if (!s) return;
        if (AbstractBattlePassPurchaseDialogView* view = s->_view.get()) view->ToggleVisibility(false, true);
        if (GameButtonUI* button = s->_buyBattlePassButton.get()) button->gameObject()->SetActive(false);
        if (GameButtonUI* button = s->_buyLevelsPassButton.get()) button->gameObject()->SetActive(true);
    });
}

// ---- the view ----

AbstractBattlePassPurchaseDialogView::AbstractBattlePassPurchaseDialogView() = default;
AbstractBattlePassPurchaseDialogView::~AbstractBattlePassPurchaseDialogView() = default;

void AbstractBattlePassPurchaseDialogView::Init(AbstractBattlePassPurchaseDialogController* controller) {
    AbstractUIView::Init(controller);
    const engine::Ref<AbstractBattlePassPurchaseDialogView> self(this);
    // Entries without an object or an inner button are skipped, so one empty slot doesn't keep the
    // other close buttons from working.
    for (const engine::Ref<GameButtonUI>& close : _closeButtons)
        if (GameButtonUI* button = close.get(); button && button->Button())
            button->Button()->onClick.AddListener([self] {
                if (AbstractBattlePassPurchaseDialogView* s = self.get()) s->ToggleVisibility(false, true);
            });
}

// The language argument is unnamed because the lookup takes only the key. An override has to call
// this one, or the four panel labels keep their old language.
void AbstractBattlePassPurchaseDialogView::LocalizeTexts(const std::string&) {
    SetBattlePassDialogText(_leftSubheader, LeftPanelSubheader());
    SetBattlePassDialogText(_leftDescription, LeftPanelDescription());
    SetBattlePassDialogText(_rightSubheader, RightPanelSubheader());
    SetBattlePassDialogText(_rightDescription, RightPanelDescription());
}

void AbstractBattlePassPurchaseDialogView::ToggleVisibility(bool isActive, bool isAnimated) {
    engine::CanvasGroup* group = _canvasGroup.get();
    // Stops a fade still running on the group, so that a fade-out and a new fade-in don't both
    // drive its alpha when the dialog is reopened quickly.
    if (group) engine::Tweens::Kill(group);
    // Without a canvas group there is nothing to fade, so an animated call lands here too. Only
    // the active flag changes; the alpha keeps its value.
    if (!group || !isAnimated) {
        gameObject()->SetActive(isActive);
        return;
    }
    if (isActive) {
        // Showing activates first, since a fade can't be seen on an inactive object. Hiding goes
        // the other way round and deactivates only when the fade completes.
        gameObject()->SetActive(true);
        engine::Tweens::FadeTo(group, 1, DEFAULT_ANIMATION_DURATION);
        return;
    }
    const engine::Ref<AbstractBattlePassPurchaseDialogView> self(this);
    engine::Tweens::FadeTo(group, 0, DEFAULT_ANIMATION_DURATION).OnComplete([self] {
        if (AbstractBattlePassPurchaseDialogView* s = self.get()) s->gameObject()->SetActive(false);
    });
}

void AbstractBattlePassPurchaseDialogView::SetupBuyButton(bool isRightPanel, const std::shared_ptr<OfferData>& offer) {
    BuyButttonUI* button = (isRightPanel ? _rightBuyButton : _leftBuyButton).get();
    if (!button) return;
    button->Setup(offer, "");
    if (!button->Button()) return;
    const engine::Ref<AbstractBattlePassPurchaseDialogView> self(this);
    // Both panels raise the same event, and the offer passed along is what tells them apart. The
    // listener shares ownership of the offer until CleanUp removes it.
    button->Button()->onClick.AddListener([self, offer] {
        if (AbstractBattlePassPurchaseDialogView* s = self.get()) s->OnPurchaseClick.Invoke(offer);
    });
}

// Fills either the panel's fixed single cell or a new cell made from the prefab, as the caller
// says. If the cell or prefab it needs is missing, the reward isn't shown.
void AbstractBattlePassPurchaseDialogView::AddReward(int32_t value, int32_t amount, RewardType type, bool isRightPanel,
                                                     bool isSingleReward) {
    RewardContainerUI* cell = nullptr;
    if (isSingleReward) {
        cell = (isRightPanel ? _rightSingleRewardContiner : _leftSingleRewardContiner).get();
        if (!cell) return;
        cell->gameObject()->SetActive(true);
    } else {
        const RewardContainerUI* prefab = _rewardContainerPrefab.get();
        if (!prefab) return;
        cell = engine::World::Current().Instantiate(prefab);
        engine::ScrollRect* scroll = (isRightPanel ? _rightRewardsScroll : _leftRewardsScroll).get();
        engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
        // If the panel has no scroll content, the cell goes directly under the view, so it still
        // belongs to the dialog.
        UtilitesScene::ParentTo(cell->gameObject(), content ? content->transform() : transform());
        // Only cells made here are recorded, because ClearRewards destroys what this list holds
        // and the fixed cells must survive.
        _rewards.emplace_back(cell);
    }
    cell->SetupByReward(value, amount, type);
    if (engine::Button* button = cell->Button()) {
        // A fixed cell is reused by every rebuild; with its old listener left on, one click would
        // open the details several times.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([ref = engine::Ref<RewardContainerUI>(cell)] {
            if (RewardContainerUI* c = ref.get()) c->ShowDetails();
        });
    }
}

// Cells made from the prefab are destroyed, while the two fixed cells are only switched off, ready
// for AddReward to switch on again.
void AbstractBattlePassPurchaseDialogView::ClearRewards() {
    for (const engine::Ref<RewardContainerUI>& reward : _rewards)
        if (RewardContainerUI* cell = reward.get()) {
            if (engine::Button* button = cell->Button()) button->onClick.RemoveAllListeners();
            engine::World::Current().Destroy(cell->gameObject());
        }
    _rewards.clear();
    for (RewardContainerUI* single : {_leftSingleRewardContiner.get(), _rightSingleRewardContiner.get()})
        if (single) single->gameObject()->SetActive(false);
}

// The buy buttons lose all their click listeners here, not just those added by SetupBuyButton.
void AbstractBattlePassPurchaseDialogView::CleanUp() {
    ClearRewards();
    for (BuyButttonUI* button : {_leftBuyButton.get(), _rightBuyButton.get()})
        if (button && button->Button()) button->Button()->onClick.RemoveAllListeners();
}

// ---- the two dialogs ----

namespace {

// Serves both views, since the fields are declared in their bases. &View::member has the type of a
// pointer into the class that declares the member, so each cast turns it into a pointer to a
// member of View, the type being registered. The strings repeat the member names exactly, odd
// spellings included.
template <class View>
void RegisterBattlePassDialogView(const char* name) {
    engine::ComponentTypes::Register<View>(name)
        .Field("_rewardContainerPrefab", static_cast<decltype(View::_rewardContainerPrefab) View::*>(&View::_rewardContainerPrefab))
        .Field("_canvasGroup", static_cast<decltype(View::_canvasGroup) View::*>(&View::_canvasGroup))
        .Field("_header", static_cast<decltype(View::_header) View::*>(&View::_header))
        .Field("_closeButtons", static_cast<decltype(View::_closeButtons) View::*>(&View::_closeButtons))
        .Field("_leftSubheader", static_cast<decltype(View::_leftSubheader) View::*>(&View::_leftSubheader))
        .Field("_leftDescription", static_cast<decltype(View::_leftDescription) View::*>(&View::_leftDescription))
        .Field("_rightSubheader", static_cast<decltype(View::_rightSubheader) View::*>(&View::_rightSubheader))
        .Field("_rightDescription", static_cast<decltype(View::_rightDescription) View::*>(&View::_rightDescription))
        .Field("_leftRewardsScroll", static_cast<decltype(View::_leftRewardsScroll) View::*>(&View::_leftRewardsScroll))
        .Field("_rightRewardsScroll", static_cast<decltype(View::_rightRewardsScroll) View::*>(&View::_rightRewardsScroll))
        .Field("_leftBuyButton", static_cast<decltype(View::_leftBuyButton) View::*>(&View::_leftBuyButton))
        .Field("_rightBuyButton", static_cast<decltype(View::_rightBuyButton) View::*>(&View::_rightBuyButton))
        .Field("_leftSingleRewardContiner", static_cast<decltype(View::_leftSingleRewardContiner) View::*>(&View::_leftSingleRewardContiner))
        .Field("_rightSingleRewardContiner", static_cast<decltype(View::_rightSingleRewardContiner) View::*>(&View::_rightSingleRewardContiner));
}

// _view is registered under the abstract view type, so either view fits the slot. A controller
// that needs its own kind of view has to test for it, as the premium one does in OnDataSet.
template <class Controller>
void RegisterBattlePassDialogController(const char* name) {
    engine::ComponentTypes::Register<Controller>(name)
        .Field("_view", static_cast<engine::Ref<AbstractBattlePassPurchaseDialogView> Controller::*>(&Controller::_view))
        .Field("_buyLevelsPassButton", static_cast<decltype(Controller::_buyLevelsPassButton) Controller::*>(&Controller::_buyLevelsPassButton))
        .Field("_buyBattlePassButton", static_cast<decltype(Controller::_buyBattlePassButton) Controller::*>(&Controller::_buyBattlePassButton));
}

}  // namespace

void BattlePassPremiumPurchaseDialogView::RegisterType() {
    RegisterBattlePassDialogView<BattlePassPremiumPurchaseDialogView>("BattlePassPremiumPurchaseDialogView");
}

void BattlePassLevelsPurchaseDialogView::RegisterType() {
    RegisterBattlePassDialogView<BattlePassLevelsPurchaseDialogView>("BattlePassLevelsPurchaseDialogView");
}

void BattlePassPremiumPurchaseDialogController::RegisterType() {
    RegisterBattlePassDialogController<BattlePassPremiumPurchaseDialogController>(
        "BattlePassPremiumPurchaseDialogController");
}

void BattlePassLevelsPurchaseDialogController::RegisterType() {
    RegisterBattlePassDialogController<BattlePassLevelsPurchaseDialogController>(
        "BattlePassLevelsPurchaseDialogController");
}

// The header takes the season number as a parameter, so the base can't handle it with the plain
// labels and it is rebuilt here on a language change.
void BattlePassPremiumPurchaseDialogView::LocalizeTexts(const std::string& language) {
    AbstractBattlePassPurchaseDialogView::LocalizeTexts(language);
    RefreshHeader();
}

void BattlePassPremiumPurchaseDialogView::UpdateBpassData(int32_t seasonNumber) {
    _seasonNumber = seasonNumber;
    RefreshHeader();
}

// Called on a language change and on new season data. Until the first SetData the number is still
// 0, and the header is built with that.
void BattlePassPremiumPurchaseDialogView::RefreshHeader() {
    if (engine::Text* header = _header.get())
        header->SetText(LocalizationUtils::LocalizeText("battle_pass_premium_purchase_header", {_seasonNumber}));
}

// Init builds the offer from this id and PanelRewards looks up the list with it, so it has to stay
// the same for a panel to list what its button sells.
int32_t BattlePassPremiumPurchaseDialogController::LeftPanelInAppId() const {
    return GameParameters::premiumBattlePassPurchaseInappId;
}
int32_t BattlePassPremiumPurchaseDialogController::RightPanelInAppId() const {
    return GameParameters::premiumBattlePassWithLevelsPurchaseInappId;
}

// Runs after the reward panels are rebuilt. A view of another kind makes the cast null, and the
// header is then left alone.
void BattlePassPremiumPurchaseDialogController::OnDataSet() {
    auto* view = dynamic_cast<BattlePassPremiumPurchaseDialogView*>(_view.get());
    if (view && BattlePassData) view->UpdateBpassData(BattlePassData->seasonNumber);
}

// The number of levels sold isn't set here; PanelRewards adds it up from the level items in the
// product's reward.
int32_t BattlePassLevelsPurchaseDialogController::LeftPanelInAppId() const {
    return GameParameters::oneBattlePassLevelPurchaseInappId;
}
int32_t BattlePassLevelsPurchaseDialogController::RightPanelInAppId() const {
    return GameParameters::fewBattlePassLevelsPurchaseInappId;
}

}  // namespace KorvaneCommon::UI
