#pragma once
// One lootbox of the lootbox screens' rows: the box's picture, its held count
// with an open button, or its price on a buy button (from the second opening
// step on with the first step's price struck above it), and an info button.
// Its owner gives the two actions: the info callback and the click callback
// (the picture, the buy and the open buttons).

#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "shop/BuyButttonUI.h"
#include "shop/LootboxData.h"

namespace korv::engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class LootboxCellUI : public korv::engine::Behaviour {
public:
    using Callback = std::function<void(LootboxCellUI*)>;
    static void RegisterType();

    korv::engine::Ref<korv::engine::Button> _infoButton;
    korv::engine::Ref<korv::engine::Button> _lootboxButton;
    korv::engine::Ref<korv::engine::GameObject> _lootboxInterface;
    korv::engine::Ref<korv::engine::Image> _staticImage;
    korv::engine::Ref<korv::engine::GameObject> _countObject;
    korv::engine::Ref<korv::engine::Text> _countText;
    korv::engine::Ref<BuyButttonUI> _buyButton;
    korv::engine::Ref<korv::engine::Button> _openButton;

    // The box shown; none before the first fill.
    std::optional<LootboxData> Data;
    // The opening step whose price is shown.
    int32_t Step = 0;

    BuyButttonUI* BuyButton() const { return _buyButton.get(); }
    korv::engine::GameObject* LootboxInterface() const { return _lootboxInterface.get(); }
    // The buy button's price text.
    std::string PriceText() const;
    void SetInfoCallback(Callback callback) { _infoCallback = std::move(callback); }
    void SetClickCallback(Callback callback) { _clickCallback = std::move(callback); }

    // Shows the box at step 0: its picture, then its count and open button, or its price.
    void UpdateContent(const LootboxData& data, korv::engine::RectTransform* parentAnchor);
    // With data: the step (not below 0), then the count or that step's price.
    void SetStep(int32_t step);
    // Re-reads the held count; without boxes held shows the price of the step
    // (advanced by one first with isNextStep), the first step's price struck from step 1.
    void UpdatePriceAndCounters(bool isNextStep);
    // The models configuration's opening model for the box (a resource path).
    std::string GetOpenModel() const;

private:
    void WireButtons();
    void ShowOwned();
    void ShowPrice(const std::string& oldPrice);

    Callback _infoCallback;
    Callback _clickCallback;
    bool _wired = false;
};

}  // namespace KorvaneCommon::UI
