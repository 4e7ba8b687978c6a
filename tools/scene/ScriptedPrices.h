#pragma once
// The scene tool's stand-in for the screens that fill price buttons and price
// tiles: when it starts it sets up each listed buy button with an offer of its
// price type, price text, discount and old price, and each listed price tile
// with its amount (over a former amount) and store price, so that a scene file
// shows their states as a player sees them. There is no store: a store price
// waits ("-").
//   texts     "key=text" lines of the current language (the badges' keys)
//   buttons   [{button, type, price, discount, oldPrice}]: BuyButttonUI objects and their offers
//   tiles     [{tile, credits, oldCredits, price, priceValue, currency, discount}]: ShopScreenItem objects

#include <string>
#include <vector>

#include "engine/World.h"

namespace korv::engine::tool {

class ScriptedPrices : public Behaviour {
public:
    struct ShownButton {
        Ref<GameObject> button;
        int type = 1;
        std::string price;
        int discount = 0;
        std::string oldPrice;
    };
    struct ShownTile {
        Ref<GameObject> tile;
        int credits = 0, oldCredits = 0;
        std::string price, priceValue, currency;
        int discount = 0;
    };

    std::vector<std::string> texts;
    std::vector<ShownButton> buttons;
    std::vector<ShownTile> tiles;

    void Awake() override;
    void Start() override;

    // Registers the type as "ScriptedPrices".
    static void Register();
};

}  // namespace korv::engine::tool
