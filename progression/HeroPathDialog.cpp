/*
 * Turns the account's first personal tournament and its design rows into a slot map, and keeps
 * that screen in step with the account. Setup does the whole build and sets _isTournamentReady to
 * true only at its end, and Show obeys that flag, so Setup has to run first. The countdown's end
 * calls Setup again or closes the screen. Opening a slot goes from OpenSlot to the server and back
 * to OnSlotOpened, which books prices and rewards on the local account before the labels are
 * refreshed. Callbacks hold a Ref because the dialog may be gone when they run.
 */
#include "progression/HeroPathDialog.h"

#include <algorithm>
#include <climits>
#include <string>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/PersonalTournamentReach.h"
#include "account/SessionAccount.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "data/economy/PersonalTournamentState.h"
#include "data/economy/PersonalTournamentsDB.h"
#include "data/economy/PersonalTournamentsSlotsDB.h"
#include "data/tables/GameParameters.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/HeroPathBuyPointsDialog.h"
#include "progression/HeroPathLobbyButton.h"
#include "progression/HeroPathRulesDialog.h"
#include "progression/HeroPathSlotOpenDialog.h"
#include "progression/HeroPathTopology.h"
#include "progression/HeroPathTopologyGenerator.h"
#include "progression/RewardsScreenUI.h"
#include "protocol/messages/responses/OpenHeroPathSlotResponse.h"
#include "protocol/session/ServerRequest.h"
#include "shell/WebImageLoader.h"
#include "ui/UITimer.h"
#include "ui/UIUtils.h"

namespace korv::client {

namespace engine = korv::engine;
using KorvaneCommon::RowData;
using KorvaneCommon::SlotData;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::PersonalTournamentReach;
using KorvaneServer::GameData::PersonalTournamentsDB;
using KorvaneServer::GameData::PersonalTournamentsSlotsDB;
using KorvaneServer::GameData::PersonalTournamentState;

namespace {

// The account's personal tournament: the first of its list, or null.
PersonalTournamentState* HeroPathDialogTournament() {
    AccountData* account = SessionAccount::Get();
    if (!account || !account->PersonalTournaments() || account->PersonalTournaments()->empty()) return nullptr;
    // This points into the account's own list, so writes through it change the account; callers
    // fetch it again each time instead of keeping it.
    return &account->PersonalTournaments()->front();
}

void HeroPathDialogShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (const engine::Ref<engine::GameObject>& o : objects)
        if (o) UIUtils::SetActive(o.get(), shown);
}

// Rows 0..max row of the tournament's slots, each empty design slot counted in its row's width but given no
// slot; reachable as the one pass of PersonalTournamentReach finds them.
std::vector<RowData> HeroPathDialogRows(int32_t tournamentDataId,
                                        const std::vector<const KorvaneServer::GameData::PersonalTournamentSlotData*>& slots,
                                        const korv::List<int32_t>& claimed) {
    int32_t maxRow = 0;
    for (const auto* slot : slots) maxRow = std::max(maxRow, slot->rowIndex);
    const korv::HashSet<int32_t> reachable = PersonalTournamentReach::ReachableSlots(
        PersonalTournamentReach::Rows(tournamentDataId), std::vector<int32_t>(claimed.begin(), claimed.end()));
    // Starting from 0 gives at least one row, and a row index nobody uses stays as an empty row:
    // slots in rows 0 and 2 make three rows.
    std::vector<RowData> rows(static_cast<size_t>(maxRow) + 1);
    for (const auto* slot : slots) {
        // A negative index would turn into a huge size_t below and reach outside rows.
        if (slot->rowIndex < 0) continue;
        RowData& row = rows[static_cast<size_t>(slot->rowIndex)];
        // Counted before the empty check, so a row of three design slots with one empty has
        // MaxSlots 3 but two entries in Slots.
        ++row.MaxSlots;
        if (slot->IsEmpty()) continue;
        SlotData data;
        data.DataId = slot->id;
        data.Position = slot->colIndex;
        data.Row = slot->rowIndex;
        data.Keys = slot->rewardKeysPrice;
        data.Points = slot->rewardPointsPrice;
        data.RewardId = slot->rewardId;
        for (const auto& link : slot->ConnectedSlots) data.Connections.push_back({link.Index, link.Row});
        // The two flags are independent: a reachable slot not yet claimed is openable, a reachable
        // claimed one counts as claimed, and an unreachable one is neither.
        data.IsOpened = reachable.Contains(slot->id);
        data.IsAvailable = std::find(claimed.begin(), claimed.end(), slot->id) == claimed.end();
        row.Slots.push_back(std::move(data));
    }
    return rows;
}

}  // namespace

