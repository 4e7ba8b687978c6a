/*
 * Fills the arena rules panel from the PvP configuration and the player's account, then shows and
 * hides it by fading a canvas group. Init comes first: it stores the configuration, wires the hide
 * buttons, fills the league table, subscribes to language changes and leaves the panel inactive.
 * ShowRules and HideRules then take turns, and the hide buttons respond only between the end of a
 * fade in and the start of the next hide. Callbacks that may run later hold a Ref to the panel and
 * look it up again before using it. OnDispose undoes the subscriptions made by Init.
 */
#include "progression/RulesPanelView.h"

#include "account/AccountData.h"
#include "account/GameUtilsAccount.h"
#include "core/LocalizationUtils.h"
#include "data/economy/PvpLeaguesDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyUI.h"
#include "ui/GameButtonUI.h"
#include "ui/UIUtils.h"
#include "ui/settings/SettingsDialogController.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::PvpLeaguesDB;

void RulesPanelView::RegisterType() {
    using V = RulesPanelView;
    engine::ComponentTypes::Register<V>("RulesPanelView")
        .Field("_canvasGroup", &V::_canvasGroup)
        .Field("_hidePvpRulesButtons", &V::_hidePvpRulesButtons)
        .Field("_headerLable", &V::_headerLable)
        .Field("_subheaderLable", &V::_subheaderLable)
        .Field("_descriptionText", &V::_descriptionText)
        .Field("_leagueRewardTableLable", &V::_leagueRewardTableLable)
        .Field("_leaguesColumnText", &V::_leaguesColumnText)
        .Field("_rewardsCashColumnText", &V::_rewardsCashColumnText)
        .Field("_contentLayoutGroup", &V::_contentLayoutGroup)
        .Field("_leagueTextsLine", &V::_leagueTextsLine)
        .Field("_leagueImagesLine", &V::_leagueImagesLine)
        .Field("_leagueRewardTexts", &V::_leagueRewardTexts);
}

RulesPanelView::~RulesPanelView() = default;

// The const_cast is there because _config is a Ref to a non-const type; this class only reads
// through it. A null config is accepted: league pictures are then hidden, texts keep what they
// had, and fades last 0 seconds.
void RulesPanelView::Init(const PvpRatingConfig* config, KorvaneServer::GameData::AccountData* account) {
    _config = const_cast<PvpRatingConfig*>(config);
    const engine::Ref<RulesPanelView> self(this);
    for (const engine::Ref<GameButtonUI>& button : _hidePvpRulesButtons) {
        if (!button || !button->Button()) continue;
        button->Button()->onClick.AddListener([self] {
            if (RulesPanelView* s = self.get()) s->HideRules(true);
        });
    }
    // The panel starts hidden, so its buttons stay off until ShowRules has finished fading in.
    SetHideButtonsInteractable(false);
    for (const LeagueImageData& entry : _leagueImagesLine) {
        engine::Image* image = entry.Image();
        if (!image) continue;
        // A league with no sprite in the configuration has its picture object switched off, so no
        // stale or blank image stands in the row.
        const std::string* sprite = config ? config->LeagueSprite(static_cast<int32_t>(entry.League())) : nullptr;
        if (sprite) image->sprite = *sprite;
        UIUtils::SetActive(image->gameObject(), sprite != nullptr);
    }
    for (const LeagueTextData& entry : _leagueRewardTexts) {
        engine::Text* text = entry.Text();
        if (!text) continue;
        const int32_t rewardId = PvpLeaguesDB::Instance().GetWinRewardForLeague(static_cast<int32_t>(entry.League()), true);
        // Zero is what the table shows when there is no account, no reward id above 0, or a reward
        // without cash. Otherwise the first cash entry is the credits: a reward whose cash list is
        // {250, 3} shows "250".
        int32_t credits = 0;
        if (account && rewardId > 0) {
            const GameUtilsAccount::CashAndCardsReward reward = GameUtilsAccount::GetReward(rewardId, *account, false);
            if (reward.cash && !reward.cash->empty()) credits = reward.cash->front();
        }
        text->SetText(std::to_string(credits));
    }
    // LocalizeTexts does not read its argument; it looks each key up again, so any string would do
    // here.
    LocalizeTexts("");
    // The id doubles as a flag: a second Init finds it set and does not subscribe again, which
    // would localise the panel twice for each language change.
    if (!_languageListener)
        _languageListener = SettingsDialogController::OnLanguageChanged().Add([self](const std::string& language) {
            if (RulesPanelView* s = self.get()) s->LocalizeTexts(language);
        });
    // Read after LocalizeTexts, yet not affected by the nudge that call schedules, because the
    // coroutine waits half a second before it changes the spacing. This is the value an animated
    // hide goes back to.
    if (_contentLayoutGroup) _defaultLayoutGroupSpacing = _contentLayoutGroup->spacing;
    UIUtils::SetActive(gameObject(), false);
}

