/*
 * Runs the setup screen shown before a PvP battle: it displays the player's rating and win reward,
 * explains the leagues, and passes the chosen mates and armor to the search screen. Prepare
 * attaches the listeners, and OnActivated fills in what the account already knows and asks the
 * server for the current rank. The reply then updates the account and reveals the avatars and,
 * where allowed, the real-players toggle. The account's change event keeps the rating and reward
 * fresh until the screen is left, and that choice is kept in the preferences between visits.
 */
#include "lobby/PvpMissionConfigScreenUI.h"

#include <utility>

#include "account/AccountData.h"
#include "account/GameUtilsAccount.h"
#include "account/SessionAccount.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/UtilitesCore.h"
#include "data/economy/PvpLeaguesDB.h"
#include "data/tables/GameParameters.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyUI.h"
#include "lobby/PvpSearchScreenUI.h"
#include "protocol/messages/responses/GetAccountRankDataResponse.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/LobbyLogic.h"
#include "shell/PvpServices.h"
#include "shell/WebImageLoader.h"
#include "ui/GameButtonUI.h"
#include "ui/MessageBox.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::PvpLeaguesDB;

namespace {

constexpr const char* kOnlyRealOpponentsKey = "pvp_only_real_opponents";
constexpr const char* kFirstPvpOpenKey = "first_pvp_open";
constexpr const char* kPvpMatesKey = "last_pvp_mate_";
// Index of the PvP tokens in the account's cash list.
constexpr size_t kPvpTokensSlot = 3;
// The PvP token glyph before the cost on the play button.
constexpr const char* kPvpTokenGlyph = " \xE2\x80\xB0";

void SetupAvatarFromAccount(engine::GameObject* avatar, const AccountData* account) {
    if (avatar && account) PvpServices::Current().SetupRatingAvatar(*avatar, *account);
}

// The account's current deck of that armour holds exactly the largest deck size.
bool IsPvpDeckFull(const AccountData& account, AccountData::ArmorType armor) {
    // The range check must come before GetCurrentDeck. The cast turns a negative armor value into
    // a huge one, so it is refused as well.
    if (!account.IsArmorUnlocked(armor) || static_cast<size_t>(armor) >= account.currentDecks.size()) return false;
    const AccountData::AccountDeck* deck = account.GetCurrentDeck(armor);
    return deck && deck->GetCardsCount() == GameParameters::maxDeckSize;
}

}  // namespace

PvpMissionConfigScreenUI::PvpMissionConfigScreenUI() = default;
PvpMissionConfigScreenUI::~PvpMissionConfigScreenUI() = default;

void PvpMissionConfigScreenUI::RegisterType() {
    MissionConfigScreenUI::RegisterType();
    engine::ComponentTypes::Register<PvpMissionConfigScreenUI>("PvpMissionConfigScreenUI")
        .Base<MissionConfigScreenUI>()
        .Field("_ratingAvatar", &PvpMissionConfigScreenUI::_ratingAvatar)
        .Field("_ratingAvatarBigScreen", &PvpMissionConfigScreenUI::_ratingAvatarBigScreen)
        .Field("_rewardLabel", &PvpMissionConfigScreenUI::_rewardLabel)
        .Field("_levelSkull", &PvpMissionConfigScreenUI::_levelSkull)
        .Field("_groupsHelp", &PvpMissionConfigScreenUI::_groupsHelp)
        .Field("_openGroupsHelpButton", &PvpMissionConfigScreenUI::_openGroupsHelpButton)
        .Field("_closeGroupsHelpButton", &PvpMissionConfigScreenUI::_closeGroupsHelpButton)
        .Field("_helpShields", &PvpMissionConfigScreenUI::_helpShields)
        .Field("_helpRewards", &PvpMissionConfigScreenUI::_helpRewards)
        .Field("_ratingTableButton", &PvpMissionConfigScreenUI::_ratingTableButton)
        .Field("_pvpRatingDialog", &PvpMissionConfigScreenUI::_pvpRatingDialog)
        .Field("_imageLoader", &PvpMissionConfigScreenUI::_imageLoader)
        .Field("_isOnlyRealPlayersToggle", &PvpMissionConfigScreenUI::_isOnlyRealPlayersToggle)
        .Field("_showPvpRulesButton", &PvpMissionConfigScreenUI::_showPvpRulesButton)
        .Field("_rulesPanel", &PvpMissionConfigScreenUI::_rulesPanel)
        .Field("_defaultRatingURL", &PvpMissionConfigScreenUI::_defaultRatingURL)
        .Message("OnOpenGroupsHelp", &PvpMissionConfigScreenUI::OnOpenGroupsHelp)
        .Message("OnCloseGroupsHelp", &PvpMissionConfigScreenUI::OnCloseGroupsHelp)
        .Message("OnRatingClick", &PvpMissionConfigScreenUI::OnRatingClick);
}