void HeroPathDialog::RegisterType() {
    engine::ComponentTypes::Register<HeroPathDialog>("HeroPathDialog")
        .Field("_topologyGenerator", &HeroPathDialog::_topologyGenerator)
        .Field("_topology", &HeroPathDialog::_topology)
        .Field("_webImageLoader", &HeroPathDialog::_webImageLoader)
        .Field("_personalTournamentIcon", &HeroPathDialog::_personalTournamentIcon)
        .Field("_loadImageDecor", &HeroPathDialog::_loadImageDecor)
        .Field("_topologyScroll", &HeroPathDialog::_topologyScroll)
        .Field("_pointsLabel", &HeroPathDialog::_pointsLabel)
        .Field("_keysLabel", &HeroPathDialog::_keysLabel)
        .Field("_rulesLabel", &HeroPathDialog::_rulesLabel)
        .Field("_timer", &HeroPathDialog::_timer)
        .Field("_lobbyButton", &HeroPathDialog::_lobbyButton)
        .Field("_rulesDialog", &HeroPathDialog::_rulesDialog)
        .Field("_heroPathBuyPointsDialog", &HeroPathDialog::_heroPathBuyPointsDialog)
        .Field("_heroPathSlotOpenDialog", &HeroPathDialog::_heroPathSlotOpenDialog)
        .Field("_objectsToHideWhenEventEnds", &HeroPathDialog::_objectsToHideWhenEventEnds)
        .Field("_objectsToShowWhenEventEnds", &HeroPathDialog::_objectsToShowWhenEventEnds)
        .Message("OnRulesClick", &HeroPathDialog::OnRulesClick)
        .Message("OnBuyPointsClick", &HeroPathDialog::OnBuyPointsClick)
        .Message("Hide", &HeroPathDialog::Hide);
}

// Defined here because the unique_ptr member needs the complete Sprite type to destroy it, while
// the header only declares that class.
HeroPathDialog::HeroPathDialog() = default;
HeroPathDialog::~HeroPathDialog() = default;

void HeroPathDialog::Setup() {
    if (_rulesDialog) UIUtils::SetActive(_rulesDialog->gameObject(), false);
    // Cleared before any early return, so a failed build cannot leave the flag of an earlier one
    // standing and Show stays without effect.
    _isTournamentReady = false;
    PersonalTournamentState* state = HeroPathDialogTournament();
    const auto* design = state ? PersonalTournamentsDB::TryGet(state->TournamentDataId) : nullptr;
    if (!design || !design->enabled) return;
    LoadIcon(design->imageKey);
    const auto* slots = PersonalTournamentsSlotsDB::GetSlotsByTournamentId(state->TournamentDataId);
    if (!slots || slots->empty()) return;
    std::vector<RowData> rows = HeroPathDialogRows(state->TournamentDataId, *slots, state->ClaimedRewardSlots);
    if (KorvaneClient::UI::HeroPathTopologyGenerator* generator = _topologyGenerator.get()) generator->Generate(std::move(rows));
    if (_topologyScroll) _topologyScroll->SetVerticalNormalizedPosition(1);
    if (_rulesLabel) _rulesLabel->SetText(LocalizationUtils::LocalizeText("hero_path_rules_" + design->localizationKey));
    RefreshPointsAndKeys();
    StartCountdown(*state);
    _isTournamentReady = true;
}

void HeroPathDialog::LoadIcon(const std::string& imageKey) {
    if (_loadImageDecor) UIUtils::SetActive(_loadImageDecor.get(), true);
    if (_personalTournamentIcon) UIUtils::SetActive(_personalTournamentIcon->gameObject(), false);
    WebImageLoader* loader = _webImageLoader.get();
    // Without an active loader no request starts, so the loading decor stays on and the icon stays
    // hidden.
    if (!loader || !loader->gameObject()->activeInHierarchy()) return;
    const engine::Ref<HeroPathDialog> self(this);
    auto arrived = [self](engine::Texture2D* texture) {
        HeroPathDialog* s = self.get();
        if (!s || !texture) return;
        if (s->_loadImageDecor) UIUtils::SetActive(s->_loadImageDecor.get(), false);
        engine::Image* icon = s->_personalTournamentIcon.get();
        if (!icon) return;
        UIUtils::SetActive(icon->gameObject(), true);
        // The dialog owns the sprite and the icon is given its bare pointer; the assignment frees
        // the previous sprite, so overrideSprite has to be set right after it.
        s->_iconSprite = engine::Sprite::Create(
            texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0, 0});
        icon->overrideSprite = s->_iconSprite.get();
    };
    loader->StartCoroutine(loader->GetTexture(imageKey, std::move(arrived), "hero_path"));
}

void HeroPathDialog::StartCountdown(const PersonalTournamentState& state) {
    const int64_t now = GameUtilsCore::CurrentServerTime() / 1000;
    // Both times are milliseconds cut to whole seconds: an EndTime of 100000 at a server time of
    // 40000 leaves 60.
    int64_t left = state.EndTime / 1000 - now;
    const engine::Ref<HeroPathDialog> self(this);
    std::function<void()> onEnd;
    // The second in which left is exactly 0 still counts as running.
    const bool running = left >= 0;
    HeroPathDialogShowAll(_objectsToHideWhenEventEnds, running);
    HeroPathDialogShowAll(_objectsToShowWhenEventEnds, !running);
    if (running) {
        // Setup comes back to this method with a fresh time, and the other branch takes over once
        // left is below 0.
        onEnd = [self] {
            if (HeroPathDialog* s = self.get()) s->Setup();
        };
    } else {
        // left is below 0 here, the seconds since the end: 30 seconds past with a period of 100
        // gives 70 more, after which the screen closes.
        left += GameParameters::personalTournamentsEndTimeSec;
        onEnd = [self] {
            if (HeroPathDialog* s = self.get()) UIUtils::SetActive(s->gameObject(), false);
        };
    }
    // The clamp comes before the cast so that a very distant end stays at the 32-bit limit instead
    // of wrapping.
    if (KorvaneCommon::UI::UITimer* timer = _timer.get())
        timer->Show(now, static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX)), std::move(onEnd),
                    LocalizationUtils::LocalizeText("sale_days_left"), "", false);
}

