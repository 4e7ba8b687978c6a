/*
 * Takes the rating table from request to drawn rows. Show resets the paging state and sends the
 * request, OnNewRatingTableResponse splits the answer into pages and copies the player's own row
 * into the account, and ShowRatingPage draws one page; the button handlers then call it again for
 * other pages. Row widgets in _items match page entries by index, so the pool is sized before a
 * page is written into it. Whether the player's look applies depends on _currentPage, so the swap
 * back to a plain row has to happen before that field changes.
 */
#include "progression/PvpRatingDialogUI.h"

#include <algorithm>
#include <limits>

#include "account/AccountData.h"
#include "account/rating/TableRating.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/messages/responses/AccountPvpData.h"
#include "protocol/messages/responses/GetNewAccountsRatingTableResponse.h"
#include "protocol/session/ServerRequest.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;

// ---- a row ----

void RatingTableItemUI::RegisterType() {
    using R = RatingTableItemUI;
    engine::ComponentTypes::Register<R>("RatingTableItemUI")
        .Field("_placeLabel", &R::_placeLabel)
        .Field("_nameLabel", &R::_nameLabel)
        .Field("_ratingLabel", &R::_ratingLabel)
        .Field("_winsLabel", &R::_winsLabel)
        .Field("_looseLabel", &R::_looseLabel)
        .Field("_leagueLabel", &R::_leagueLabel);
}

// Both Setup overloads end here, so the two row types are shown alike. A label that is not
// assigned is skipped.
void RatingTableItemUI::SetTexts(int64_t place, const std::string& name, int32_t rating, int32_t wins, int32_t loses) {
    // Places count from 1, so 0 or a negative place is shown as "X" instead of a number.
    if (_placeLabel) _placeLabel->SetText(place < 1 ? std::string("X") : std::to_string(place));
    if (_nameLabel) _nameLabel->SetText(name);
    if (_ratingLabel) _ratingLabel->SetText(std::to_string(rating));
    if (_winsLabel) _winsLabel->SetText(std::to_string(wins));
    if (_looseLabel) _looseLabel->SetText(std::to_string(loses));
}

void RatingTableItemUI::Setup(const AccountPvpData& item) { SetTexts(item.rank, item.name, item.rating, item.wins, item.loses); }

void RatingTableItemUI::Setup(const KorvaneServer::Rating::TableRatingItem& item) {
    SetTexts(item.place, item.name, item.rating, item.winsCount, item.looseCount);
}

// ---- the dialog ----

void PvpRatingDialogUI::RegisterType() {
    using D = PvpRatingDialogUI;
    engine::ComponentTypes::Register<D>("PvpRatingDialogUI")
        .Field("_tableRect", &D::_tableRect)
        .Field("_oddItemPrefab", &D::_oddItemPrefab)
        .Field("_evenItemPrefab", &D::_evenItemPrefab)
        .Field("_currentItemPrefab", &D::_currentItemPrefab)
        .Field("_tableContainer", &D::_tableContainer)
        .Field("_loadingPanel", &D::_loadingPanel)
        .Field("_itemsAtPageAmount", &D::_itemsAtPageAmount)
        .Field("_toFirstPageButton", &D::_toFirstPageButton)
        .Field("_toPreviousPageButton", &D::_toPreviousPageButton)
        .Field("_toNextPageButton", &D::_toNextPageButton)
        .Field("_toLastPageButton", &D::_toLastPageButton)
        .Field("_toFirstPageButtonText", &D::_toFirstPageButtonText)
        .Field("_toPreviousPageButtonText", &D::_toPreviousPageButtonText)
        .Field("_toNextPageButtonText", &D::_toNextPageButtonText)
        .Field("_toLastPageButtonText", &D::_toLastPageButtonText)
        .Field("_pageButtonNormalColor", &D::_pageButtonNormalColor)
        .Field("_pageButtonDisabledColor", &D::_pageButtonDisabledColor)
        .Field("_scrollFocusFramesDelay", &D::_scrollFocusFramesDelay)
        .Field("_scrollingDuration", &D::_scrollingDuration);
}

