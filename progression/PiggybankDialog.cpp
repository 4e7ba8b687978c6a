/*
 * Shows one piggybank in a dialog and carries its purchase from the click to the granted reward.
 * PiggybankDialog::Activate stores a copy and hands it to PiggybankPanel, which keeps the id and
 * rebuilds its view from the account through Piggy(), so a changed or departed piggybank is
 * noticed between asynchronous replies. A buy click leads to OnFillingResponse, then
 * OnBuyConfirmed, then by price type to a purchase, a currency request or a video offer. The
 * callbacks hold a Ref and test it before using the panel, which may be gone by then. Dialog and
 * panel must be active before the setup, since some steps skip an inactive panel.
 */
#include "progression/PiggybankDialog.h"

#include <algorithm>
#include <climits>

#include "account/AccountUtils.h"
#include "account/GameUtilsAccount.h"
#include "account/UtilitesAccount.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "data/economy/PriceType.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyUI.h"
#include "progression/PiggybankManager.h"
#include "progression/PiggybankProgressBar.h"
#include "progression/RewardsScreenUI.h"
#include "protocol/messages/responses/BuyRewardForCashResponse.h"
#include "protocol/messages/responses/UpdatePiggybankFillingResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/ads/AdsHelper.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/UtilitesScene.h"
#include "shell/WebImageLoader.h"
#include "shop/BuyButttonUI.h"
#include "shop/CreditsUtil.h"
#include "shop/OfferData.h"
#include "ui/MessageBox.h"
#include "ui/ProgressDialogUI.h"
#include "ui/UITimer.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void PiggyRewardContainerUI::RegisterType() {
    engine::ComponentTypes::Register<PiggyRewardContainerUI>("PiggyRewardContainerUI")
        .Base<RewardContainerUI>()
        .Field("_dimmer", &PiggyRewardContainerUI::_dimmer)
        .Field("_cardCanvasGroup", &PiggyRewardContainerUI::_cardCanvasGroup)
        .Field("_textCanvasGroup", &PiggyRewardContainerUI::_textCanvasGroup)
        .Field("_transparency", &PiggyRewardContainerUI::_transparency);
}

void PiggyRewardContainerUI::MakeImageTransparent(bool isTransparent) {
    _isTransparent = isTransparent;
    const float alpha = isTransparent ? _transparency : 1.0f;
    if (engine::CanvasGroup* group = _cardCanvasGroup.get()) group->alpha = alpha;
    if (engine::CanvasGroup* group = _textCanvasGroup.get()) group->alpha = alpha;
}

void PiggyRewardContainerUI::ToggleCardDimmer(bool isShown) {
    if (engine::GameObject* dimmer = _dimmer.get()) UIUtils::SetActive(dimmer, isShown);
}

void PiggybankItemContainer::RegisterType() {
    engine::ComponentTypes::Register<PiggybankItemContainer>("PiggybankItemContainer");
}

void PiggybankItemContainer::UpdateData(const KorvaneServer::GameData::PiggybankItemData* item) {
    if (!item) Log::Error(gameObject()->name() + ": no piggybank item data to update");
}

}  // namespace KorvaneCommon::UI