void RulesPanelView::LocalizeTexts(const std::string&) {
    if (const PvpRatingConfig* config = _config.get()) {
        // Pairs each label with the address of its key inside the configuration, so no key is
        // copied and one loop can skip the labels that are not set.
        const std::pair<engine::Text*, const std::string*> texts[] = {
            {_headerLable.get(), &config->_arenaRulesHeaderTextKey},
            {_subheaderLable.get(), &config->_arenaRulesSubheaderTextKey},
            {_descriptionText.get(), &config->_arenaRulesDescriptionTextKey},
            {_leagueRewardTableLable.get(), &config->_arenaRulesRewardsLableKey},
            {_leaguesColumnText.get(), &config->_arenaRulesLeaguesLableKey},
            {_rewardsCashColumnText.get(), &config->_arenaRulesRewardsCashLableKey}};
        for (const auto& [text, key] : texts)
            if (text) text->SetText(LocalizationUtils::LocalizeText(*key));
        for (const LeagueTextData& entry : _leagueTextsLine) {
            if (!entry.Text()) continue;
            const std::string* key = config->LeagueShortLableKey(static_cast<int32_t>(entry.League()));
            // A missing or empty key clears the label instead of leaving the previous language's
            // text in it.
            entry.Text()->SetText(key && !key->empty() ? LocalizationUtils::LocalizeText(*key) : std::string());
        }
    }
    // The lobby is preferred as the coroutine's host because the panel itself is usually inactive
    // here, as at the end of Init. Without a lobby the panel runs it only when active in the
    // hierarchy; otherwise the nudge is skipped.
    if (korv::client::LobbyUI* lobby = korv::client::LobbyUI::IsExists() ? korv::client::LobbyUI::Instance() : nullptr)
        lobby->StartCoroutine(UpdateTextContentsSize());
    else if (gameObject()->activeInHierarchy())
        StartCoroutine(UpdateTextContentsSize());
}

engine::Routine RulesPanelView::UpdateTextContentsSize() {
    // The coroutine may run on the lobby and outlast the panel, so it keeps a Ref and resolves it
    // only after the wait.
    const engine::Ref<RulesPanelView> self(this);
    co_await engine::WaitForSeconds{0.5f};
    RulesPanelView* s = self.get();
    // Nudges add up: with a spacing of 10, two language changes give 10.2 until it is restored.
    if (s && s->_contentLayoutGroup) s->_contentLayoutGroup->spacing += 0.1f;
}

void RulesPanelView::SetHideButtonsInteractable(bool interactable) {
    for (const engine::Ref<GameButtonUI>& button : _hidePvpRulesButtons)
        if (button && button->Button()) button->Button()->interactable = interactable;
}

// The object is activated before the fade starts. With no canvas group there is nothing to fade,
// so the buttons are enabled at once instead of on completion.
void RulesPanelView::ShowRules() {
    UIUtils::SetActive(gameObject(), true);
    engine::CanvasGroup* group = _canvasGroup.get();
    const float duration = _config ? _config->FadeAnimationDuration() : 0;
    if (!group) {
        SetHideButtonsInteractable(true);
        return;
    }
    // Ends a fade still running on the group, so that a show and a hide do not both drive the same
    // alpha.
    engine::Tweens::Kill(group);
    group->alpha = 0;
    const engine::Ref<RulesPanelView> self(this);
    engine::Tweens::FadeTo(group, 1, duration).OnComplete([self] {
        if (RulesPanelView* s = self.get()) s->SetHideButtonsInteractable(true);
    });
}

// Buttons go off first, so a second click during the fade cannot start another hide. Without
// animation, or without a canvas group, the panel is deactivated immediately.
void RulesPanelView::HideRules(bool isAnimated) {
    SetHideButtonsInteractable(false);
    engine::CanvasGroup* group = _canvasGroup.get();
    if (!isAnimated || !group) {
        if (group) group->alpha = 0;
        UIUtils::SetActive(gameObject(), false);
        return;
    }
    engine::Tweens::Kill(group);
    const engine::Ref<RulesPanelView> self(this);
    engine::Tweens::FadeTo(group, 0, _config ? _config->FadeAnimationDuration() : 0).OnComplete([self] {
        RulesPanelView* s = self.get();
        if (!s) return;
        // The object stays active until the fade is over; deactivating it earlier would cut the
        // animation short.
        if (s->_contentLayoutGroup) s->_contentLayoutGroup->spacing = s->_defaultLayoutGroupSpacing;
        UIUtils::SetActive(s->gameObject(), false);
    });
}

void RulesPanelView::OnDispose() {
    for (const engine::Ref<GameButtonUI>& button : _hidePvpRulesButtons)
        if (button && button->Button()) button->Button()->onClick.RemoveAllListeners();
    SettingsDialogController::OnLanguageChanged().Remove(_languageListener);
    // Clearing the id lets a later Init subscribe again.
    _languageListener = {};
}

}  // namespace KorvaneCommon::UI
