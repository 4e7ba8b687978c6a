/*
 * Draws the rating window and passes its clicks on as events, leaving the response to whoever
 * listens. Init has to come first: it stores the icons, gradients, text keys and row prefab from
 * which table rows and reward lines are later built, and it hooks up the buttons. Table rows are
 * pooled and refilled, while reward lines are destroyed and rebuilt on each setup. The season hint
 * and timer switch between a running countdown and an ending state, which _seasonIsEnding
 * remembers. Callbacks that can run later hold a Ref to the view and check it before use.
 */
#include "progression/PvpRatingDialogView.h"

#include <algorithm>
#include <utility>

#include "core/LocalizationUtils.h"
#include "data/economy/PvpLeaguesDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "lobby/LobbyUI.h"
#include "progression/PvpRatingViews.h"
#include "protocol/messages/responses/AccountPvpData.h"
#include "ui/GameButtonUI.h"
#include "ui/UITimer.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::PvpLeaguesDB;

void PvpRatingDialogView::RegisterType() {
    using V = PvpRatingDialogView;
    engine::ComponentTypes::Register<V>("PvpRatingDialogView")
        .Field("_sectionButtons", &V::_sectionButtons)
        .Field("_sectionPanels", &V::_sectionPanels)
        .Field("_canvasGroup", &V::_canvasGroup)
        .Field("_estimatedSeasonPeriodHint", &V::_estimatedSeasonPeriodHint)
        .Field("_estimatedSeasonPeriodTimer", &V::_estimatedSeasonPeriodTimer)
        .Field("_closeButtons", &V::_closeButtons)
        .Field("_playerNameLable", &V::_playerNameLable)
        .Field("_playerLeagueIcon", &V::_playerLeagueIcon)
        .Field("_playerLeagueLable", &V::_playerLeagueLable)
        .Field("_playerRankLable", &V::_playerRankLable)
        .Field("_playerRatingLable", &V::_playerRatingLable)
        .Field("_playerWinsLable", &V::_playerWinsLable)
        .Field("_playerLosesLable", &V::_playerLosesLable)
        .Field("_playerLeagueGradient", &V::_playerLeagueGradient)
        .Field("_goldRatingTableHeader", &V::_goldRatingTableHeader)
        .Field("_platinumRatingTableHeader", &V::_platinumRatingTableHeader)
        .Field("_goldRatingTableScroll", &V::_goldRatingTableScroll)
        .Field("_platinumRatingTableScroll", &V::_platinumRatingTableScroll)
        .Field("_goldScrollBottomFader", &V::_goldScrollBottomFader)
        .Field("_goldScrollTopFader", &V::_goldScrollTopFader)
        .Field("_platinumScrollBottomFader", &V::_platinumScrollBottomFader)
        .Field("_platinumScrollTopFader", &V::_platinumScrollTopFader)
        .Field("_noGoldPlayersLable", &V::_noGoldPlayersLable)
        .Field("_noPlatinumPlayersLable", &V::_noPlatinumPlayersLable)
        .Field("_leagueSeasonRewardItemsContent", &V::_leagueSeasonRewardItemsContent);
}

PvpRatingDialogView::~PvpRatingDialogView() = default;

namespace {

// Labels are optional: this helper and the next ignore a null one, so callers pass their
// references unchecked.
void SetPvpDialogText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void ShowPvpDialogLabel(engine::Text* label, bool visible) {
    if (label) UIUtils::SetActive(label->gameObject(), visible);
}

}  // namespace

