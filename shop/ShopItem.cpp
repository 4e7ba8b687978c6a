/*
 * Builds the texts a store tile shows: a label from a group of reward rows, and the price before a
 * discount. For the label, cards are only counted while PartOf turns each other row into a piece
 * of text, and the pieces are joined behind the card count. The price functions leave parsing and
 * arithmetic on formatted text to PriceText and return an empty string when no price can be given.
 */
#include "shop/ShopItem.h"

#include "core/LocalizationUtils.h"
#include "core/TextFormat.h"
#include "core/TextUtils.h"
#include "data/tables/RunesDB.h"
#include "shop/PriceText.h"

using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardType;
using KorvaneServer::GameData::RunesDB;

namespace {

constexpr const char* kNoBreakSpace = "\u00a0";

// A currency's glyph by reward type (Credits to Boosters).
const char* CurrencyGlyph(RewardType type) {
    switch (type) {
    case RewardType::Credits: return "¾";
    case RewardType::Parts: return "§";
    case RewardType::ReviveRunes: return "¬";
    case RewardType::CraftRunes: return "‰";
    case RewardType::Boosters: return "¶";
    // Null tells PartOf that the row is no currency and has to be handled by its own type.
    default: return nullptr;
    }
}

// With icons and values both switched off the result is empty, and GetLabelByReward then leaves
// the row out, its " + " included.
std::string ValuePart(std::string icon, const RewardItemData& row, bool showRewardValues) {
    if (showRewardValues) icon += kNoBreakSpace + std::to_string(row.value);
    return icon;
}

// The two show flags affect only currencies and shards; armour and runes always give their full
// text.
std::string PartOf(const RewardItemData& row, bool showRewardIcons, bool showRewardValues) {
    if (const char* glyph = CurrencyGlyph(row.type))
        return ValuePart(showRewardIcons ? glyph : "", row, showRewardValues);
    switch (row.type) {
    case RewardType::Shard:
        return ValuePart(showRewardIcons ? LocalizationUtils::LocalizeText("shards") : "", row, showRewardValues);
    case RewardType::Armor:
        if (row.value == 2) return LocalizationUtils::LocalizeText("unlock_scout_label1");
        if (row.value == 1) return LocalizationUtils::LocalizeText("unlock_juggernaut_label1");
        if (row.value == 0) return korv::ToUpperText(LocalizationUtils::LocalizeText("armor_type_0"));
        return {};
    case RewardType::Runes:
        // Here value is the runes row and valueMax the amount: 5 uses the "_pack" text with 5
        // filled in, 1 uses "_one". Without a row only the bare amount is shown, or "1" if it
        // isn't positive.
        if (const auto* runes = RunesDB::TryGet(row.value)) {
            if (row.valueMax > 1) return LocalizationUtils::LocalizeText(runes->localizationKey + "_pack", {row.valueMax});
            return LocalizationUtils::LocalizeText(runes->localizationKey + "_one");
        }
        return row.valueMax > 0 ? std::to_string(row.valueMax) : "1";
    default: return {};
    }
}

}  // namespace

std::string ShopItem::GetLabelByReward(const KorvaneServer::GameData::RewardsDB::Group& data, bool showRewardIcons,
                                       bool showRewardValues) {
    if (data.empty()) return {};
    int cards = 0;
    std::string joined;
    for (const RewardItemData* row : data) {
        if (row->IsCard()) {
            ++cards;
            continue;
        }
        const std::string part = PartOf(*row, showRewardIcons, showRewardValues);
        if (part.empty()) continue;
        if (!joined.empty()) joined += " + ";
        joined += part;
    }
    // Rows that gave no text don't count as company for the card. A single card of a type other
    // than SpecificCard has no name to show and goes on to the counted label.
    if (cards == 1 && joined.empty())
        for (const RewardItemData* row : data)
            if (row->type == RewardType::SpecificCard)
                return korv::ToUpperText(LocalizationUtils::LocalizeText("CardName_" + std::to_string(row->value)));
    std::string label;
    if (cards > 0) {
        // Two card rows and one currency row give "2 ½", then a new line with "+ " and the
        // currency's part.
        label = korv::Format("{0} ½", cards);
        if (!joined.empty()) label += "\n+ " + korv::TrimWhiteSpace(joined);
    } else {
        label = joined;
    }
    return korv::ToUpperText(korv::TrimWhiteSpace(label));
}

std::string ShopItem::GetOriginalPriceFromPriceValue(const std::string& priceValue, int discount) {
    const std::optional<float> value = korv::shop::ParseFloat(priceValue);
    // A discount of 100 or more would divide by zero or turn the price negative. Otherwise "4.99"
    // at 50 gives 4.99 * 100 / 50 = 9.98.
    if (!value || discount >= 100) return {};
    const float raised = *value * 100.0f / static_cast<float>(100 - discount);
    return korv::FormatValue(raised, "F");
}

std::string ShopItem::GetOriginalPrice(const std::string& price, int discount) {
    const std::optional<korv::shop::PriceSpan> span = korv::shop::FindPriceSpan(price);
    if (!span) return {};
    const std::string raised = korv::shop::RaisedPriceNumber(*span, discount);
    if (raised.empty()) return {};
    std::string result;
    size_t from = 0;
    // The search runs over the original text and resumes behind each match, so inserted numbers
    // are never searched again. "4,99 €" at 50 becomes "9,98 €", with the currency untouched.
    for (size_t at = price.find(span->number); at != std::string::npos; at = price.find(span->number, from)) {
        result += price.substr(from, at - from) + raised;
        from = at + span->number.size();
    }
    return result + price.substr(from);
}

std::string ShopItem::_removeWhiteSpaces(const std::string& s) { return korv::RemoveWhiteSpace(s); }