// Lists the cash part of the league's win reward as text, and is empty when the reward has no
// cash. With cash {100, 0, 0, 2}, slots 0 and 3 give two amounts with a space between them.
std::string PvpMissionConfigScreenUI::WinRewardText(int32_t league, AccountData& account) {
    const int32_t rewardId = PvpLeaguesDB::Instance().GetWinRewardForLeague(league, false);
    // A league without a row has no reward to name.
    if (rewardId < 0) return "";
    const auto reward = GameUtilsAccount::GetReward(rewardId, account, false);
    std::string text;
    if (!reward.cash) return text;
    const std::vector<int32_t>& cash = *reward.cash;
    // Reads at most the first five cash slots and stops earlier when the list is shorter.
    for (size_t c = 0; c < 5 && c < cash.size(); ++c) {
        if (cash[c] <= 0) continue;
        if (c > 0) text += " ";
        text += UtilitesCore::CashToString(cash[c], static_cast<int32_t>(c));
    }
    return text;
}

// ---- preparation ----

void PvpMissionConfigScreenUI::Prepare() {
    MissionConfigScreenUI::Prepare();
    // The listeners capture this reference instead of a bare pointer, and each checks it first, so
    // an event that arrives after the screen is gone does nothing.
    const engine::Ref<PvpMissionConfigScreenUI> self(this);
    if (GameButtonUI* table = _ratingTableButton.get()) {
        LobbyLogic* logic = LobbyLogic::IsExists() ? LobbyLogic::Instance() : nullptr;
        // The controller is looked up before the rules panel is set up, because InitRulesPanel
        // below takes it too.
        _pvpRatingDialogController = logic ? logic->PvpRatingDialogController() : nullptr;
        engine::Button* button = table->Button();
        // An initialized rating dialog takes precedence. The older table is used only when there
        // is none and its own dialog object is set, and only then are the league icons loaded,
        // since ShowRatingTable is what uses them.
        if (_pvpRatingDialogController && PvpServices::Current().IsRatingDialogInited(*_pvpRatingDialogController)) {
            if (button) button->onClick.AddListener([self] {
                if (PvpMissionConfigScreenUI* s = self.get()) s->ShowNewRatingDialog();
            });
        } else if (_pvpRatingDialog.get()) {
            if (button) button->onClick.AddListener([self] {
                if (PvpMissionConfigScreenUI* s = self.get()) s->ShowRatingTable();
            });
            LoadLeagueIcons();
        }
    }
    if (engine::Button* open = _openGroupsHelpButton.get())
        open->onClick.AddListener([self] {
            if (PvpMissionConfigScreenUI* s = self.get()) s->OnOpenGroupsHelp();
        });
    if (engine::Button* close = _closeGroupsHelpButton.get())
        close->onClick.AddListener([self] {
            if (PvpMissionConfigScreenUI* s = self.get()) s->OnCloseGroupsHelp();
        });
    // The listener stores the player's choice. Code here that sets the toggle itself uses
    // SetIsOnWithoutNotify, so it does not pass through this handler.
    if (engine::Toggle* toggle = _isOnlyRealPlayersToggle.get())
        toggle->onValueChanged.AddListener([self](bool isOn) {
            if (PvpMissionConfigScreenUI* s = self.get()) s->OnToggleRealPlaySearch(isOn);
        });
    if (engine::GameObject* rules = _rulesPanel.get()) {
        PvpServices::Current().InitRulesPanel(*rules, _pvpRatingDialogController, Account());
        if (GameButtonUI* show = _showPvpRulesButton.get(); show && show->Button())
            show->Button()->onClick.AddListener([self] {
                PvpMissionConfigScreenUI* s = self.get();
                // The panel is looked up again at click time, as it may have been destroyed since
                // Prepare.
                if (s && s->_rulesPanel.get()) PvpServices::Current().ShowRules(*s->_rulesPanel);
            });
    }
}