namespace korv::client {

namespace engine = korv::engine;
using KorvaneCommon::RewardData;
using KorvaneCommon::UI::PiggyRewardContainerUI;
using KorvaneCommon::UI::PiggybankProgressBar;
using KorvaneCommon::UI::UITimer;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::PriceType;
using KorvaneServer::GameData::RewardType;
using AbstractResponse = KorvaneServer::Operations::AbstractResponse;

namespace {

// The difference is clamped in 64 bits before it is narrowed, so a far-off end time stays at the
// int32_t limit instead of wrapping. An end already passed gives a negative count: 1000 against
// 1060 gives -60.
int32_t SecondsTill(int64_t endTime, int64_t now) {
    return static_cast<int32_t>(std::clamp<int64_t>(endTime - now, INT32_MIN, INT32_MAX));
}

std::vector<RewardData> OrderedItems(int32_t rewardId, const AccountData& account) {
    return GameUtilsAccount::GetOrderedReward(rewardId, account, nullptr, true).OrderedRewards;
}

// Whether the current reward holds the item: the same kind and value for the kinds that
// name a thing, any of the same kind for the amounts; never for a kind past the last known.
bool PartOfCurrent(const RewardData& item, const std::vector<RewardData>& current, const std::string& owner) {
    const int32_t type = static_cast<int32_t>(item.RewardType);
    // Named kinds are compared by Value too, amounts by kind alone: a type 2 item is matched by a
    // type 2 entry of any value, a type 6 item just by one with the same Value. A new RewardType
    // has to be added to one of these two tests, or it is logged and counts as not held.
    const bool named = type == 0 || type == 1 || (type >= 6 && type <= 10) || (type >= 14 && type <= 16);
    const bool amount = (type >= 2 && type <= 5) || (type >= 11 && type <= 13);
    if (!named && !amount) {
        Log::Error(owner + ": Unknown reward type in piggybank");
        return false;
    }
    return std::any_of(current.begin(), current.end(), [&](const RewardData& c) {
        return c.RewardType == item.RewardType && (amount || c.Value == item.Value);
    });
}

// A currency price of the cash slots: credits, parts and gold.
std::vector<int32_t> CashPrice(PriceType type, int32_t amount) {
    std::vector<int32_t> price(5, 0);
    // Whatever is neither credits nor parts lands in slot 4, so the caller must filter the type
    // first; OnBuyConfirmed passes just CREDITS, PARTS or BOOSTERS. A price of 20 parts becomes
    // {0, 20, 0, 0, 0}.
    price[type == PriceType::CREDITS ? 0 : type == PriceType::PARTS ? 1 : 4] = amount;
    return price;
}

}  // namespace

// ---- the panel ----

void PiggybankPanel::RegisterType() {
    engine::ComponentTypes::Register<PiggybankPanel>("PiggybankPanel")
        .Field("_activePosterColor", &PiggybankPanel::_activePosterColor)
        .Field("_piggyLifeTimer", &PiggybankPanel::_piggyLifeTimer)
        .Field("_itemsPanel", &PiggybankPanel::_itemsPanel)
        .Field("_rulesText", &PiggybankPanel::_rulesText)
        .Field("_levelText", &PiggybankPanel::_levelText)
        .Field("_progressPanel", &PiggybankPanel::_progressPanel)
        .Field("_buyButtons", &PiggybankPanel::_buyButtons)
        .Field("_dialogProgressHighlight", &PiggybankPanel::_dialogProgressHighlight)
        .Field("_rewardContainerPref", &PiggybankPanel::_rewardContainerPref)
        .Field("_imageLoader", &PiggybankPanel::_imageLoader)
        .Field("_piggyPoster", &PiggybankPanel::_piggyPoster);
}

// Defined here and not in the header, where Sprite is only declared: destroying the unique_ptr in
// _posterSprite needs the complete type.
PiggybankPanel::PiggybankPanel() = default;
PiggybankPanel::~PiggybankPanel() = default;

// Looks the record up by _piggyId and rebuilds the view in place, so the returned pointer keeps
// its address, but references into the view's members, such as a row of PriceValues, die with the
// next call. RankRow calls this too. Null comes back before the first Activate, without an account
// and when the account no longer has the record, so a caller has to check for it.
const PiggybankPanel::Piggybank* PiggybankPanel::Piggy() {
    AccountData* account = ServerRequest::account();
    if (!_piggybank || !account) return nullptr;
    for (AccountData::AccountPiggybankData& record : account->accountPiggybanks)
        if (record.piggyId == _piggyId) {
            _piggybank.emplace(record, *account);
            return &*_piggybank;
        }
    return nullptr;
}

size_t PiggybankPanel::RankRow() {
    // Ranks count from 1 and rows from 0: rank 3 reads row 2, while rank 0 and a missing piggybank
    // both fall back to row 0.
    const Piggybank* piggy = Piggy();
    return piggy ? static_cast<size_t>(std::max(piggy->GetCurrentRank() - 1, 0)) : 0;
}

void PiggybankPanel::Activate(const Piggybank& piggy, PiggybankDialog* piggyDialog) {
    // Activation comes first because the highlight and timer steps test activeInHierarchy and
    // would do nothing on an inactive panel. The id must be set before the setup, as Piggy()
    // searches by it.
    UIUtils::SetActive(gameObject(), true);
    _piggybank = piggy;
    _piggyId = piggy.AccountPiggyData->piggyId;
    _piggyDialog = piggyDialog;
    SetupPiggybankPanel();
}

void PiggybankPanel::SetupPiggybankPanel() {
    if (!_rewardContainerPref || !_itemsPanel) {
        Log::Error(gameObject()->name() + ": no link to _lootPref or _lootPanel object.");
        return;
    }
    ClearPiggybankPanel();
    const Piggybank* piggy = Piggy();
    if (!piggy) return;
    // The cells come from the last rank's row at multiplier 0, whatever rank is reached;
    // SetupPiggyRewards then fades what the current rank's reward lacks.
    SetupPiggyRewards(piggy->RewardIds.back()[0]);
    SetupTextFields();
    SetupButtons();
    SetupPoster();
    if (PiggybankProgressBar* bar = _progressPanel.get(); bar && (piggy = Piggy()))
        bar->StartCoroutine(
            bar->SetBarSeparators(piggy->TargetFillings, static_cast<float>(piggy->CurrentFilling()), piggy->ResourcesType));
    UpdateFillingProgressBar();
}

// Used before a refill and from OnDisable. The bar goes back to zero only while the piggybank is
// still in the account, since its maximum comes from there.
void PiggybankPanel::ClearPiggybankPanel() {
    if (engine::GameObject* items = _itemsPanel.get())
        for (engine::Transform* child : items->transform()->children()) engine::World::Current().Destroy(child->gameObject());
    const Piggybank* piggy = Piggy();
    if (PiggybankProgressBar* bar = _progressPanel.get(); bar && piggy)
        bar->SmoothProgressUpdate(0, static_cast<float>(piggy->MaxTargetFilling()), false);
}

// The alive check leaves out cells that ClearPiggybankPanel has destroyed but that may still be
// listed as children.
std::vector<PiggyRewardContainerUI*> PiggybankPanel::Cells() const {
    std::vector<PiggyRewardContainerUI*> cells;
    if (engine::GameObject* items = _itemsPanel.get())
        for (engine::Transform* child : items->transform()->children())
            if (auto* cell = child->gameObject()->GetComponent<PiggyRewardContainerUI>();
                cell && child->gameObject()->IsAlive())
                cells.push_back(cell);
    return cells;
}

void PiggybankPanel::SetupPiggyRewards(int32_t rewardId) {
    const Piggybank* piggy = Piggy();
    const AccountData* account = ServerRequest::account();
    if (!piggy || !account) return;
    const std::vector<RewardData> big = OrderedItems(rewardId, *account);
    // An id of 0 means that no reward has been reached yet; current then stays empty and, in a
    // list of several items, the new cells are faded.
    const int32_t currentId = piggy->CurrentRewardId();
    const std::vector<RewardData> current = currentId != 0 ? OrderedItems(currentId, *account) : std::vector<RewardData>{};
    engine::GameObject* items = _itemsPanel.get();
    // A lone item is to fill the panel: the flow layout is switched off here and the aspect fitter
    // set to FitInParent at the end. The test counts entries, so two copies of one card share a
    // cell but keep the flow layout.
    if (big.size() == 1)
        if (auto* flow = items->GetComponent<engine::FlowLayoutGroup>()) flow->SetEnabled(false);
    struct CardCell {
        int32_t card;
        PiggyRewardContainerUI* cell;
        int32_t amount;
    };
    std::vector<CardCell> cards;
    PiggyRewardContainerUI* first = nullptr;
    for (const RewardData& item : big) {
        if (item.RewardType == RewardType::SpecificCard) {
            // Repeats of a card are folded into its first cell, and each raises the number by one.
            // Three entries of card 7, the first with Amount 1, end as one cell showing 3; other
            // kinds get a cell per entry.
            auto known = std::find_if(cards.begin(), cards.end(), [&](const CardCell& c) { return c.card == item.Value; });
            if (known != cards.end()) {
                known->cell->SetAmount(++known->amount, true);
                continue;
            }
        }
        PiggyRewardContainerUI* cell = engine::World::Current().Instantiate(_rewardContainerPref.get());
        UtilitesScene::ParentTo(cell->gameObject(), items->transform());
        cell->SetupByReward(item.Value, item.Amount, item.RewardType);
        if (item.RewardType == RewardType::SpecificCard) cards.push_back({item.Value, cell, item.Amount});
        // The first entry of a card decides the fading for its repeats, and a lone item is never
        // faded, even when nothing has been earned.
        if (big.size() > 1 && !(currentId != 0 && PartOfCurrent(item, current, gameObject()->name())))
            cell->MakeImageTransparent(true);
        if (!first) first = cell;
    }
    if (big.size() == 1 && first)
        if (auto* fitter = first->GetComponent<engine::AspectRatioFitter>())
            fitter->SetAspectMode(engine::AspectRatioFitter::AspectMode::FitInParent);
}

void PiggybankPanel::SetupTextFields() {
    const Piggybank* piggy = Piggy();
    if (!piggy) return;
    if (engine::Text* level = _levelText.get())
        level->SetText(LocalizationUtils::LocalizeText("label_unit_level", {piggy->PiggyLevel}));
    else
        Log::Error(gameObject()->name() + ": No level text object link");
    if (engine::Text* rules = _rulesText.get())
        rules->SetText(LocalizationUtils::LocalizeText(piggy->RulesKey));
    else
        Log::Error(gameObject()->name() + ": No rules text object link");
    if (piggy->LifeTimerIsActive())
        SetupLifeTimer();
    else if (UITimer* timer = _piggyLifeTimer.get())
        UIUtils::SetActive(timer->gameObject(), false);
}

// One button per priced multiplier of the rank reached, in order; a price table with more of
// them than there are buttons leaves the extra without one (logged).
void PiggybankPanel::SetupButtons() {
    const Piggybank* piggy = Piggy();
    if (!piggy) return;
    const std::vector<int32_t> prices = piggy->PriceValues[RankRow()];
    const auto priceType = static_cast<PriceType>(piggy->PriceType);
    size_t next = 0;
    for (size_t m = 0; m < prices.size(); ++m) {
        const int32_t price = prices[m];
        if (price == 0) continue;
        if (next >= _buyButtons.size()) {
            Log::Error(gameObject()->name() + ": no buy button for multiplier " + std::to_string(m + 1) + " of piggybank " +
                       std::to_string(_piggyId));
            continue;
        }
        // next moves on even when the link is empty, so that multiplier is left without a button.
        // With prices {100, 0, 250} the first button buys multiplier index 0 and the second index
        // 2.
        BuyButttonUI* button = _buyButtons[next++].get();
        if (!button) continue;
        UIUtils::SetActive(button->gameObject(), true);
        auto offer = std::make_shared<OfferData>();
        offer->PriceType = priceType;
        // For INAPP the price table holds a product id, not an amount; OnBuyConfirmed hands the
        // same number to PurchaseCredits.
        if (priceType == PriceType::INAPP)
            offer->ProductID = price;
        else
            offer->Price = std::to_string(price);
        button->Setup(offer, "");
        if (engine::Button* click = button->Button()) {
            // A listener left from an earlier setup would start a second request from one click.
            // The new one keeps m, the column in the price row, not the button's position.
            click->onClick.RemoveAllListeners();
            const engine::Ref<PiggybankPanel> self(this);
            const auto multiplier = static_cast<int32_t>(m);
            click->onClick.AddListener([self, multiplier] {
                if (PiggybankPanel* s = self.get()) s->OnClickBuyPiggybankButtonX(multiplier);
            });
        }
    }
    for (; next < _buyButtons.size(); ++next)
        if (BuyButttonUI* button = _buyButtons[next].get()) UIUtils::SetActive(button->gameObject(), false);
}

void PiggybankPanel::SetupPoster() {
    const Piggybank* piggy = Piggy();
    engine::Image* poster = _piggyPoster.get();
    WebImageLoader* loader = _imageLoader.get();
    if (!poster) return;
    // The loader's object has to be active to run the coroutine, so an inactive loader is treated
    // like a missing poster.
    if (!piggy || !loader || piggy->PosterKey.empty() || !loader->gameObject()->activeInHierarchy()) {
        UIUtils::SetActive(poster->gameObject(), false);
        return;
    }
    const engine::Ref<PiggybankPanel> self(this);
    loader->StartCoroutine(loader->GetTexture(
        piggy->PosterKey,
        [self](engine::Texture2D* texture) {
            PiggybankPanel* s = self.get();
            engine::Image* image = s ? s->_piggyPoster.get() : nullptr;
            if (!image) return;
            if (!texture) {
                UIUtils::SetActive(image->gameObject(), false);
                return;
            }
            // The panel owns the sprite and gives the image a bare pointer, so _posterSprite has
            // to stay filled while the image shows it.
            s->_posterSprite = engine::Sprite::Create(
                texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0, 0});
            image->overrideSprite = s->_posterSprite.get();
            image->SetColor(s->_activePosterColor);
            UIUtils::SetActive(image->gameObject(), true);
        },
        "piggybanks"));
}