// Takes over the configuration and connects the controls. Listeners are added without removing
// earlier ones, so a second call on the same view would make each click fire its event twice.
void PvpRatingDialogView::Init(int32_t accountId, const std::string& playerName,
                               const RatingTableItemView* ratingTableItemPrefab, std::vector<LeagueIcon> leagueIcons,
                               std::vector<LeagueGradientData> leagueGradients, std::vector<RankSpriteData> rankSprites,
                               std::vector<RankGradientData> rankGradients, engine::Color playerNameColor,
                               engine::Color standardNameColor, PvpRatingTextKeys pvpRatingTextKeys,
                               float fadeAnimationDuration) {
    _playerNameColor = playerNameColor;
    _standardNameColor = standardNameColor;
    _leagueGradients = std::move(leagueGradients);
    _rankGradients = std::move(rankGradients);
    _accountId = accountId;
    _rankIcons = std::move(rankSprites);
    _leagueIcons = std::move(leagueIcons);
    _pvpRatingTextKeys = std::move(pvpRatingTextKeys);
    // The cast is needed because the Ref holds a non-const pointer; the prefab is only tested for
    // null and used as the source for Instantiate in this code.
    _ratingTableItemPrefab = const_cast<RatingTableItemView*>(ratingTableItemPrefab);
    _fadeAnimationDuration = fadeAnimationDuration;
    SetPvpDialogText(_playerNameLable.get(), playerName);
    const engine::Ref<PvpRatingDialogView> self(this);
    for (const engine::Ref<PvpRatingSectionButtonView>& button : _sectionButtons) {
        GameButtonUI* game = button ? button->GameButton() : nullptr;
        if (!game || !game->Button()) continue;
        // The section is read once and copied into the listener, so a click reports the section
        // the button had at Init.
        const PvpRatingSectionType section = button->SectionType();
        game->Button()->onClick.AddListener([self, section] {
            if (PvpRatingDialogView* s = self.get()) s->OnSectionButtonClick.Invoke(section);
        });
    }
    for (const engine::Ref<GameButtonUI>& button : _closeButtons) {
        if (!button || !button->Button()) continue;
        button->Button()->onClick.AddListener([self] {
            if (PvpRatingDialogView* s = self.get()) s->OnCloseButtonClick.Invoke();
        });
    }
    // Scrolling re-evaluates the faders of its own table only. The Table is built anew on each
    // call, so it reflects the view's current references.
    if (_goldRatingTableScroll)
        _goldRatingTableScroll->onValueChanged.AddListener([self](engine::Vector2 position) {
            if (PvpRatingDialogView* s = self.get()) ApplyFaders(s->GoldTable(), position.y);
        });
    if (_platinumRatingTableScroll)
        _platinumRatingTableScroll->onValueChanged.AddListener([self](engine::Vector2 position) {
            if (PvpRatingDialogView* s = self.get()) ApplyFaders(s->PlatinumTable(), position.y);
        });
    // Hint and timer stay hidden until the season state is known; UpdateSeasonEndTimer or
    // ShowSeasonEndingHint brings them up.
    ShowPvpDialogLabel(_estimatedSeasonPeriodHint.get(), false);
    if (_estimatedSeasonPeriodTimer) UIUtils::SetActive(_estimatedSeasonPeriodTimer->gameObject(), false);
}

// ---- sections, showing and hiding ----

void PvpRatingDialogView::SwitchToPanel(PvpRatingSectionType panelType) {
    // Highlight and visibility are both set by comparing section types, so one pass turns the
    // chosen section on and the others off, with no need to remember the previous one.
    for (const engine::Ref<PvpRatingSectionButtonView>& button : _sectionButtons)
        if (button && button->GameButton()) button->GameButton()->SetHighlight(button->SectionType() == panelType);
    for (const engine::Ref<PvpRatingSectionPanelView>& panel : _sectionPanels)
        if (panel) UIUtils::SetActive(panel->gameObject(), panel->SectionType() == panelType);
}

// Activates the window first and then fades it in from 0. Without a canvas group it simply
// appears.
void PvpRatingDialogView::Show() {
    UIUtils::SetActive(gameObject(), true);
    engine::CanvasGroup* group = _canvasGroup.get();
    if (!group) return;
    // Drops a fade still running from Hide, which would otherwise pull alpha back down after the
    // window was reopened.
    engine::Tweens::Kill(group);
    group->alpha = 0;
    engine::Tweens::FadeTo(group, 1, _fadeAnimationDuration);
}

// Fades out first and deactivates the object only when the fade completes, so the window stays
// active for _fadeAnimationDuration. Without a canvas group it is deactivated at once.
void PvpRatingDialogView::Hide() {
    engine::CanvasGroup* group = _canvasGroup.get();
    if (group) engine::Tweens::Kill(group);
    // The timer is stopped before the fade begins, not after it, so the countdown does not go on
    // during the fade. UpdateSeasonEndTimer enables it again.
    if (_estimatedSeasonPeriodTimer) _estimatedSeasonPeriodTimer->SetEnabled(false);
    const engine::Ref<PvpRatingDialogView> self(this);
    // Shared by both ways out. Hint and timer are hidden along with the window, so the next
    // showing does not start with the old countdown.
    const auto deactivate = [self] {
        PvpRatingDialogView* s = self.get();
        if (!s) return;
        UIUtils::SetActive(s->gameObject(), false);
        ShowPvpDialogLabel(s->_estimatedSeasonPeriodHint.get(), false);
        if (s->_estimatedSeasonPeriodTimer) UIUtils::SetActive(s->_estimatedSeasonPeriodTimer->gameObject(), false);
    };
    if (!group) {
        deactivate();
        return;
    }
    engine::Tweens::FadeTo(group, 0, _fadeAnimationDuration).OnComplete(deactivate);
}