// Starts one load per league that has an icon key. The icons arrive later and in no fixed order,
// so _leagueIcons may still be partly filled when the rating table opens.
void PvpMissionConfigScreenUI::LoadLeagueIcons() {
    WebImageLoader* loader = _imageLoader.get();
    if (!loader) return;
    const engine::Ref<PvpMissionConfigScreenUI> self(this);
    for (const KorvaneServer::GameData::PvpLeaguesData* row : PvpLeaguesDB::Iterator()) {
        if (row->leagueIconKey.empty()) continue;
        // The league number is copied so that the callback need not hold the table row until the
        // texture arrives.
        const int32_t league = row->league;
        auto arrived = [self, league](engine::Texture2D* texture) {
            PvpMissionConfigScreenUI* s = self.get();
            if (!s || !texture) return;
            // The rectangle spans the whole texture: a 128 by 64 texture gives {0, 0, 128, 64}.
            auto sprite = engine::Sprite::Create(
                texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0, 0});
            // The map must take the pointer first, since the sprite is moved into _leagueSprites
            // on the next line.
            s->_leagueIcons.Set(league, sprite.get());
            s->_leagueSprites.push_back(std::move(sprite));
        };
        // A row reached while the loader's object is inactive is skipped, and nothing here tries
        // it again.
        if (loader->gameObject()->activeInHierarchy())
            loader->StartCoroutine(loader->GetTexture(row->leagueIconKey, std::move(arrived), LEAGUE_IMAGES_GROUP));
    }
}

void PvpMissionConfigScreenUI::OnToggleRealPlaySearch(bool isOn) {
    korv::Preferences::Current().SetInt(kOnlyRealOpponentsKey, isOn ? 1 : 0);
}

// ---- activation ----

void PvpMissionConfigScreenUI::OnActivated() {
    // Set before the base activation, so that the base code already runs with the PvP
    // configuration on.
    SetPvPMissionConfig(true);
    MissionConfigScreenUI::OnActivated();
    SubscribePvpData();
    const engine::Ref<PvpMissionConfigScreenUI> self(this);
    // The reply comes through a callback that checks the reference, so leaving or destroying the
    // screen while the request is pending does no harm to the callback.
    ServerRequest::GetAccountRankData([self](ResponsePtr reply) {
        if (PvpMissionConfigScreenUI* s = self.get()) s->OnRankDataResponse(std::move(reply));
    });
    // The avatars stay hidden until OnRankDataResponse has a valid rank to show. PvpDataUpdate
    // refreshes their content but does not reveal them.
    UIUtils::SetActive(_ratingAvatar.get(), false);
    UIUtils::SetActive(_ratingAvatarBigScreen.get(), false);
    if (engine::Text* label = _rewardLabel.get(); label && Account())
        label->SetText(WinRewardText(Account()->GetLeague(), *Account()));
    UIUtils::SetActive(_levelSkull.get(), false);
    ChooseMates(kPvpMatesKey);
    SetupGroupsHelp();
    const int32_t league = Account() ? Account()->GetLeague() : 0;
    const int32_t cost = PvpLeaguesDB::Instance().GetTokenCost(league);
    if (engine::Text* play = _playLabel.get()) {
        std::string text = LocalizationUtils::LocalizeText("button_play");
        // The cost is added only from 1 up: a cost of 3 gives the play text, the token glyph and
        // 3, while a free league shows the play text alone.
        if (cost >= 1) text += kPvpTokenGlyph + std::to_string(cost);
        play->SetText(text);
    }
    if (engine::Toggle* toggle = _isOnlyRealPlayersToggle.get()) {
        UIUtils::SetActive(toggle->gameObject(), false);
        // Must not notify: the listener would store 0 and wipe the player's saved choice before it
        // is read below.
        toggle->SetIsOnWithoutNotify(false);
    }
    korv::Preferences& preferences = korv::Preferences::Current();
    // The saved choice survives only if the league allows it. A stored 1 in a league that does not
    // is written back as 0, so it stays off even after the player reaches a league that does.
    const bool onlyReal = PvpLeaguesDB::Instance().CanLeaguePlayWithOnlyRealPlayers(league) &&
                          preferences.GetInt(kOnlyRealOpponentsKey, 0) == 1;
    preferences.SetInt(kOnlyRealOpponentsKey, onlyReal ? 1 : 0);
}