// The constructor and destructor are defined here because the header only forward declares
// AccountPvpData, and the page vectors need the complete type to be built and destroyed.
PvpRatingDialogUI::PvpRatingDialogUI() = default;
PvpRatingDialogUI::~PvpRatingDialogUI() = default;

void PvpRatingDialogUI::Awake() {
    _account = ServerRequest::account();
    // The page split tests index + 1 against this amount, which could never match 0 or less, so
    // such a setting falls back to 20.
    if (_itemsAtPageAmount < 1) _itemsAtPageAmount = 20;
    const engine::Ref<PvpRatingDialogUI> self(this);
    const std::pair<engine::Button*, void (PvpRatingDialogUI::*)()> buttons[] = {
        {_toFirstPageButton.get(), &PvpRatingDialogUI::OnClickFirstPageButton},
        {_toPreviousPageButton.get(), &PvpRatingDialogUI::OnClickPreviousPageButton},
        {_toNextPageButton.get(), &PvpRatingDialogUI::OnClickNextPageButton},
        {_toLastPageButton.get(), &PvpRatingDialogUI::OnClickLastPageButton}};
    // The init capture copies the handler because a lambda could not capture a structured binding
    // directly before C++20.
    for (const auto& [button, handler] : buttons)
        if (button)
            button->onClick.AddListener([self, click = handler] {
                if (PvpRatingDialogUI* s = self.get()) (s->*click)();
            });
}

void PvpRatingDialogUI::Show() {
    // One empty page is seeded so that the response handler has a page to append to, and so that
    // an empty table still has a page 0 to show.
    _pagedRatingItems.assign(1, Page{});
    _currentPage = -1;
    _playerPageNumber = 0;
    _playerAtPageIndex = 0;
    _playerFound = false;
    UIUtils::SetActive(gameObject(), true);
    InstantiateItemsByAmount(_itemsAtPageAmount);
    UIUtils::SetActive(_loadingPanel.get(), true);
    const engine::Ref<PvpRatingDialogUI> self(this);
    // The answer may come after the dialog is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    ServerRequest::RequestNewAccountsRatingTable([self](auto response) {
        if (PvpRatingDialogUI* s = self.get()) s->OnNewRatingTableResponse(response);
    });
}

// The look follows the index in the page: index 0 takes the even prefab, index 1 the odd one, and
// current overrides both. Returns null when the chosen prefab is not assigned.
RatingTableItemUI* PvpRatingDialogUI::MakeRow(size_t index, bool current) {
    const RatingTableItemUI* prefab = current ? _currentItemPrefab.get()
                                              : (index % 2 == 1 ? _oddItemPrefab.get() : _evenItemPrefab.get());
    if (!prefab) return nullptr;
    RatingTableItemUI* row = engine::World::Current().Instantiate(prefab, _tableContainer.get());
    row->transform()->SetLocalPosition({0, 0, 0});
    return row;
}

// Grows the pool to the wanted size, then hides the surplus rows instead of destroying them. With
// 21 rows held and 5 wanted, rows 5 to 20 are hidden. A negative amount counts as 0.
void PvpRatingDialogUI::InstantiateItemsByAmount(int32_t amount) {
    const size_t wanted = static_cast<size_t>(std::max(amount, 0));
    while (_items.size() < wanted) {
        RatingTableItemUI* row = MakeRow(_items.size(), false);
        if (!row) break;
        _items.emplace_back(row);
    }
    for (size_t i = _items.size(); i-- > wanted;)
        if (_items[i]) UIUtils::SetActive(_items[i]->gameObject(), false);
    // Goes backwards and stops at the first active row, which counts on active rows forming an
    // unbroken run from index 0.
    for (size_t i = std::min(wanted, _items.size()); i-- > 0;) {
        RatingTableItemUI* row = _items[i].get();
        if (!row) continue;
        if (row->gameObject()->activeSelf()) break;
        UIUtils::SetActive(row->gameObject(), true);
    }
    // The container stays hidden while rows are rearranged; ShowRatingPage shows it again once the
    // texts are written.
    if (_tableContainer) UIUtils::SetActive(_tableContainer->gameObject(), false);
}