void PiggybankPanel::UpdateFillingProgressBar() {
    const Piggybank* piggy = Piggy();
    if (!piggy) return;
    if (PiggybankProgressBar* bar = _progressPanel.get())
        bar->SmoothProgressUpdate(static_cast<float>(piggy->CurrentFilling()), static_cast<float>(piggy->MaxTargetFilling()),
                                  true);
    // Two different tests are at work: IsFull lights the highlight, while IsFilled enables the
    // buttons and is tested again in OnFillingResponse before the price is shown.
    ToggleProgressHighlight(piggy->IsFull());
    const bool filled = piggy->IsFilled();
    for (const auto& ref : _buyButtons)
        if (BuyButttonUI* button = ref.get()) button->SetEnabled(filled, true);
}

void PiggybankPanel::ToggleProgressHighlight(bool isFull) {
    if (!gameObject()->activeInHierarchy()) return;
    if (engine::GameObject* highlight = _dialogProgressHighlight.get()) UIUtils::SetActive(highlight, isFull);
    for (const auto& ref : _buyButtons)
        if (BuyButttonUI* button = ref.get()) button->SetHighlight(isFull);
}

void PiggybankPanel::SetupLifeTimer() {
    const Piggybank* piggy = Piggy();
    UITimer* timer = _piggyLifeTimer.get();
    if (!piggy) {
        Log::Error(gameObject()->name() + ": piggybank link is null");
        return;
    }
    if (!timer) {
        Log::Error(gameObject()->name() + ": timer object link is null");
        return;
    }
    if (!piggy->LifeTimerIsActive() || !gameObject()->activeInHierarchy()) return;
    // The server time is divided by 1000 to bring it to the seconds in which endTime is counted.
    const int64_t now = GameUtilsCore::CurrentServerTime() / 1000;
    UIUtils::SetActive(timer->gameObject(), true);
    const engine::Ref<PiggybankPanel> self(this);
    timer->Show(
        now, SecondsTill(piggy->AccountPiggyData->endTime, now),
        [self] {
            // Running out closes the dialog with wasBought false, so the piggybank is not passed
            // to PiggybankManager.
            if (PiggybankPanel* s = self.get()) s->DeactivateDialogByLifeTimer();
        },
        LocalizationUtils::LocalizeText("sale_days_left"), "", false);
}