// Fills the help panel with one shield and one reward text per league, and opens it by itself on
// the first visit only.
void PvpMissionConfigScreenUI::SetupGroupsHelp() {
    engine::GameObject* help = _groupsHelp.get();
    if (!help) return;
    IPvpServices& services = PvpServices::Current();
    for (const auto& shield : _helpShields)
        if (engine::GameObject* s = shield.get()) {
            // Help shields stand for leagues and not for a player, so the gems and the name are
            // switched off.
            services.SetRatingAvatarGems(*s, false);
            services.SetRatingAvatarNameVisible(*s, false);
        }
    if (PvpLeaguesDB::Count() > 0) {
        const int32_t lowest = PvpLeaguesDB::Instance().GetLowestLeague();
        for (const KorvaneServer::GameData::PvpLeaguesData* row : PvpLeaguesDB::Iterator()) {
            // Slots count up from the lowest league: if that is 3, league 5 goes to slot 2.
            // Leagues beyond the last slot are skipped, separately for shields and rewards, as the
            // two lists may differ in length.
            const int64_t i = static_cast<int64_t>(row->league) - lowest;
            if (i < static_cast<int64_t>(_helpShields.size()))
                if (engine::GameObject* s = _helpShields[static_cast<size_t>(i)].get())
                    services.SetupRatingAvatar(*s, 0, row->league, -1, "");
            if (i < static_cast<int64_t>(_helpRewards.size()) && Account())
                if (engine::Text* t = _helpRewards[static_cast<size_t>(i)].get()) t->SetText(WinRewardText(row->league, *Account()));
        }
    }
    korv::Preferences& preferences = korv::Preferences::Current();
    if (preferences.GetInt(kFirstPvpOpenKey, 0) == 0) {
        preferences.SetInt(kFirstPvpOpenKey, 1);
        // Saved at once, so the panel does not open by itself again even if the game ends
        // abruptly.
        preferences.Save();
        UIUtils::SetActive(help, true);
    } else {
        UIUtils::SetActive(help, false);
    }
}

void PvpMissionConfigScreenUI::OnOpenGroupsHelp() { UIUtils::SetActive(_groupsHelp.get(), true); }
void PvpMissionConfigScreenUI::OnCloseGroupsHelp() { UIUtils::SetActive(_groupsHelp.get(), false); }

void PvpMissionConfigScreenUI::SetupRatingAvatars() {
    SetupAvatarFromAccount(_ratingAvatar.get(), Account());
    SetupAvatarFromAccount(_ratingAvatarBigScreen.get(), Account());
}