// Undoes what Init and SetupLeagueSeasonRewards set up. RemoveAllListeners empties the button's
// whole list, including listeners that were not added by this view.
void PvpRatingDialogView::OnDestroy() {
    if (_canvasGroup) engine::Tweens::Kill(_canvasGroup.get());
    for (const engine::Ref<PvpRatingSectionButtonView>& button : _sectionButtons)
        if (button && button->GameButton() && button->GameButton()->Button())
            button->GameButton()->Button()->onClick.RemoveAllListeners();
    for (const engine::Ref<GameButtonUI>& button : _closeButtons)
        if (button && button->Button()) button->Button()->onClick.RemoveAllListeners();
    ClearSeasonRewardItems();
}

// ---- texts and the player's summary ----

void PvpRatingDialogView::LocalizeHint() {
    // The text follows _seasonIsEnding, so a language change in the ending state keeps the ending
    // text. Callers that change the state must set the flag before calling this.
    SetPvpDialogText(_estimatedSeasonPeriodHint.get(),
                     LocalizationUtils::LocalizeText(_seasonIsEnding ? _pvpRatingTextKeys._seasonIsEndingText
                                                                     : _pvpRatingTextKeys._estimatedSeasonPeriodHintKey));
}

// Rewrites the texts that can be rebuilt from stored keys, on pooled rows and reward lines too.
// The player's own summary is not among them: its numbers are not kept by these methods, so
// LocalizePlayerLeagueData has to be called with them again.
void PvpRatingDialogView::LocalizeTexts(const std::string& languageName) {
    LocalizeHint();
    for (const engine::Ref<PvpRatingSectionButtonView>& button : _sectionButtons) {
        if (!button) continue;
        const std::string* key = _pvpRatingTextKeys.SectionButtonKey(button->SectionType());
        // A section without a text key leaves its button's caption as it was.
        if (key) SetPvpDialogText(button->LabelText(), LocalizationUtils::LocalizeText(*key));
    }
    SetPvpDialogText(_goldRatingTableHeader.get(), LocalizationUtils::LocalizeText(_pvpRatingTextKeys._goldTableHeaderKey));
    SetPvpDialogText(_platinumRatingTableHeader.get(),
                     LocalizationUtils::LocalizeText(_pvpRatingTextKeys._platinumTableHeaderKey));
    // Goes over the whole pools, so rows hidden at the moment are localized as well.
    for (auto* items : {&_goldRatingTableItems, &_platinumRatingTableItems})
        for (const engine::Ref<RatingTableItemView>& row : *items)
            if (row) row->LocalizeTexts(languageName);
    for (const auto& [league, item] : _seasonRewardItems)
        if (item) item->LocalizeTexts();
    const std::string empty = LocalizationUtils::LocalizeText(_pvpRatingTextKeys._leagueIsEmptyText);
    SetPvpDialogText(_noGoldPlayersLable.get(), empty);
    SetPvpDialogText(_noPlatinumPlayersLable.get(), empty);
}

// Sets the league icon, or hides it when no icon is configured for the league, and leaves the
// texts to LocalizePlayerLeagueData.
void PvpRatingDialogView::UpdatePlayerPvpData(int32_t league, int32_t rank, int32_t rating, int32_t wins,
                                              int32_t loses) {
    const LeagueIcon* icon = FindPvpEntry(_leagueIcons, &LeagueIcon::League, static_cast<LeagueType>(league));
    if (engine::Image* image = _playerLeagueIcon.get()) {
        UIUtils::SetActive(image->gameObject(), icon != nullptr);
        if (icon) image->sprite = icon->_sprite;
    }
    LocalizePlayerLeagueData(league, rank, rating, wins, loses);
}

