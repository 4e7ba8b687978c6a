/*
 * Awake installs the texts and makes the widgets; Start then finds them again by name and fills
 * them with offers and prices. The list made_ links the two steps, so a button or tile entry works
 * only if its name matches a widget made in Awake. Entries that can't be resolved are logged and
 * skipped, and the rest still appear.
 */
#include "ScriptedPrices.h"

#include <memory>

#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/Resources.h"
#include "engine/ui/RectTransform.h"
#include "shop/BuyButttonUI.h"
#include "shop/ShopScreenItem.h"

namespace korv::engine {
// The three codecs here tie scene file keys to record members; the strings must stay in step with
// existing scene files.
template <>
struct FieldCodec<tool::ScriptedPrices::Widget> : RecordCodec<tool::ScriptedPrices::Widget> {
    using W = tool::ScriptedPrices::Widget;
    static const RecordMembers<W>& Members() {
        static const RecordMembers<W> members = {Member("template", &W::template_), Member("parent", &W::parent),
                                                 Member("name", &W::name), Member("position", &W::position)};
        return members;
    }
};
// The price type is read as a plain number and becomes a PriceType only in Start.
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
        .Field("widgets", &S::widgets)
        .Field("buttons", &S::buttons)
        .Field("tiles", &S::tiles);
}

void ScriptedPrices::Awake() {
    korv::LocalizationStore::Texts table;
    for (const std::string& line : texts) {
        // Splits at the first equals sign, so the text may hold more of them: "a=b=c" gives key
        // "a" and text "b=c", and "a=" gives an empty text.
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            Log::Error("ScriptedPrices of '" + gameObject()->Path() + "': text without '=': " + line);
            continue;
        }
        table.Set(line.substr(0, equals), line.substr(equals + 1));
    }
    // Done before the widgets are made, so that texts looked up from then on come from this table.
    // With no lines listed, the current table is left alone.
    if (!texts.empty()) korv::LocalizationStore::SetCurrent("English", std::move(table));
    for (const Widget& widget : widgets) {
        const auto* original = Resources::Load<GameObject>(widget.template_);
        if (!original) {
            Log::Error("ScriptedPrices of '" + gameObject()->Path() + "': no template '" + widget.template_ + "'");
            continue;
        }
        // Without a listed parent the widget goes under this component's own object.
        GameObject* made = Instantiate(original, widget.parent ? widget.parent->transform() : transform());
        // An unnamed widget keeps the name Instantiate gave it, and Made can find it only by that
        // name.
        if (!widget.name.empty()) made->SetName(widget.name);
        // An object without a RectTransform is kept, but its listed position is not applied.
        if (RectTransform* rect = AsRect(made->transform())) rect->SetAnchoredPosition(widget.position);
        made_.emplace_back(made);
    }
}

// Compares the objects' present names in the order they were made, so the first of two equal names
// wins. References whose object is gone are passed over, and null means no match.
GameObject* ScriptedPrices::Made(const std::string& name) const {
    for (const Ref<GameObject>& made : made_)
        if (made && made->name() == name) return made.get();
    return nullptr;
}

void ScriptedPrices::Start() {
    for (const ShownButton& shown : buttons) {
        GameObject* made = Made(shown.button);
        auto* button = made ? made->GetComponent<BuyButttonUI>() : nullptr;
        if (!button) {
            Log::Error("ScriptedPrices: no made button '" + shown.button + "' with a BuyButttonUI");
            continue;
        }
        // Each button gets an offer of its own, shared with the button through the pointer, so no
        // two buttons show the same object.
        auto offer = std::make_shared<OfferData>();
        // The listed number is the enumerator's value: the default 1 selects the PriceType whose
        // value is 1.
        offer->PriceType = static_cast<KorvaneServer::GameData::PriceType>(shown.type);
        offer->Price = shown.price;
        offer->Discount = shown.discount;
        // The old price is no part of the offer and travels as a separate argument.
        button->Setup(offer, shown.oldPrice);
    }
    for (const ShownTile& shown : tiles) {
        GameObject* made = Made(shown.tile);
        auto* tile = made ? made->GetComponent<KorvaneCommon::UI::ShopScreenItem>() : nullptr;
        if (!tile) {
            Log::Error("ScriptedPrices: no made tile '" + shown.tile + "' with a ShopScreenItem");
            continue;
        }
        // Comes before the values: called after SetPrice, it would hide any discount effects that
        // call had switched on.
        tile->HideDiscountEffects();
        tile->SetValue(shown.credits, shown.oldCredits);
        tile->SetPrice(shown.price, shown.priceValue, shown.currency, shown.discount);
    }
}

}  // namespace korv::engine::tool