void PvpMissionConfigScreenUI::OnRankDataResponse(ResponsePtr reply) {
    // The cast also gives null for an empty reply. In either case the method stops here, and the
    // avatars and the toggle stay hidden as OnActivated left them.
    const auto* rank = dynamic_cast<const KorvaneServer::Operations::GetAccountRankDataResponse*>(reply.get());
    if (!rank) {
        Log::Error(gameObject()->name() + ": wrong response recieved");
        return;
    }
    if (AccountData* account = Account()) {
        // The reply is stored in the account first, because the avatars and the league below are
        // read from the account and not from the reply.
        account->cachedLeague = rank->league;
        account->cachedRank = rank->rank;
        account->leagueRank = rank->leagueRank;
        account->cachedLeagueRank = rank->leagueRank;
        account->UpdatePvpData(rank->league, rank->rank);
    }
    SetupRatingAvatars();
    UIUtils::SetActive(_ratingAvatar.get(), true);
    UIUtils::SetActive(_ratingAvatarBigScreen.get(), true);
    const int32_t league = Account() ? Account()->GetLeague() : 0;
    // The toggle needs both the server's word that the player is qualified and a league that
    // permits such matches. This is stricter than the check in OnActivated, which knows only the
    // league.
    const bool shown = rank->isQualifiedForLeagues && PvpLeaguesDB::Instance().CanLeaguePlayWithOnlyRealPlayers(league);
    korv::Preferences& preferences = korv::Preferences::Current();
    const bool on = shown && preferences.GetInt(kOnlyRealOpponentsKey, 0) == 1;
    if (engine::Toggle* toggle = _isOnlyRealPlayersToggle.get()) {
        UIUtils::SetActive(toggle->gameObject(), shown);
        toggle->SetIsOnWithoutNotify(on);
    }
    // When the toggle is not shown the stored choice becomes 0, so a hidden toggle cannot leave
    // the option on.
    preferences.SetInt(kOnlyRealOpponentsKey, on ? 1 : 0);
}

void PvpMissionConfigScreenUI::PvpDataUpdate() {
    // Changes that come while the screen is hidden are ignored, as OnActivated reads the account
    // afresh.
    if (!gameObject()->activeInHierarchy()) return;
    SetupRatingAvatars();
    if (engine::Text* label = _rewardLabel.get(); label && Account())
        label->SetText(WinRewardText(Account()->GetLeague(), *Account()));
}

void PvpMissionConfigScreenUI::SubscribePvpData() {
    // Dropping the earlier subscription first keeps repeated activations from adding a second
    // listener.
    UnsubscribePvpData();
    if (!Account()) return;
    // The account is remembered so that the listener is later removed from the one it was added
    // to, even if the session has switched accounts.
    _pvpDataAccount = Account();
    const engine::Ref<PvpMissionConfigScreenUI> self(this);
    _pvpDataListener = Account()->OnPvpDataChanged.Add([self] {
        if (PvpMissionConfigScreenUI* s = self.get()) s->PvpDataUpdate();
    });
}

// An account the session no longer holds may be gone: it is only forgotten.
void PvpMissionConfigScreenUI::UnsubscribePvpData() {
    if (_pvpDataAccount && _pvpDataAccount == SessionAccount::Get())
        _pvpDataAccount->OnPvpDataChanged.Remove(_pvpDataListener);
    // Clearing the pointer makes a second call harmless, which matters because both OnDeactivated
    // and OnDestroy unsubscribe.
    _pvpDataAccount = nullptr;
}

// ---- rating ----

void PvpMissionConfigScreenUI::ShowNewRatingDialog() {
    AnalyticsHelper::OnOpenSocialNetwork(SocialNetworks::RatingPage);
    if (_pvpRatingDialogController) PvpServices::Current().ShowRatingDialog(*_pvpRatingDialogController);
}

void PvpMissionConfigScreenUI::ShowRatingTable() {
    AnalyticsHelper::OnOpenSocialNetwork(SocialNetworks::RatingPage);
    // Passes whatever icons have loaded so far.
    if (engine::GameObject* dialog = _pvpRatingDialog.get()) PvpServices::Current().ShowOlderRatingTable(*dialog, _leagueIcons);
}