void PvpRatingDialogView::LocalizePlayerLeagueData(int32_t playerLeague, int32_t playerRank, int32_t playerRating,
                                                   int32_t playerWins, int32_t playerLoses) {
    const std::optional<std::string> leagueKey = PvpLeaguesDB::Instance().GetLeagueTextKey(playerLeague);
    // A league with no text key hides the label and leaves the gradient untouched, since there is
    // no visible text to colour.
    if (!leagueKey || leagueKey->empty()) {
        ShowPvpDialogLabel(_playerLeagueLable.get(), false);
    } else {
        ShowPvpDialogLabel(_playerLeagueLable.get(), true);
        SetPvpDialogText(_playerLeagueLable.get(), LocalizationUtils::LocalizeText(*leagueKey));
        ApplyPvpGradient(_playerLeagueGradient.get(),
                         FindPvpEntry(_leagueGradients, &LeagueGradientData::League, static_cast<LeagueType>(playerLeague)));
    }
    const PvpRatingTextKeys& k = _pvpRatingTextKeys;
    // Each line carries its own visibility rule. Ranks start at 1, so rank 0 is hidden, while 0
    // wins or a rating of 0 is a real value and is shown; only negative numbers hide those lines.
    // The key is a reference into _pvpRatingTextKeys, so the array is for use within this call
    // only.
    const struct {
        engine::Text* label;
        bool visible;
        const std::string& key;
        int32_t value;
    } lines[] = {{_playerRankLable.get(), playerRank > 0, k._playerRankLableTextKey, playerRank},
                 {_playerRatingLable.get(), playerRating >= 0, k._ratingLableTextKey, playerRating},
                 {_playerWinsLable.get(), playerWins >= 0, k._seasonWinsLableTextKey, playerWins},
                 {_playerLosesLable.get(), playerLoses >= 0, k._seasonLosesLableTextKey, playerLoses}};
    for (const auto& line : lines) {
        ShowPvpDialogLabel(line.label, line.visible);
        SetPvpDialogText(line.label, LocalizationUtils::LocalizeText(line.key, {line.value}));
    }
}

// ---- the tables ----

void PvpRatingDialogView::ToggleNoGoldPlayersLable(bool isActive) { ShowPvpDialogLabel(_noGoldPlayersLable.get(), isActive); }

void PvpRatingDialogView::ToggleNoPlatinumPlayersLable(bool isActive) {
    ShowPvpDialogLabel(_noPlatinumPlayersLable.get(), isActive);
}

// Bundles the parts of one league's table, so that filling and fading are written once and serve
// Gold and Platinum alike.
PvpRatingDialogView::Table PvpRatingDialogView::GoldTable() {
    return {_goldRatingTableItems, _goldRatingTableScroll.get(), _goldScrollTopFader.get(), _goldScrollBottomFader.get(),
            _goldFadersAreRequired};
}

PvpRatingDialogView::Table PvpRatingDialogView::PlatinumTable() {
    return {_platinumRatingTableItems, _platinumRatingTableScroll.get(), _platinumScrollTopFader.get(),
            _platinumScrollBottomFader.get(), _platinumFadersAreRequired};
}

// Rows are filled first; the faders are left to a routine that waits for the end of the frame
// before reading the scroll position.
void PvpRatingDialogView::SetupGoldRatingsTable(const std::vector<AccountPvpData>& goldLeagueData) {
    SetupRatingsTable(GoldTable(), goldLeagueData);
    StartOnLobbyUI(FadersStep(true));
}

void PvpRatingDialogView::SetupPlatinumRatingsTable(const std::vector<AccountPvpData>& platinumLeagueData) {
    SetupRatingsTable(PlatinumTable(), platinumLeagueData);
    StartOnLobbyUI(FadersStep(false));
}

// Prefers the lobby as the owner of the routine and falls back to this view when there is no
// lobby. A routine run by the lobby can outlast the view, which is why FadersStep checks its Ref
// after waiting.
void PvpRatingDialogView::StartOnLobbyUI(engine::Routine routine) {
    if (korv::client::LobbyUI* lobby = korv::client::LobbyUI::IsExists() ? korv::client::LobbyUI::Instance() : nullptr)
        lobby->StartCoroutine(std::move(routine));
    else
        StartCoroutine(std::move(routine));
}