// PiggybankDialog::OnClickCloseButton also calls this directly, so it must bear running twice in
// one close. With the listeners dropped, the buttons start no purchase until SetupButtons runs
// again.
void PiggybankPanel::OnDisable() {
    ClearPiggybankPanel();
    for (const auto& ref : _buyButtons)
        if (BuyButttonUI* button = ref.get())
            if (engine::Button* click = button->Button()) click->onClick.RemoveAllListeners();
}

void PiggybankPanel::OnClickBuyPiggybankButtonX(int32_t multiplier) {
    const Piggybank* piggy = Piggy();
    if (!piggy) return;
    const engine::Ref<PiggybankPanel> self(this);
    // Nothing is paid yet: the server is asked for its own filling first, and OnFillingResponse
    // goes on from there.
    ServerRequest::CheckPiggybankFilling(*piggy, multiplier, [self](std::shared_ptr<AbstractResponse> response) {
        if (PiggybankPanel* s = self.get()) s->OnFillingResponse(std::move(response));
    });
}

// A server filling above the maximum passes: the client shows at most the maximum.
void PiggybankPanel::OnFillingResponse(std::shared_ptr<AbstractResponse> response) {
    const auto* filling = dynamic_cast<const KorvaneServer::Operations::UpdatePiggybankFillingResponse*>(response.get());
    if (!filling) {
        Log::Error("PiggybankManager: wrong response recieved");
        return;
    }
    const Piggybank* piggy = Piggy();
    if (!piggy) return;
    // With a maximum of 500 and 500 on the client, a server value of 620 goes on and 480 is
    // refused. With 300 on the client, 620 also gets past this test, and IsFilled below has to
    // decide.
    if (filling->currentFilling != piggy->CurrentFilling() && filling->currentFilling <= piggy->MaxTargetFilling()) {
        Log::Error(gameObject()->name() + ": filling on server and in client are not equal");
        return;
    }
    if (!piggy->IsFilled()) {
        Log::Error(gameObject()->name() + ": piggybank is not filled");
        return;
    }
    const std::vector<int32_t>& prices = piggy->PriceValues[RankRow()];
    const int32_t m = filling->multiplier;
    // The index comes from the response and not from the click, hence the range check before the
    // row is read. OnBuyConfirmed and SubmitInnerBuy rely on it and use the index directly.
    if (m < 0 || static_cast<size_t>(m) >= prices.size()) {
        Log::Error(gameObject()->name() + ": no multiplier " + std::to_string(m) + " in piggybank " + std::to_string(_piggyId));
        return;
    }
    const std::string priceText = CreditsUtil::GetPriceString(static_cast<PriceType>(piggy->PriceType), prices[m]);
    const char* key = m == 2   ? "piggybank_buy_confirm_triple_multiplier_text"
                      : m == 1 ? "piggybank_buy_confirm_double_multiplier_text"
                               : "piggybank_buy_confirm_single_multiplier_text";
    const engine::Ref<PiggybankPanel> self(this);
    KorvaneCommon::UI::MessageBox::ShowMessage(
        false, LocalizationUtils::LocalizeText(key, {priceText}), "", nullptr, priceText,
        KorvaneCommon::UI::MakeAction([self, m] {
            if (PiggybankPanel* s = self.get()) s->OnBuyConfirmed(m);
        }),
        LocalizationUtils::LocalizeText("button_cancel"), nullptr);
}

