/*
 * Fills a lootbox cell and keeps it in step with the account and the price table. UpdateContent
 * has to come first: it stores a copy of the box's data, connects the buttons once and shows
 * either the held count or the price that came with the data. Later refreshes go through SetStep
 * or UpdatePriceAndCounters, which re-read the held count and take the price from the table, and
 * do nothing before the first fill. Clicks are passed to the owner's callbacks.
 */
#include "shop/LootboxCellUI.h"

#include <algorithm>
#include <memory>

#include "account/SessionAccount.h"
#include "data/economy/LootboxPricesDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "progression/RewardConfigs.h"
#include "shop/BuyButttonUI.h"
#include "shop/OfferData.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::PriceType;

void LootboxCellUI::RegisterType() {
    engine::ComponentTypes::Register<LootboxCellUI>("LootboxCellUI")
        .Field("_infoButton", &LootboxCellUI::_infoButton)
        .Field("_lootboxButton", &LootboxCellUI::_lootboxButton)
        .Field("_lootboxInterface", &LootboxCellUI::_lootboxInterface)
        .Field("_staticImage", &LootboxCellUI::_staticImage)
        .Field("_countObject", &LootboxCellUI::_countObject)
        .Field("_countText", &LootboxCellUI::_countText)
        .Field("_buyButton", &LootboxCellUI::_buyButton)
        .Field("_openButton", &LootboxCellUI::_openButton);
}

std::string LootboxCellUI::PriceText() const { return _buyButton ? _buyButton->PriceText() : std::string(); }

void LootboxCellUI::WireButtons() {
    // UpdateContent calls this on each fill. Connecting the listeners again would run the owner's
    // callback several times for one click.
    if (_wired) return;
    _wired = true;
    // The listeners hold a reference that is checked at the click instead of a bare this, so a
    // click after the cell is gone does nothing. The callback is also looked up at the click, so
    // the owner may set or replace it after the first fill.
    const engine::Ref<LootboxCellUI> self(this);
    auto click = [self] {
        if (LootboxCellUI* cell = self.get(); cell && cell->_clickCallback) cell->_clickCallback(cell);
    };
    if (engine::Button* info = _infoButton.get())
        info->onClick.AddListener([self] {
            if (LootboxCellUI* cell = self.get(); cell && cell->_infoCallback) cell->_infoCallback(cell);
        });
    if (engine::Button* picture = _lootboxButton.get()) picture->onClick.AddListener(click);
    if (BuyButttonUI* buy = _buyButton.get(); buy && buy->Button()) buy->Button()->onClick.AddListener(click);
    if (engine::Button* open = _openButton.get()) open->onClick.AddListener(click);
}

void LootboxCellUI::UpdateContent(const LootboxData& data, engine::RectTransform*) {
    Data = data;
    WireButtons();
    Step = 0;
    if (engine::Image* image = _staticImage.get())
        if (const LootboxModelsConfig* models = LootboxModelsConfig::Shared()) image->sprite = models->GetSprite(data.PrefabName);
    if (Data->Owned < 1) ShowPrice({});
    else ShowOwned();
}

void LootboxCellUI::ShowOwned() {
    if (engine::Text* count = _countText.get()) count->SetText(std::to_string(Data->Owned));
    UIUtils::SetActive(_countObject.get(), true);
    UIUtils::SetActive(_openButton ? _openButton->gameObject() : nullptr, true);
    if (BuyButttonUI* buy = _buyButton.get()) buy->gameObject()->SetActive(false);
}

// Needs Data to be set, which its callers ensure. An empty oldPrice means that no struck price is
// shown.
void LootboxCellUI::ShowPrice(const std::string& oldPrice) {
    UIUtils::SetActive(_countObject.get(), false);
    UIUtils::SetActive(_openButton ? _openButton->gameObject() : nullptr, false);
    BuyButttonUI* buy = _buyButton.get();
    if (!buy) return;
    auto offer = std::make_shared<::OfferData>();
    offer->Price = std::to_string(Data->PriceValue);
    offer->PriceType = static_cast<PriceType>(Data->PriceType);
    buy->Setup(offer, oldPrice);
    if (!oldPrice.empty()) buy->ShowOldPrice(offer->PriceType, oldPrice);
}

void LootboxCellUI::SetStep(int32_t step) {
    if (!Data) return;
    Step = std::max(step, 0);
    // Passes false so that the step just set is shown as it is and not advanced.
    UpdatePriceAndCounters(false);
}

void LootboxCellUI::UpdatePriceAndCounters(bool isNextStep) {
    if (!Data) return;
    Data->Owned = LootboxData::OwnedBy(::SessionAccount::Get(), Data->Id);
    // Returns before the step is advanced: while boxes are held, isNextStep has no effect.
    if (Data->Owned > 0) {
        ShowOwned();
        return;
    }
    if (isNextStep) ++Step;
    const auto& prices = KorvaneServer::GameData::LootboxPricesDB::Instance();
    const auto* price = prices.GetPrice(Data->Id, Step);
    if (!price) return;
    Data->PriceType = price->cashId;
    Data->PriceValue = price->priceValue;
    // With prices of 50 for step 0 and 80 for step 1, step 1 shows 80 with 50 struck, and step 0
    // shows 50 alone.
    const auto* first = Step >= 1 ? prices.GetPrice(Data->Id, 0) : nullptr;
    ShowPrice(first ? std::to_string(first->priceValue) : std::string());
}

std::string LootboxCellUI::GetOpenModel() const {
    const LootboxModelsConfig* models = LootboxModelsConfig::Shared();
    return models && Data ? models->GetOpenModel(Data->PrefabName) : std::string();
}

}  // namespace KorvaneCommon::UI