// Refills a pool that grows but never shrinks. With 5 rows held and 3 entries, rows 3 and 4 are
// hidden; with 8 entries later, 3 more rows are made. Without a prefab only the rows already held
// are used.
void PvpRatingDialogView::SetupRatingsTable(Table table, const std::vector<AccountPvpData>& data) {
    engine::Transform* content = table.scroll ? table.scroll->content.get() : nullptr;
    while (_ratingTableItemPrefab && table.items.size() < data.size()) {
        RatingTableItemView* row = engine::World::Current().Instantiate(_ratingTableItemPrefab.get(), content);
        // Icons, gradients, keys and colours are given once, when the row is made; later refills
        // call only Setup and LocalizeTexts. A row made before Init would be left without them.
        row->Init(_rankIcons, _rankGradients, _pvpRatingTextKeys._ratingLableTextKey,
                  _pvpRatingTextKeys._ratingWinsLosesLableTextKey, _playerNameColor, _standardNameColor);
        table.items.emplace_back(row);
    }
    for (size_t i = 0; i < table.items.size(); ++i) {
        RatingTableItemView* row = table.items[i].get();
        if (!row) continue;
        UIUtils::SetActive(row->gameObject(), i < data.size());
        if (i >= data.size()) continue;
        const AccountPvpData& entry = data[i];
        // True for the row directly below the player's: with the player at index 4, it is set for
        // index 5. The i > 0 test keeps the first row from reading before the start of the data.
        const bool afterPlayer = i > 0 && data[i - 1].accountId == _accountId;
        row->Setup(entry.leagueRank, entry.name, entry.rating, entry.wins, entry.loses, entry.accountId == _accountId,
                   afterPlayer, entry.leagueRank == entry.rank);
        row->LocalizeTexts("");
    }
}

// Here y is 1 at the top of the list and 0 at the bottom. At y = 0.5 there is more in both
// directions, so a table that requires faders shows both; at 1 only the bottom one, at 0 only the
// top one. The 0.01 margins absorb small deviations at the ends.
void PvpRatingDialogView::ApplyFaders(const Table& table, float y) {
    UIUtils::SetActive(table.bottomFader, table.fadersAreRequired && y > 0.01f);
    UIUtils::SetActive(table.topFader, table.fadersAreRequired && y < 0.99f);
}

engine::Routine PvpRatingDialogView::FadersStep(bool gold) {
    const engine::Ref<PvpRatingDialogView> self(this);
    co_await engine::WaitForEndOfFrame{};
    // Fetched again after the wait, since the view may have been destroyed in the meantime.
    PvpRatingDialogView* s = self.get();
    if (!s) co_return;
    Table table = gold ? s->GoldTable() : s->PlatinumTable();
    table.fadersAreRequired = false;
    ApplyFaders(table, table.scroll ? table.scroll->verticalNormalizedPosition() : 1.0f);
}

// ---- season rewards ----

LeagueSeasonRewardItemView* PvpRatingDialogView::SeasonRewardItem(int32_t league) const {
    // A plain search that returns the first match, or null for a league without a reward line, so
    // callers have to test the result.
    for (const auto& [l, item] : _seasonRewardItems)
        if (l == league) return item.get();
    return nullptr;
}

// Used before a rebuild and on destruction. Each line drops its data and its click handlers before
// its object is destroyed, and a line that is already gone is skipped.
void PvpRatingDialogView::ClearSeasonRewardItems() {
    for (const auto& [league, item] : _seasonRewardItems) {
        LeagueSeasonRewardItemView* line = item.get();
        if (!line) continue;
        line->ClearData();
        line->OnSeasonRewardCollectClick.Clear();
        engine::World::Current().Destroy(line->gameObject());
    }
    _seasonRewardItems.clear();
}