// Runs once the player has agreed, perhaps much later, so the row, price and reward id are read
// afresh from the account's piggybank and not carried over from the message.
void PiggybankPanel::OnBuyConfirmed(int32_t multiplier) {
    const Piggybank* piggy = Piggy();
    AccountData* account = ServerRequest::account();
    if (!piggy || !account) return;
    const size_t row = RankRow();
    const int32_t price = piggy->PriceValues[row][static_cast<size_t>(multiplier)];
    const int32_t rewardId = piggy->RewardIds[row][static_cast<size_t>(multiplier)];
    const engine::Ref<PiggybankPanel> self(this);
    switch (static_cast<PriceType>(piggy->PriceType)) {
        case PriceType::INAPP: {
            // The reward is worked out before the purchase and captured by value, because the
            // callback reports it to the lobby even when the panel has gone. Only giving up the
            // piggybank depends on self.
            const GameUtilsAccount::CashAndCardsReward reward = GameUtilsAccount::GetReward(rewardId, *account, false);
            CreditsUtil::PurchaseCredits(price, [self, price, reward](CreditsUtil::Response) {
                if (LobbyUI* lobby = LobbyUI::IsExists() ? LobbyUI::Instance() : nullptr)
                    lobby->OnSpecialOfferBought(price, reward, 0, true, "");
                if (PiggybankPanel* s = self.get()) s->DeactivatePiggybank(true);
            });
            break;
        }
        case PriceType::CREDITS:
        case PriceType::PARTS:
        case PriceType::BOOSTERS: {
            const std::vector<int32_t> cash = CashPrice(static_cast<PriceType>(piggy->PriceType), price);
            // The request waits for this callback, and the price travels by copy, so
            // SubmitInnerBuy sends the same amounts that were checked here.
            CreditsUtil::CheckEnoughCash(cash, [self, cash, multiplier](CreditsUtil::Response) {
                if (PiggybankPanel* s = self.get()) s->SubmitInnerBuy(cash, multiplier);
            });
            break;
        }
        case PriceType::ADS:
            if (AdsHelper* ads = AdsHelper::Instance()) ads->OfferToShowRewardedVideo();
            break;
        default: break;
    }
}

