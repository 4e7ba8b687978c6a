#pragma once
// The scene tool's stand-in for the screens that fill price buttons and price
// tiles: it makes the listed widgets from their templates (the sample's
// "UI/Shop/BuyButton" and "UI/Shop/ShopScreenItem"), and when it starts it sets
// up each listed buy button with an offer of its price type, price text,
// discount and old price, and each listed price tile with its amount (over a
// former amount) and store price, so that a scene file shows their states as a
// player sees them. There is no store: a store price waits ("-").
//   texts     "key=text" lines of the current language (the badges' keys)
//   widgets   [{template, parent, name, position}]: made under the parent, at the anchored position
//   buttons   [{button, type, price, discount, oldPrice}]: made widgets with a BuyButttonUI, by name, and their offers
//   tiles     [{tile, credits, oldCredits, price, priceValue, currency, discount}]: made widgets with a ShopScreenItem

#include <string>
#include <vector>

#include "engine/maths/Vector.h"
#include "engine/World.h"

namespace korv::engine::tool {

class ScriptedPrices : public Behaviour {
public:
    struct Widget {
        std::string template_;
        Ref<GameObject> parent;
        std::string name;
        Vector2 position;
    };
    struct ShownButton {
        std::string button;
        int type = 1;
        std::string price;
        int discount = 0;
        std::string oldPrice;
    };
    struct ShownTile {
        std::string tile;
        int credits = 0, oldCredits = 0;
        std::string price, priceValue, currency;
        int discount = 0;
    };

    std::vector<std::string> texts;
    std::vector<Widget> widgets;
    std::vector<ShownButton> buttons;
    std::vector<ShownTile> tiles;

    void Awake() override;
    void Start() override;

    // Registers the type as "ScriptedPrices".
    static void Register();

private:
    GameObject* Made(const std::string& name) const;
    std::vector<Ref<GameObject>> made_;
};

}  // namespace korv::engine::tool