// Rebuilds the reward lines from nothing. The old ones are removed before the prefab is tested, so
// a missing prefab leaves the list empty and not outdated. ActivateSeasonRewardForLeague has to
// come after this call, because it needs the line to exist.
void PvpRatingDialogView::SetupLeagueSeasonRewards(const LeagueRewards& leagueRewards,
                                                   const LeagueSeasonRewardItemView* leagueRewardPrefab,
                                                   const engine::GameObject* rewardContainerPrefab,
                                                   const engine::GameObject* rewardsSeparatorPrefab) {
    ClearSeasonRewardItems();
    if (!leagueRewardPrefab) return;
    const engine::Ref<PvpRatingDialogView> self(this);
    for (const auto& [league, reward] : leagueRewards) {
        LeagueSeasonRewardItemView* line =
            engine::World::Current().Instantiate(leagueRewardPrefab, _leagueSeasonRewardItemsContent.get());
        line->Init(_pvpRatingTextKeys._leagueSeasonRankingRewardLableKey,
                   _pvpRatingTextKeys._collectLeagueSeasonRewardButtonKey);
        // Icon and gradient are looked up separately and either may be null, so a league with
        // incomplete configuration still gets its line.
        const LeagueIcon* icon = FindPvpEntry(_leagueIcons, &LeagueIcon::League, static_cast<LeagueType>(league));
        const LeagueGradientData* gradient =
            FindPvpEntry(_leagueGradients, &LeagueGradientData::League, static_cast<LeagueType>(league));
        line->Setup(league, reward, icon ? &icon->_sprite : nullptr, gradient, rewardContainerPrefab,
                    rewardsSeparatorPrefab);
        line->LocalizeTexts();
        // Passes the line's click on through the view's own event, so a listener subscribes once
        // and is not affected when the lines are rebuilt.
        line->OnSeasonRewardCollectClick.Add([self](int32_t clicked) {
            if (PvpRatingDialogView* s = self.get()) s->OnSeasonRewardCollectClick.Invoke(clicked);
        });
        _seasonRewardItems.emplace_back(league, line);
    }
}

// Marks the Tiers button and enables the reward of one league. A league without a line returns
// before the marker is set, so the marker never points to a reward that is not in the list.
void PvpRatingDialogView::ActivateSeasonRewardForLeague(int32_t league) {
    LeagueSeasonRewardItemView* line = SeasonRewardItem(league);
    if (!line) return;
    for (const engine::Ref<PvpRatingSectionButtonView>& button : _sectionButtons) {
        if (!button || button->SectionType() != PvpRatingSectionType::Tiers) continue;
        if (button->GameButton()) button->GameButton()->SetMarkerVisible(true);
        // Only the first Tiers button gets the marker; the method below stops at the same one, so
        // the two stay in step.
        break;
    }
    line->ToggleRewardActivation(true);
}

// Takes the marker off and disables every reward line, so the caller need not know which league
// was active.
void PvpRatingDialogView::DeactivateReceivingSeasonRewardElements() {
    for (const engine::Ref<PvpRatingSectionButtonView>& button : _sectionButtons) {
        if (!button || button->SectionType() != PvpRatingSectionType::Tiers) continue;
        if (button->GameButton()) button->GameButton()->SetMarkerVisible(false);
        break;
    }
    for (const auto& [league, item] : _seasonRewardItems)
        if (item) item->ToggleRewardActivation(false);
}

// ---- the season countdown ----

void PvpRatingDialogView::UpdateSeasonEndTimer(int64_t currentTimeInSec, int32_t estimatedSeasonDuration) {
    // Cleared before LocalizeHint, which would otherwise still choose the ending text after an
    // earlier season end.
    _seasonIsEnding = false;
    LocalizeHint();
    ShowPvpDialogLabel(_estimatedSeasonPeriodHint.get(), true);
    UITimer* timer = _estimatedSeasonPeriodTimer.get();
    // Without a timer the hint is still shown, but no countdown runs and this method cannot lead
    // to OnLeagueSeasonEnd.
    if (!timer) return;
    UIUtils::SetActive(timer->gameObject(), true);
    // Needed after Hide, which disables the timer as well as hiding its object.
    timer->SetEnabled(true);
    const engine::Ref<PvpRatingDialogView> self(this);
    timer->Show(currentTimeInSec, estimatedSeasonDuration,
                [self] {
                    if (PvpRatingDialogView* s = self.get()) s->CheckSeasonRewardsRediness();
                },
                LocalizationUtils::LocalizeText("sale_days_left"), "");
}

// The counterpart of UpdateSeasonEndTimer: sets the flag, shows the ending text and hides the
// timer. A later UpdateSeasonEndTimer call switches back to the countdown.
void PvpRatingDialogView::ShowSeasonEndingHint() {
    _seasonIsEnding = true;
    LocalizeHint();
    ShowPvpDialogLabel(_estimatedSeasonPeriodHint.get(), true);
    if (_estimatedSeasonPeriodTimer) UIUtils::SetActive(_estimatedSeasonPeriodTimer->gameObject(), false);
}

// Handed to the timer as its callback. The hint is changed before the event goes out, so if a
// listener starts a new countdown straight away, the ending state does not overwrite it.
void PvpRatingDialogView::CheckSeasonRewardsRediness() {
    ShowSeasonEndingHint();
    OnLeagueSeasonEnd.Invoke();
}

}  // namespace KorvaneCommon::UI
