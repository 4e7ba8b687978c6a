#pragma once
// The price button of every offer, pack and purchase dialog: given an offer it
// shows an in-game price with its glyph, a store price in the player's
// currency, or the rewarded-video label, with a discount badge and a struck
// old price, or a profit badge. It buys nothing: its owner hooks the click of
// the underlying button. A store price the store does not know yet is asked
// again every 5 seconds of real time while the button is active ("-" shown
// meanwhile); a button set up while inactive asks once it becomes active.

#include <memory>
#include <string>

#include "data/economy/PriceType.h"
#include "engine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "shop/OfferData.h"
#include "ui/GameButtonUI.h"

namespace korv::engine {
class Text;
class GameObject;
}  // namespace korv::engine

class BuyButttonUI : public KorvaneCommon::UI::GameButtonUI {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> _priceText;
    korv::engine::Ref<korv::engine::Text> _oldPriceText;
    korv::engine::Ref<korv::engine::GameObject> _oldPriceObject;
    korv::engine::Ref<korv::engine::GameObject> _discountMarker;
    korv::engine::Ref<korv::engine::Text> _discountText;
    korv::engine::Ref<korv::engine::GameObject> _profitMarker;  // may be absent
    korv::engine::Ref<korv::engine::Text> _profitText;
    float _discountVerticalPosition = 0;
    float _zeroDiscountVerticalPosition = 0;
    std::string _profitLocalizeString = "profit_label";

    std::shared_ptr<::OfferData> OfferData() const { return _offerData; }
    void SetOfferData(std::shared_ptr<::OfferData> offer) { _offerData = std::move(offer); }
    std::string PriceText() const;
    bool NeedToUpdatePrice() const { return _needToUpdatePrice; }
    bool IsPolling() const { return static_cast<bool>(_getPriceRoutine); }

    void Setup(std::shared_ptr<::OfferData> offerData, const std::string& oldPrice);
    void SetInnerPrice(const std::string& price, int discount, KorvaneServer::GameData::PriceType priceType,
                       const std::string& oldPrice);
    void SetInappPrice(const std::string& price, const std::string& priceValue, const std::string& currencyCode,
                       int discount);
    void SetAds();
    // Shows the old price (glyph of the price type and the amount) struck above the price, whatever the discount.
    void ShowOldPrice(KorvaneServer::GameData::PriceType priceType, const std::string& oldPrice);
    korv::engine::Routine RefreshPrice(std::shared_ptr<::OfferData> offerData);

    void OnEnable() override;
    void OnDisable() override;

private:
    void StartPoll(std::shared_ptr<::OfferData> offerData);
    void MovePrice(float y);
    std::string ProfitText(int discount) const;

    std::shared_ptr<::OfferData> _offerData;
    korv::engine::Coroutine _getPriceRoutine;
    bool _needToUpdatePrice = false;
};