void HeroPathDialog::Show() {
    if (_isTournamentReady) UIUtils::SetActive(gameObject(), true);
}

void HeroPathDialog::Hide() { UIUtils::SetActive(gameObject(), false); }

void HeroPathDialog::Initialize(const PersonalTournamentState* state) {
    if (_lobbyButton) _lobbyButton->Setup(state);
}

void HeroPathDialog::RefreshPointsAndKeys() {
    const PersonalTournamentState* state = HeroPathDialogTournament();
    if (!state) return;
    if (_keysLabel) _keysLabel->SetText(std::to_string(state->Keys));
    if (_pointsLabel) _pointsLabel->SetText(std::to_string(state->Points));
}

void HeroPathDialog::OnRulesClick() {
    const PersonalTournamentState* state = HeroPathDialogTournament();
    KorvaneCommon::UI::HeroPathRulesDialog* rules = _rulesDialog.get();
    if (!state || !rules) return;
    // Filled before it is switched on, so the coroutine lays out the new tournament's texts.
    rules->SetupRules(*state);
    UIUtils::SetActive(rules->gameObject(), true);
    StartCoroutine(RefreshRulesCanvas());
}

engine::Routine HeroPathDialog::RefreshRulesCanvas() {
    // A Ref copy lives through the waits, and it is tested after each one because the rules dialog
    // may be destroyed in between.
    const engine::Ref<KorvaneCommon::UI::HeroPathRulesDialog> rules = _rulesDialog;
    if (!rules) co_return;
    // Transparent through both waits, given a canvas group, so switching the object off and on
    // again does not show; the last line restores it.
    if (engine::CanvasGroup* group = rules->CanvasGroup()) group->alpha = 0;
    co_await engine::WaitForEndOfFrame{};
    if (!rules) co_return;
    UIUtils::SetActive(rules->gameObject(), false);
    co_await engine::WaitForEndOfFrame{};
    if (!rules) co_return;
    UIUtils::SetActive(rules->gameObject(), true);
    if (engine::CanvasGroup* group = rules->CanvasGroup()) group->alpha = 1;
}

void HeroPathDialog::OnBuyPointsClick() {
    if (_heroPathBuyPointsDialog) _heroPathBuyPointsDialog->Show();
}

void HeroPathDialog::OpenSlotDialog(const SlotData& slot) {
    KorvaneCommon::UI::HeroPathSlotOpenDialog* dialog = _heroPathSlotOpenDialog.get();
    if (!dialog) return;
    dialog->Setup(slot);
    UIUtils::SetActive(dialog->gameObject(), true);
}

void HeroPathDialog::OpenSlot(int32_t slotId) {
    const engine::Ref<HeroPathDialog> self(this);
    KorvaneServer::ServerRequest::OpenHeroPathSlot(
        [self](std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response) {
            if (HeroPathDialog* s = self.get()) s->OnSlotOpened(response);
        },
        slotId);
}

void HeroPathDialog::OnSlotOpened(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& response) {
    const auto* answer = dynamic_cast<const KorvaneServer::Operations::OpenHeroPathSlotResponse*>(response.get());
    // The cast gives null for an empty response or one of another type; those and a refused
    // opening change nothing on the account.
    if (!answer || !answer->IsSuccess) return;
    const auto* row = PersonalTournamentsSlotsDB::TryGet(answer->SlotId);
    PersonalTournamentState* state = HeroPathDialogTournament();
    AccountData* account = SessionAccount::Get();
    if (!row || !state || !account) return;
    // Prices come from the design row, not from the answer: 50 points and a price of 20 leave 30.
    state->Points -= row->rewardPointsPrice;
    state->Keys -= row->rewardKeysPrice;
    // From here the slot counts as claimed in the next Setup, which reads this list.
    state->ClaimedRewardSlots.push_back(answer->SlotId);
    if (answer->Rewards) {
        // A copy, since GrantReward takes a pointer to a reward; the screen then shows the same
        // copy after it was granted.
        GameUtilsAccount::CashAndCardsReward reward = *answer->Rewards;
        KorvaneServer::GameData::AccountUtils::GrantReward(*account, &reward);
        if (KorvaneCommon::UI::RewardsScreenUI* screen = KorvaneCommon::UI::RewardsScreenUI::Instance())
            screen->Show(reward, "", false);
    }
    if (_topology) _topology->AddOpenedSlots(answer->SlotId);
    // Last, so the labels show the balances after the price and any granted reward.
    RefreshPointsAndKeys();
}

}  // namespace korv::client