void PiggybankPanel::SubmitInnerBuy(const std::vector<int32_t>& price, int32_t multiplier) {
    const Piggybank* piggy = Piggy();
    if (!piggy) return;
    // The progress dialog stays up until the response, and both branches of the callback take it
    // down: OnInnerBuyResponse in its first step, the other directly when the panel is gone.
    KorvaneCommon::UI::ProgressDialogUI::ShowProgress("label_status_connecting", true);
    const engine::Ref<PiggybankPanel> self(this);
    ServerRequest::BuyRewardForCash(price, piggy->RewardIds[RankRow()][static_cast<size_t>(multiplier)], -1, -1, -1,
                                    [self, multiplier](std::shared_ptr<AbstractResponse> response) {
                                        if (PiggybankPanel* s = self.get())
                                            s->OnInnerBuyResponse(std::move(response), multiplier);
                                        else
                                            KorvaneCommon::UI::ProgressDialogUI::Hide();
                                    });
}

void PiggybankPanel::OnInnerBuyResponse(std::shared_ptr<AbstractResponse> response, int32_t multiplier) {
    // Hidden before the checks, so an early return cannot leave it on screen.
    KorvaneCommon::UI::ProgressDialogUI::Hide();
    auto* bought = dynamic_cast<KorvaneServer::Operations::BuyRewardForCashResponse*>(response.get());
    AccountData* account = ServerRequest::account();
    const Piggybank* piggy = Piggy();
    if (!bought || !account || !piggy) return;
    // Read before the account is charged and granted, so that those changes cannot affect the rank
    // reported to analytics.
    const int32_t rank = piggy->GetCurrentRank();
    // Price and reward are taken from the response, not from the client's tables, and the account
    // is saved once both are applied.
    account->ChargeCash(bought->price, true);
    KorvaneServer::GameData::AccountUtils::GrantReward(*account, &bought->reward);
    UtilitesAccount::SaveAccount(false);
    if (KorvaneCommon::UI::RewardsScreenUI* screen = KorvaneCommon::UI::RewardsScreenUI::Instance())
        screen->Show(bought->reward, "", false);
    // Multipliers are indexed from 0 but reported from 1: index 2 goes out as 3.
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        analytics->OnPiggybankBought(_piggyId, rank, multiplier + 1);
    // Comes last because it gives the piggybank up, after which Piggy() may return null.
    DeactivatePiggybank(true);
}

