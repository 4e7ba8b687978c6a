#pragma once
// The store tile's price and label helpers that other screens use without a
// tile: the label of a reward group, and the price before a discount rebuilt
// from a store price (a number, or the store's formatted price text). The
// tiles themselves come with the category store.

#include <string>
#include <vector>

#include "data/tables/RewardsDB.h"

class ShopItem {
public:
    // The label of reward rows: currencies as glyph and amount (a no-break space
    // between), shards, armours and runes by their keys, joined by " + ", cards
    // counted into "{0} ½" first; trimmed and upper-cased. Exactly one card and
    // nothing else: the card's upper-cased name. Empty for no rows.
    static std::string GetLabelByReward(const KorvaneServer::GameData::RewardsDB::Group& data, bool showRewardIcons,
                                        bool showRewardValues);
    // The single-precision number × 100 / (100 − discount) with two decimals;
    // empty when the text is no number.
    static std::string GetOriginalPriceFromPriceValue(const std::string& priceValue, int discount);
    // The price text with every occurrence of its number replaced by the number
    // before the discount, its decimal mark and digit groups kept; empty for a
    // text without digits or without a decimal mark.
    static std::string GetOriginalPrice(const std::string& price, int discount);
    // The text without its white-space characters, the others kept in order.
    static std::string _removeWhiteSpaces(const std::string& s);
};
