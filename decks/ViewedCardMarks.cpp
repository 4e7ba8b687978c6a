/*
 * Keeps one in-memory table of card marks, converts it to text and back, and judges whether a mark
 * still covers the copies owned. Load must run for an account before its marks are queried or
 * changed: the table does not record whose marks it holds, and Save writes it under whichever
 * account it is given.
 */
#include "decks/ViewedCardMarks.h"

#include <vector>

#include "core/Exceptions.h"
#include "core/Preferences.h"
#include "core/TextUtils.h"
#include "data/tables/CardsDB.h"
#include "data/tables/Utilites.h"

namespace KorvaneCommon::UI {

namespace {

// Keeps empty pieces, so "7:" gives "7" and "". The pieces are views into the text, which must
// outlive them.
std::vector<std::string_view> ViewedMarksSplit(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // Running one step past the last character closes the final piece, which has no separator
    // after it.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

}  // namespace

ViewedCardMarks::Marks ViewedCardMarks::Parse(std::string_view text) {
    Marks marks;
    if (text.empty()) return marks;
    for (std::string_view part : ViewedMarksSplit(text, ',')) {
        const std::vector<std::string_view> pieces = ViewedMarksSplit(part, ':');
        if (pieces.size() < 2) continue;
        std::vector<int32_t> numbers;
        try {
            // Every piece is parsed, so a malformed third one drops the part although only two are
            // used.
            for (std::string_view piece : pieces) numbers.push_back(korv::ParseInt32(piece));
        } catch (const korv::FormatException&) {
            continue;
        }
        // A repeated id keeps its last count: "7:1,7:3" leaves 3.
        marks[numbers[0]] = numbers[1];
    }
    return marks;
}

std::string ViewedCardMarks::Format(const Marks& marks) {
    std::string text;
    for (const auto& [cardId, count] : marks) {
        if (!text.empty()) text += ',';
        text += std::to_string(cardId) + ':' + std::to_string(count);
    }
    return text;
}

std::string ViewedCardMarks::PreferenceKey(const AccountData& account) {
    return "viewed_cards" + std::to_string(account.id);
}

int32_t ViewedCardMarks::OwnedCount(const AccountData& account, int32_t cardId) {
    const AccountData::AccountCard* owned = account.cardsOwned.Find(cardId);
    return owned ? owned->count : 0;
}

void ViewedCardMarks::Load(const AccountData& account) {
    _viewedCards.Clear();
    const std::string text = korv::Preferences::Current().GetString(PreferenceKey(account), "");
    // A missing key and a stored empty table look the same here, so both are filled from the owned
    // cards.
    if (!text.empty()) {
        _viewedCards = Parse(text);
        return;
    }
    for (const auto& [cardId, card] : account.cardsOwned) _viewedCards[cardId] = card.count;
    Save(account);
}

void ViewedCardMarks::Save(const AccountData& account) {
    korv::Preferences& preferences = korv::Preferences::Current();
    preferences.SetString(PreferenceKey(account), Format(_viewedCards));
    preferences.Save();
}

void ViewedCardMarks::SetCardViewed(const AccountData& account, int32_t cardId) {
    using KorvaneServer::GameData::CardData;
    const CardData* card = KorvaneServer::GameData::CardsDB::TryGet(cardId) ? Utilites::GetZeroLevelCard(cardId) : nullptr;
    // Climbs from the zero-level card through greaterCardId until it is 0 or names no card; levels
    // not owned get mark 0.
    while (card) {
        _viewedCards[card->id] = OwnedCount(account, card->id);
        card = card->greaterCardId != 0 ? KorvaneServer::GameData::CardsDB::TryGet(card->greaterCardId) : nullptr;
    }
    Save(account);
}

bool ViewedCardMarks::IsCardViewed(const AccountData& account, int32_t cardId) {
    // A card the table lacks has no zero-level card.
    if (!KorvaneServer::GameData::CardsDB::TryGet(cardId)) return true;
    const KorvaneServer::GameData::CardData* zero = Utilites::GetZeroLevelCard(cardId);
    return !zero || IsCardViewedByZeroLevelId(account, zero->id);
}

bool ViewedCardMarks::IsCardViewedByZeroLevelId(const AccountData& account, int32_t zeroLevelCardId) {
    const int32_t owned = OwnedCount(account, zeroLevelCardId);
    int32_t* mark = _viewedCards.Find(zeroLevelCardId);
    if (!mark) return false;
    // With mark 2 and 3 owned the card is unviewed. With mark 3 and 1 owned it is viewed and the
    // mark drops to 1, so a second copy gained later shows as unviewed.
    if (*mark >= owned) {
        *mark = owned;
        return true;
    }
    return false;
}

}  // namespace KorvaneCommon::UI