void PvpMissionConfigScreenUI::OnRatingClick() {
    AnalyticsHelper::OnOpenSocialNetwork(SocialNetworks::RatingPage);
    std::string address = LocalizationUtils::LocalizeText("player_rating_url");
    // A localized text without "http" is taken to be no address, and the default is used in its
    // place.
    if (address.find("http") == std::string::npos) address = _defaultRatingURL;
    const int64_t id = Account() ? Account()->id : 0;
    // The id is joined on without a separator, so both addresses must end exactly where it
    // belongs. Without an account the id is 0.
    KorvaneServer::ClientServices::UrlOpener().OpenURL(address + std::to_string(id));
}

// ---- starting ----

void PvpMissionConfigScreenUI::OnStartGame(int32_t, const std::vector<PlayerUnits>& selectedMates, ArmorType selectedArmor) {
    if (!Account()) return;
    // The deck is checked before the tokens, so a player who lacks both is sent to fix the deck
    // first.
    if (!IsPvpDeckFull(*Account(), selectedArmor)) {
        if (auto* lobby = korv::client::LobbyUI::IsExists() ? korv::client::LobbyUI::Instance() : nullptr)
            lobby->ShowNotEnoughCardsDialog(static_cast<int32_t>(selectedArmor), CurrentDeckId(selectedArmor));
        return;
    }
    // The same lookup gives the cost on the play button, but it is repeated here because the
    // league may have changed since activation.
    const int32_t cost = PvpLeaguesDB::Instance().GetTokenCost(Account()->GetLeague());
    // A cash list too short to have the token slot counts as zero tokens. A league that costs 0
    // still passes, since 0 is not less than 0.
    const int32_t tokens = Account()->cash.size() > kPvpTokensSlot ? Account()->cash[kPvpTokensSlot] : 0;
    // The balance is only compared here; this method takes nothing from it.
    if (tokens < cost) {
        MessageBox::ShowMessage("not_enough_tokens_text", "button_ok", nullptr, "", nullptr, "", nullptr);
        return;
    }
    auto* lobby = korv::client::LobbyUI::IsExists() ? korv::client::LobbyUI::Instance() : nullptr;
    auto* search = lobby ? dynamic_cast<PvpSearchScreenUI*>(lobby->PvpSearchScreen()) : nullptr;
    // Without a lobby or a screen of the expected type the start is dropped with no message.
    if (!search) return;
    // Setup comes before activation, so the search screen already has the mates and armor when it
    // opens.
    search->Setup(selectedMates, selectedArmor);
    ActivateScreen(search);
}

// ---- leaving ----

void PvpMissionConfigScreenUI::OnDeactivated() {
    // Stops account events before the base class tears down its part of the screen.
    UnsubscribePvpData();
    if (engine::GameObject* rules = _rulesPanel.get()) PvpServices::Current().HideRules(*rules, false);
    MissionConfigScreenUI::OnDeactivated();
}

void PvpMissionConfigScreenUI::OnDestroy() {
    MissionConfigScreenUI::OnDestroy();
    // Clears every listener on the control, not just the one added in Prepare.
    if (engine::Toggle* toggle = _isOnlyRealPlayersToggle.get()) toggle->onValueChanged.RemoveAllListeners();
    if (GameButtonUI* table = _ratingTableButton.get(); table && table->Button()) table->Button()->onClick.RemoveAllListeners();
    if (GameButtonUI* rules = _showPvpRulesButton.get(); rules && rules->Button()) rules->Button()->onClick.RemoveAllListeners();
    // Repeated here for a screen that is destroyed without being deactivated first.
    UnsubscribePvpData();
    // Counterpart of InitRulesPanel in Prepare; leaving the screen only hides the panel, so it can
    // be shown again on the next visit.
    if (engine::GameObject* rules = _rulesPanel.get()) PvpServices::Current().DisposeRulesPanel(*rules);
}

}  // namespace KorvaneCommon::UI