void PvpRatingDialogUI::OnNewRatingTableResponse(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& response) {
    // A null response and one of another type both give a null cast; the rows are then hidden and
    // no page is drawn.
    const auto* table = dynamic_cast<const KorvaneServer::Operations::GetNewAccountsRatingTableResponse*>(response.get());
    if (!table) {
        InstantiateItemsByAmount(0);
        return;
    }
    int64_t page = 0;
    int32_t index = 0;
    const auto& rows = table->ratingsData;
    for (size_t i = 0; i < rows.size(); ++i) {
        const AccountPvpData& row = rows[i];
        _pagedRatingItems.back().push_back(row);
        // The player's position is remembered as page and index, and the account takes over league
        // and ranks from the same row.
        if (_account && row.accountId == _account->id) {
            _playerAtPageIndex = index;
            _playerPageNumber = page;
            _playerFound = true;
            _account->cachedLeague = row.league;
            _account->cachedRank = row.rank;
            _account->leagueRank = row.leagueRank;
            _account->cachedLeagueRank = row.leagueRank;
            _account->UpdatePvpData(row.league, row.rank);
        }
        // A new page starts only if at least 2 rows remain. With 20 to a page, 22 rows give pages
        // of 20 and 2, but 21 rows give a single page of 21: after row 20 only one is left, index
        // moves on to 20 and the equality cannot match again.
        if (index + 1 == _itemsAtPageAmount && rows.size() - i - 1 >= 2) {
            _pagedRatingItems.emplace_back();
            ++page;
            index = 0;
        } else {
            ++index;
        }
    }
    ShowRatingPage(_playerFound ? _playerPageNumber : 0);
}

void PvpRatingDialogUI::ShowRatingPage(int64_t pageNumber) {
    if (_pagedRatingItems.empty()) return;
    const int32_t previous = _currentPage;
    const int64_t last = static_cast<int64_t>(_pagedRatingItems.size()) - 1;
    // Must run while _currentPage still names the page being left, since IsPlayersPage compares
    // against it.
    if (IsPlayersPage()) ChangePlayersPageItem(false);
    if (pageNumber > std::numeric_limits<int32_t>::max() || pageNumber < std::numeric_limits<int32_t>::min())
        Log::Error(gameObject()->name() + ": number of rating pages is too huge");
    // A page number out of range is brought to the nearest page: with 3 pages, 7 becomes 2 and -1
    // becomes 0.
    pageNumber = std::clamp<int64_t>(pageNumber, 0, last);
    _currentPage = static_cast<int32_t>(pageNumber);
    const Page& page = _pagedRatingItems[static_cast<size_t>(pageNumber)];
    // Pages before the last hold exactly _itemsAtPageAmount rows, so the pool needs resizing only
    // when the last page is entered or left. This comes before the player's row is swapped,
    // because that row may sit at the extra index of a longer last page.
    if (previous == last || pageNumber == last) InstantiateItemsByAmount(static_cast<int32_t>(page.size()));
    if (IsPlayersPage()) ChangePlayersPageItem(true);
    for (size_t i = 0; i < page.size() && i < _items.size(); ++i)
        if (_items[i]) _items[i]->Setup(page[i]);
    StartCoroutine(FocusAtPlayerLine());
    TogglePageButtonsInteraction();
    if (_tableContainer) UIUtils::SetActive(_tableContainer->gameObject(), true);
    UIUtils::SetActive(_loadingPanel.get(), false);
}

// Replaces the widget at the player's index with one from the other prefab, keeping its place
// among the siblings and its active state. The new row has no texts yet, so ShowRatingPage writes
// the entries after the swap.
void PvpRatingDialogUI::ChangePlayersPageItem(bool mustBeCurrentItemPref) {
    const size_t index = static_cast<size_t>(_playerAtPageIndex);
    if (index >= _items.size()) return;
    const bool active = _items[index] && _items[index]->gameObject()->activeSelf();
    if (_items[index]) engine::World::Current().Destroy(_items[index]->gameObject());
    RatingTableItemUI* row = MakeRow(index, mustBeCurrentItemPref);
    _items[index] = row;
    if (!row) return;
    row->transform()->SetSiblingIndex(_playerAtPageIndex);
    row->gameObject()->SetActive(active);
}

