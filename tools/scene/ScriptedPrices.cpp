#include "ScriptedPrices.h"

#include <memory>

#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "shop/BuyButttonUI.h"
#include "shop/ShopScreenItem.h"

namespace korv::engine {
template <>
struct FieldCodec<tool::ScriptedPrices::ShownButton> : RecordCodec<tool::ScriptedPrices::ShownButton> {
    using S = tool::ScriptedPrices::ShownButton;
    static const RecordMembers<S>& Members() {
        static const RecordMembers<S> members = {Member("button", &S::button), Member("type", &S::type),
                                                 Member("price", &S::price), Member("discount", &S::discount),
                                                 Member("oldPrice", &S::oldPrice)};
        return members;
    }
};
template <>
struct FieldCodec<tool::ScriptedPrices::ShownTile> : RecordCodec<tool::ScriptedPrices::ShownTile> {
    using S = tool::ScriptedPrices::ShownTile;
    static const RecordMembers<S>& Members() {
        static const RecordMembers<S> members = {
            Member("tile", &S::tile),         Member("credits", &S::credits),   Member("oldCredits", &S::oldCredits),
            Member("price", &S::price),       Member("priceValue", &S::priceValue), Member("currency", &S::currency),
            Member("discount", &S::discount)};
        return members;
    }
};
}  // namespace korv::engine

namespace korv::engine::tool {

void ScriptedPrices::Register() {
    using S = ScriptedPrices;
    ComponentTypes::Register<S>("ScriptedPrices")
        .Field("texts", &S::texts)
        .Field("buttons", &S::buttons)
        .Field("tiles", &S::tiles);
}

void ScriptedPrices::Awake() {
    korv::LocalizationStore::Texts table;
    for (const std::string& line : texts) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            Log::Error("ScriptedPrices of '" + gameObject()->Path() + "': text without '=': " + line);
            continue;
        }
        table.Set(line.substr(0, equals), line.substr(equals + 1));
    }
    if (!texts.empty()) korv::LocalizationStore::SetCurrent("English", std::move(table));
}

void ScriptedPrices::Start() {
    for (const ShownButton& shown : buttons) {
        auto* button = shown.button ? shown.button->GetComponent<BuyButttonUI>() : nullptr;
        if (!button) {
            Log::Error("ScriptedPrices: a button without a BuyButttonUI");
            continue;
        }
        auto offer = std::make_shared<OfferData>();
        offer->PriceType = static_cast<KorvaneServer::GameData::PriceType>(shown.type);
        offer->Price = shown.price;
        offer->Discount = shown.discount;
        button->Setup(offer, shown.oldPrice);
    }
    for (const ShownTile& shown : tiles) {
        auto* tile = shown.tile ? shown.tile->GetComponent<KorvaneCommon::UI::ShopScreenItem>() : nullptr;
        if (!tile) {
            Log::Error("ScriptedPrices: a tile without a ShopScreenItem");
            continue;
        }
        tile->HideDiscountEffects();
        tile->SetValue(shown.credits, shown.oldCredits);
        tile->SetPrice(shown.price, shown.priceValue, shown.currency, shown.discount);
    }
}

}  // namespace korv::engine::tool
