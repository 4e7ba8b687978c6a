#pragma once
// The armor deck editor's viewed marks: for every card the player has looked
// at, the copies owned at that moment, kept in the device preferences under
// "viewed_cards" followed by the account id, as "id:count" pairs joined by ","
// ("101:2,102:0"; no marks: an empty text). A family whose zero-level card is
// owned in more copies than its mark is unviewed. One table for the whole
// client; the older deck editor reads and writes the same key and form.

#include <cstdint>
#include <string>
#include <string_view>

#include "account/AccountData.h"
#include "core/Dictionary.h"

namespace KorvaneCommon::UI {

class ViewedCardMarks {
public:
    using AccountData = KorvaneServer::GameData::AccountData;
    using Marks = korv::Dictionary<int32_t, int32_t>;

    // The stored form read: parts split at ",", pieces at ":"; a part of two or
    // more decimal integers sets first = second, any other part is skipped.
    static Marks Parse(std::string_view text);
    // The stored form of the marks in their enumeration order.
    static std::string Format(const Marks& marks);
    // "viewed_cards" followed by the account id.
    static std::string PreferenceKey(const AccountData& account);

    // Reads the account's marks (unsaved changes are dropped); with no stored
    // text every owned card is marked with its count and the marks are saved.
    static void Load(const AccountData& account);
    // Writes the marks under the account's key and saves the preferences.
    static void Save(const AccountData& account);
    // Marks every level of the card's chain with the copies owned now, then saves.
    static void SetCardViewed(const AccountData& account, int32_t cardId);
    // A card without a zero-level card counts as viewed.
    static bool IsCardViewed(const AccountData& account, int32_t cardId);
    // The zero-level card's own mark decides; a mark above the copies owned is
    // lowered to them in memory only.
    static bool IsCardViewedByZeroLevelId(const AccountData& account, int32_t zeroLevelCardId);

    static const Marks& Current() { return _viewedCards; }
    static void ResetForTests() { _viewedCards.Clear(); }

private:
    static int32_t OwnedCount(const AccountData& account, int32_t cardId);
    static inline Marks _viewedCards;
};

}  // namespace KorvaneCommon::UI