// wasBought decides whether the piggybank is given up or the dialog merely closes. The activeSelf
// test matters for late callbacks: when the player has already closed the dialog, it is not closed
// a second time.
void PiggybankPanel::DeactivatePiggybank(bool wasBought) {
    if (wasBought) KorvaneCommon::PiggybankManager::DeactivatePiggybanksById(true, {_piggyId});
    PiggybankDialog* dialog = _piggyDialog.get();
    if (dialog && dialog->gameObject()->activeSelf()) dialog->OnClickCloseButton();
}

// ---- the dialog ----

void PiggybankDialog::RegisterType() {
    engine::ComponentTypes::Register<PiggybankDialog>("PiggybankDialog")
        .Field("_header", &PiggybankDialog::_header)
        .Field("_piggyPanel", &PiggybankDialog::_piggyPanel)
        .Field("_infoPanel", &PiggybankDialog::_infoPanel)
        .Field("_infoButton", &PiggybankDialog::_infoButton)
        .Field("_closeButton", &PiggybankDialog::_closeButton);
}

void PiggybankDialog::Init(const KorvaneServer::GameData::Piggybank& piggy) {
    _piggybank = piggy;
    _piggyId = piggy.AccountPiggyData->piggyId;
}

void PiggybankDialog::Awake() {
    // The close button is the one required link; without it no listener is added at all, not even
    // for the info toggle.
    if (!_closeButton) {
        Log::Error(gameObject()->name() + ": some object links are null");
        return;
    }
    const engine::Ref<PiggybankDialog> self(this);
    _closeButton->onClick.AddListener([self] {
        if (PiggybankDialog* s = self.get()) s->OnClickCloseButton();
    });
    // The info panel is itself a button, so the info button opens it and a click on the open panel
    // closes it again.
    for (const engine::Ref<engine::Button>* toggle : {&_infoButton, &_infoPanel})
        if (engine::Button* button = toggle->get())
            button->onClick.AddListener([self] {
                if (PiggybankDialog* s = self.get()) s->ToggleInfoPanelActivation();
            });
}

