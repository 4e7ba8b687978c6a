/*
 * Prepares a buy window once, on its first successful Show, and afterwards only switches it on and
 * off. The click listener attached during that preparation leads to AskBuyConfirmation, which
 * reads the product and account afresh and starts the purchase. When the purchase calls back, the
 * lobby is told of the reward, the window closes and the hero path's labels are read again. A Ref
 * to the dialog guards both callbacks, since either may run after it is gone.
 */
#include "progression/HeroPathBuyPointsDialog.h"

#include <memory>

#include "account/AccountData.h"
#include "account/CashAndCardsReward.h"
#include "account/GameUtilsAccount.h"
#include "account/SessionAccount.h"
#include "core/LocalizationUtils.h"
#include "data/economy/InappsDB.h"
#include "data/tables/GameParameters.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyUI.h"
#include "progression/HeroPathDialog.h"
#include "shop/BuyButttonUI.h"
#include "shop/CreditsUtil.h"
#include "shop/OfferData.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::InappsDB;

namespace {

// The offer of the points product: real money, its reward group and its in-app row.
std::shared_ptr<::OfferData> HeroPathPointsOffer(const KorvaneServer::GameData::InappData& product) {
    auto offer = std::make_shared<::OfferData>();
    offer->PriceType = KorvaneServer::GameData::PriceType::INAPP;
    offer->RewardId = product.rewardId;
    offer->ProductID = product.id;
    return offer;
}

}  // namespace

void HeroPathBuyPointsDialog::RegisterType() {
    engine::ComponentTypes::Register<HeroPathBuyPointsDialog>("HeroPathBuyPointsDialog")
        .Field("_rewardText", &HeroPathBuyPointsDialog::_rewardText)
        .Field("_buyButton", &HeroPathBuyPointsDialog::_buyButton)
        .Message("Hide", &HeroPathBuyPointsDialog::Hide);
}

std::string HeroPathBuyPointsDialog::Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash in the last place has nothing to escape and is copied as it is; checking the
        // length here also keeps text[i + 1] below inside the string.
        if (text[i] != '\\' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[i + 1];
        switch (next) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            // An unknown escape keeps its backslash, and the continue passes over the ++i below,
            // so the next character is copied in the following round: a backslash and x come out
            // as the same two characters, while a backslash and n become one.
            default: out += text[i]; continue;
        }
        ++i;
    }
    return out;
}

void HeroPathBuyPointsDialog::Show() {
    if (!_isInitialized) {
        const auto* product = InappsDB::TryGet(GameParameters::personalTournamentsPointsInappId);
        KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
        // Without the product row or the account nothing opens and the flag stays false, so the
        // next Show tries again.
        if (!product || !account) return;
        const GameUtilsAccount::CashAndCardsReward reward = GameUtilsAccount::GetReward(product->rewardId, *account, false);
        if (BuyButttonUI* button = _buyButton.get()) {
            button->Setup(HeroPathPointsOffer(*product), "");
            if (button->_button) {
                const engine::Ref<HeroPathBuyPointsDialog> self(this);
                // Added once only, thanks to _isInitialized: a second listener would start two
                // purchases on one click.
                button->_button->onClick.AddListener([self] {
                    if (HeroPathBuyPointsDialog* s = self.get()) s->AskBuyConfirmation();
                });
            }
        }
        _isInitialized = true;
        // Read after button->Setup, as the button is given its offer there; without a button the
        // price in the text is empty.
        const std::string price = _buyButton ? _buyButton->PriceText() : std::string();
        if (_rewardText)
            _rewardText->SetText(
                Unescape(LocalizationUtils::LocalizeText("hero_path_points_buy_text", {reward.personalPoints, price})));
        _pointsCount = reward.personalPoints;
    }
    UIUtils::SetActive(gameObject(), true);
}

void HeroPathBuyPointsDialog::Hide() { UIUtils::SetActive(gameObject(), false); }

void HeroPathBuyPointsDialog::AskBuyConfirmation() {
    const auto* product = InappsDB::TryGet(GameParameters::personalTournamentsPointsInappId);
    KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    if (!product || !account) return;
    const std::shared_ptr<::OfferData> offer = HeroPathPointsOffer(*product);
    if (offer->RewardId <= 0) return;
    const GameUtilsAccount::CashAndCardsReward reward = GameUtilsAccount::GetReward(offer->RewardId, *account, false);
    const engine::Ref<HeroPathBuyPointsDialog> self(this);
    const int32_t productId = offer->ProductID;
    // productId and reward are captured by value, because the locals are gone by the time a later
    // answer arrives.
    CreditsUtil::PurchaseCredits(productId, [self, productId, reward](CreditsUtil::Response) {
        if (korv::client::LobbyUI::IsExists())
            korv::client::LobbyUI::Instance()->OnSpecialOfferBought(productId, reward, 0, false, "");
        if (HeroPathBuyPointsDialog* s = self.get()) UIUtils::SetActive(s->gameObject(), false);
        if (korv::client::HeroPathDialog::IsExists()) korv::client::HeroPathDialog::Instance()->RefreshPointsAndKeys();
    });
}

}  // namespace KorvaneCommon::UI