namespace {

// The vertical scrollbar's value, or the area's position without one.
void SetOlderTableScroll(engine::ScrollRect& scroll, float value) {
    if (engine::Scrollbar* bar = scroll.verticalScrollbar.get()) bar->SetValue(value);
    else scroll.SetVerticalNormalizedPosition(value);
}

}  // namespace

// Eases the scroll from the top, value 1, to the player's row; on other pages it just jumps to the
// top. The Ref is checked after waiting because the dialog or the scroll area can be destroyed
// meanwhile.
engine::Routine PvpRatingDialogUI::FocusAtPlayerLine() {
    const engine::Ref<PvpRatingDialogUI> self(this);
    for (int32_t i = 0; i < _scrollFocusFramesDelay; ++i) co_await engine::WaitForEndOfFrame{};
    if (!self || !_tableRect) co_return;
    engine::ScrollRect* scroll = _tableRect.get();
    if (!IsPlayersPage()) {
        SetOlderTableScroll(*scroll, 1);
        co_return;
    }
    const size_t rows = _pagedRatingItems[static_cast<size_t>(_currentPage)].size();
    // The row's share of the way down: index 5 of 21 rows gives 5 / 20 = 0.25, so the scroll ends
    // at 0.75. A single row gives 0, which avoids dividing by zero.
    const float target = rows > 1 ? static_cast<float>(_playerAtPageIndex) / static_cast<float>(rows - 1) : 0.0f;
    float elapsed = 0;
    while (elapsed < _scrollingDuration) {
        const float t = std::clamp(elapsed / _scrollingDuration, 0.0f, 1.0f);
        // Smoothstep, slow at both ends: t = 0.25 gives about 0.16 and t = 0.5 gives 0.5.
        const float s = 3 * t * t - 2 * t * t * t;
        SetOlderTableScroll(*scroll, 1 - s * target);
        co_await engine::WaitForEndOfFrame{};
        if (!self || !_tableRect) co_return;
        elapsed += engine::Time::deltaTime();
    }
    // The loop ends without drawing t = 1, so the exact end position is set here. With a duration
    // of 0 this is the only step.
    SetOlderTableScroll(*scroll, 1 - target);
}

void PvpRatingDialogUI::TogglePageButtonsInteraction() {
    const int32_t count = static_cast<int32_t>(_pagedRatingItems.size());
    const bool back = _currentPage > 0;
    const bool forward = _currentPage < count - 1;
    const std::pair<engine::Button*, engine::Text*> buttons[] = {{_toFirstPageButton.get(), _toFirstPageButtonText.get()},
                                                                 {_toPreviousPageButton.get(), _toPreviousPageButtonText.get()},
                                                                 {_toNextPageButton.get(), _toNextPageButtonText.get()},
                                                                 {_toLastPageButton.get(), _toLastPageButtonText.get()}};
    // Relies on the array order: the first two buttons go back, the last two forward. On page 0 of
    // 3 only the forward pair is enabled.
    for (size_t i = 0; i < 4; ++i) {
        const bool on = i < 2 ? back : forward;
        if (buttons[i].first) buttons[i].first->interactable = on;
        if (buttons[i].second) buttons[i].second->color = on ? _pageButtonNormalColor : _pageButtonDisabledColor;
    }
}

void PvpRatingDialogUI::OnClickFirstPageButton() {
    if (_currentPage > 0) ShowRatingPage(0);
}

void PvpRatingDialogUI::OnClickPreviousPageButton() {
    if (_currentPage > 0) ShowRatingPage(_currentPage - 1);
}

void PvpRatingDialogUI::OnClickNextPageButton() {
    if (_currentPage < static_cast<int32_t>(_pagedRatingItems.size()) - 1) ShowRatingPage(_currentPage + 1);
}

void PvpRatingDialogUI::OnClickLastPageButton() {
    const int32_t last = static_cast<int32_t>(_pagedRatingItems.size()) - 1;
    if (_currentPage < last) ShowRatingPage(last);
}

// Puts a plain row back in the player's place while its index is still known, since the next Show
// resets that index and the row would keep the player's look in the reused pool.
void PvpRatingDialogUI::OnDisable() {
    if (_currentPage >= 0 && IsPlayersPage()) ChangePlayersPageItem(false);
    _pagedRatingItems.clear();
}

}  // namespace KorvaneCommon::UI