void PiggybankDialog::Activate(const KorvaneServer::GameData::Piggybank* accountPiggy) {
    if (!accountPiggy) {
        Log::Error(gameObject()->name() + ": piggybank link is null");
        return;
    }
    // Stored before the novice test, so PiggyId() already names this piggybank even when the
    // dialog stays hidden.
    Init(*accountPiggy);
    const AccountData* account = ServerRequest::account();
    if (account && account->isPiggybankNovicePlayer() && !accountPiggy->IsFilled()) {
        Log::Debug(gameObject()->name() + ": piggybank cannot be shown to novices before becomes buyable");
        return;
    }
    UIUtils::SetActive(gameObject(), true);
    if (engine::Text* header = _header.get()) header->SetText(LocalizationUtils::LocalizeText(accountPiggy->HeaderKey));
    PiggybankPanel* panel = _piggyPanel.get();
    if (!panel) {
        Log::Error(gameObject()->name() + ": piggybank panel link is null");
        return;
    }
    if (engine::Button* info = _infoPanel.get(); info && info->gameObject()->activeSelf())
        UIUtils::SetActive(info->gameObject(), false);
    panel->Activate(*_piggybank, this);
}

void PiggybankDialog::UpdateFillingAndTimer() {
    PiggybankPanel* panel = _piggyPanel.get();
    // A hidden panel can be skipped, because Activate runs both of these steps again at the next
    // opening.
    if (!panel || !panel->gameObject()->activeInHierarchy()) return;
    panel->UpdateFillingProgressBar();
    panel->SetupLifeTimer();
}

void PiggybankDialog::OnClickCloseButton() {
    // The panel is cleaned up by hand before the dialog is switched off, so its cells and click
    // listeners do not wait for the engine's own call.
    if (PiggybankPanel* panel = _piggyPanel.get()) panel->OnDisable();
    UIUtils::SetActive(gameObject(), false);
}

void PiggybankDialog::ToggleInfoPanelActivation() {
    engine::Button* info = _infoPanel.get();
    if (info) UIUtils::SetActive(info->gameObject(), !info->gameObject()->activeSelf());
}

}  // namespace korv::client
