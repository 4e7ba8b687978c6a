/*
 * Plays a box opening, then shows what was in it, looping between two panels. Init prepares the
 * box cell and a hidden opening effect; enabling the panel starts the effect, whose message
 * senders point back here, and BoosterOpened passes the rewards to ShowLootboxRewardsPanel. That
 * panel steps through them one by one, then lays them out in a row along with a cell for the next
 * box. Buying there asks the server, hands the new rewards to the opening panel and replays the
 * same cell and effect. Init must succeed before the panel is enabled, or nothing opens.
 */
#include "shop/OpenLootboxPanel.h"

#include <map>

#include "account/SessionAccount.h"
#include "data/economy/LootboxPricesDB.h"
#include "data/economy/LootboxesDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "engine/ui/Selectable.h"
#include "progression/RewardContainerUI.h"
#include "protocol/messages/responses/BuyRewardForCashResponse.h"
#include "protocol/messages/responses/OpenPendingLootboxResponse.h"
#include "protocol/session/ServerRequest.h"
#include "shell/HardwareButtonIntercept.h"
#include "shop/CreditsUtil.h"
#include "shop/LootboxCellUI.h"
#include "shop/LootboxOpening.h"
#include "shop/LootboxScreen.h"
#include "shop/SignedInAccount.h"
#include "ui/ProgressDialogUI.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::RewardType;
using KorvaneServer::ServerRequest;

// ---- the opening ----

void OpenLootboxPanel::RegisterType() {
    // BoosterOpened and RevealAfterShow are registered by name so that the message senders of an
    // opening effect can reach them.
    engine::ComponentTypes::Register<OpenLootboxPanel>("OpenLootboxPanel")
        .Field("_lootboxScreen", &OpenLootboxPanel::_lootboxScreen)
        .Field("_lootboxCellTemplate", &OpenLootboxPanel::_lootboxCellTemplate)
        .Field("_lootboxParent", &OpenLootboxPanel::_lootboxParent)
        .Field("_rewardsPanel", &OpenLootboxPanel::_rewardsPanel)
        .Field("_openCamera", &OpenLootboxPanel::_openCamera)
        .Field("_openModelParent", &OpenLootboxPanel::_openModelParent)
        .Field("_hideOnAnimationObjects", &OpenLootboxPanel::_hideOnAnimationObjects)
        .Message("BoosterOpened", &OpenLootboxPanel::BoosterOpened)
        .Message("RevealAfterShow", &OpenLootboxPanel::RevealAfterShow);
}

// Returns false when the box row, its data or the cell template is missing. The previous cell is
// already destroyed by then and _currentLootbox is empty, so RevealAfterShow and BoosterOpened do
// nothing until an Init succeeds.
bool OpenLootboxPanel::Init(int32_t lootboxId, bool isOpenForFree) {
    _isOpenForFree = isOpenForFree;
    engine::World& world = gameObject()->world();
    if (LootboxCellUI* old = _currentLootbox.get()) world.Destroy(old->gameObject());
    _currentLootbox = {};
    const KorvaneServer::GameData::LootboxesData* row = KorvaneServer::GameData::LootboxesDB::TryGet(lootboxId);
    if (!row) return false;
    std::optional<LootboxData> data = LootboxData::Of(*row, ::SessionAccount::Get(), true);
    const LootboxCellUI* original = _lootboxCellTemplate.get();
    if (!data || !original) return false;
    LootboxCellUI* cell = world.Instantiate(original, _lootboxParent ? _lootboxParent.get() : transform());
    cell->gameObject()->SetActive(true);
    // The callback holds a Ref instead of a bare pointer, so a click that comes after the panel is
    // gone finds null and does nothing.
    const engine::Ref<OpenLootboxPanel> self(this);
    cell->SetInfoCallback([self](LootboxCellUI* c) {
        if (OpenLootboxPanel* panel = self.get()) panel->OnInfoClick(c);
    });
    cell->UpdateContent(*data, nullptr);
    _currentLootbox = cell;
    UIUtils::SetActive(_openCamera.get(), false);
    UIUtils::SetActive(cell->LootboxInterface(), false);
    if (engine::GameObject* effect = _currentOpenEffect.get()) world.Destroy(effect);
    _currentOpenEffect = {};
    if (const auto* model = engine::Resources::Load<engine::GameObject>(cell->GetOpenModel())) {
        engine::GameObject* effect = world.Instantiate(model, _openModelParent ? _openModelParent.get() : transform());
        // The effect's senders, inactive ones included, are aimed at this object, which is how its
        // messages arrive at BoosterOpened. The effect then stays hidden until OnOpenConfirmed, so
        // it does not play early.
        for (MessageSender* sender : effect->GetComponentsInChildren<MessageSender>(true)) sender->target = gameObject();
        effect->SetActive(false);
        _currentOpenEffect = effect;
    }
    return true;
}

void OpenLootboxPanel::OnEnable() {
    // The panel's appearance starts the opening of the box it was given.
    RevealAfterShow();
}

// Starts the first opening, from OnEnable, and the repeat ones, from the rewards panel's OnClose.
// The back button hidden here comes back in OnSkipClick, once the rewards are laid out.
void OpenLootboxPanel::RevealAfterShow() {
    LootboxCellUI* cell = _currentLootbox.get();
    if (!cell) return;
    if (ShowLootboxRewardsPanel* rewards = _rewardsPanel.get()) UIUtils::SetActive(rewards->ScreenBackButton(), false);
    OnOpenConfirmed(cell);
}

void OpenLootboxPanel::OnOpenConfirmed(LootboxCellUI* cell) {
    if (cell) UIUtils::SetActive(cell->LootboxInterface(), false);
    if (engine::GameObject* effect = _currentOpenEffect.get()) {
        // Shown again from hidden, its animation plays from the start.
        effect->SetActive(false);
        effect->SetActive(true);
    }
    UIUtils::SetActive(_openCamera.get(), true);
    ToggleObjectsToHide(false);
}

// The order of steps matters: the counters are updated while _isOpenForFree still describes this
// opening, Show then gets the step as it stands after that update, or 0 for a free opening, and
// only afterwards is the flag set for the next opening from the owned count.
void OpenLootboxPanel::BoosterOpened() {
    LootboxCellUI* cell = _currentLootbox.get();
    if (!cell || !cell->Data) return;
    ToggleLootbox(false);
    UIUtils::SetActive(_openCamera.get(), false);
    UpdatePriceAndCountersToNextStep();
    if (ShowLootboxRewardsPanel* rewards = _rewardsPanel.get())
        rewards->Show(_rewards, cell->Data->Id, _isOpenForFree ? 0 : cell->Step);
    _isOpenForFree = cell->Data->Owned > 0;
}

// Hiding records which objects were active so that showing brings back just those: states true,
// false, true reactivate the first and third. A show with no hide before it does nothing. A hide
// must be followed by a show before the next hide, because the states are recorded afresh each
// time.
void OpenLootboxPanel::ToggleObjectsToHide(bool show) {
    if (!show) {
        _hideObjPrevStates.assign(_hideOnAnimationObjects.size(), false);
        for (size_t i = 0; i < _hideOnAnimationObjects.size(); ++i) {
            engine::GameObject* object = _hideOnAnimationObjects[i].get();
            if (!object) continue;
            _hideObjPrevStates[i] = object->activeSelf();
            object->SetActive(false);
        }
        _objectsHidden = true;
        return;
    }
    if (!_objectsHidden) return;
    _objectsHidden = false;
    for (size_t i = 0; i < _hideOnAnimationObjects.size() && i < _hideObjPrevStates.size(); ++i)
        if (engine::GameObject* object = _hideOnAnimationObjects[i].get(); object && _hideObjPrevStates[i])
            object->SetActive(true);
}

void OpenLootboxPanel::ToggleLootbox(bool show) {
    if (LootboxCellUI* cell = _currentLootbox.get()) cell->gameObject()->SetActive(show);
}

void OpenLootboxPanel::UpdatePriceAndCountersToNextStep() {
    if (LootboxCellUI* cell = _currentLootbox.get()) cell->UpdatePriceAndCounters(!_isOpenForFree);
}

void OpenLootboxPanel::OnInfoClick(LootboxCellUI* cell) {
    ToggleLootbox(false);
    if (LootboxScreen* screen = _lootboxScreen.get()) screen->OnInfoClick(cell);
}

// The rewards panel is switched off through its own object, so this works whether or not it sits
// under the opening panel.
void OpenLootboxPanel::Hide() {
    UIUtils::SetActive(gameObject(), false);
    if (ShowLootboxRewardsPanel* rewards = _rewardsPanel.get()) UIUtils::SetActive(rewards->gameObject(), false);
}

// ---- the rewards ----

void ShowLootboxRewardsPanel::RegisterType() {
    engine::ComponentTypes::Register<ShowLootboxRewardsPanel>("ShowLootboxRewardsPanel")
        .Field("_rewardContainer", &ShowLootboxRewardsPanel::_rewardContainer)
        .Field("_openLootboxPanel", &ShowLootboxRewardsPanel::_openLootboxPanel)
        .Field("_continueButton", &ShowLootboxRewardsPanel::_continueButton)
        .Field("_skipButton", &ShowLootboxRewardsPanel::_skipButton)
        .Field("_nextLootboxPanel", &ShowLootboxRewardsPanel::_nextLootboxPanel)
        .Field("_nextLootboxCell", &ShowLootboxRewardsPanel::_nextLootboxCell)
        .Field("_screenBackButton", &ShowLootboxRewardsPanel::_screenBackButton)
        .Field("_rewardScroll", &ShowLootboxRewardsPanel::_rewardScroll);
}

void ShowLootboxRewardsPanel::Awake() {
    // Keeps a repeated Awake from adding the listeners twice, which would make one click advance
    // two rewards.
    if (_wired) return;
    _wired = true;
    const engine::Ref<ShowLootboxRewardsPanel> self(this);
    if (engine::Button* next = _continueButton.get())
        next->onClick.AddListener([self] {
            if (ShowLootboxRewardsPanel* panel = self.get()) panel->ShowNextReward();
        });
    if (engine::Button* skip = _skipButton.get())
        skip->onClick.AddListener([self] {
            if (ShowLootboxRewardsPanel* panel = self.get()) panel->OnSkipClick();
        });
}

// Flattens the reward lists into display entries in a fixed order: mates, cash, cards, boxes,
// shards, runes. Absent lists add nothing. Both the one-by-one display and the final row follow
// this order.
std::vector<LootboxRewardData> ShowLootboxRewardsPanel::EntriesOf(const GameUtilsAccount::CashAndCardsReward& rewards) {
    std::vector<LootboxRewardData> entries;
    auto addList = [&entries](const std::optional<std::vector<int32_t>>& list, RewardType type) {
        if (!list) return;
        // These types are folded into one entry per id with a count: cards 7, 9, 7 become id 7
        // with count 2 and id 9 with count 1. Mates are not counted, so each element gets its own
        // entry with the id in both number fields.
        const bool counted = type == RewardType::SpecificCard || type == RewardType::Lootbox ||
                             type == RewardType::Shard || type == RewardType::Runes;
        if (!counted) {
            for (int32_t element : *list) entries.push_back({element, element, -1, type});
            return;
        }
        std::vector<std::pair<int32_t, int32_t>> counts;  // id, count, by first appearance
        for (int32_t id : *list) {
            auto it = std::find_if(counts.begin(), counts.end(), [id](const auto& c) { return c.first == id; });
            if (it == counts.end()) counts.push_back({id, 1});
            else ++it->second;
        }
        for (const auto& [id, count] : counts) entries.push_back({id, count, -1, type});
    };
    addList(rewards.extraMates, RewardType::Mate);
    if (rewards.cash) {
        // A type's position here is its slot in the cash vector, so the order must not change.
        // Cash of 100, 0, 5 gives 100 Credits and 5 ReviveRunes; zero and negative amounts are
        // skipped, and slots past the fifth are ignored.
        static constexpr RewardType kCashTypes[] = {RewardType::Credits, RewardType::Parts, RewardType::ReviveRunes,
                                                    RewardType::CraftRunes, RewardType::Boosters};
        for (size_t slot = 0; slot < 5 && slot < rewards.cash->size(); ++slot)
            if (const int32_t amount = (*rewards.cash)[slot]; amount > 0)
                entries.push_back({amount, amount, -1, kCashTypes[slot]});
    }
    addList(rewards.cards, RewardType::SpecificCard);
    addList(rewards.lootboxes, RewardType::Lootbox);
    addList(rewards.shards, RewardType::Shard);
    addList(rewards.runes, RewardType::Runes);
    return entries;
}

// Takes the left of the two middle panels for an even count: 5 gives 2, 4 gives 1. A count of 0
// would give -1, so MoveToCenterScrollRoutine leaves before asking.
int ShowLootboxRewardsPanel::CenterIndexOf(int count) { return count % 2 == 1 ? count / 2 : count / 2 - 1; }

void ShowLootboxRewardsPanel::Show(const GameUtilsAccount::CashAndCardsReward& rewards, int32_t lootboxId, int32_t step) {
    UIUtils::SetActive(_nextLootboxPanel.get(), false);
    UIUtils::SetActive(_continueButton ? _continueButton->gameObject() : nullptr, true);
    UIUtils::SetActive(_skipButton ? _skipButton->gameObject() : nullptr, true);
    _rewardsData = EntriesOf(rewards);
    // Starts one before the first entry, since ShowNextReward increments the index before reading.
    _currentRewardIndex = -1;
    UIUtils::SetActive(gameObject(), true);
    ShowNextReward();
    if (RewardContainerUI* single = _rewardContainer.get()) single->gameObject()->SetActive(true);
    UIUtils::SetActive(_screenBackButton.get(), false);
    if (LootboxRewardScroll* row = _rewardScroll.get()) {
        // OnSkipClick only appends to the row, so without this the previous opening's rewards
        // would stay in front of the new ones.
        row->RemoveAll();
        row->gameObject()->SetActive(false);
    }
    InitLootboxButton(lootboxId, step);
}

void ShowLootboxRewardsPanel::ShowNextReward() {
    ++_currentRewardIndex;
    // Stepping past the last entry acts like a skip: with three entries, the fourth call reaches
    // index 3 and goes to the full row.
    if (_currentRewardIndex >= static_cast<int>(_rewardsData.size())) {
        OnSkipClick();
        return;
    }
    const LootboxRewardData& entry = _rewardsData[static_cast<size_t>(_currentRewardIndex)];
    if (RewardContainerUI* single = _rewardContainer.get()) single->SetupByReward(entry.Reward, entry.MaxValue, entry.RewardType);
}

// Swaps the single reward for the full row. Adding at NumberOfPanels appends, which keeps the
// entries' order. Nothing here checks for entries already added; Show empties the row beforehand
// and both buttons are switched off below, which keeps a second click from adding them again.
void ShowLootboxRewardsPanel::OnSkipClick() {
    if (RewardContainerUI* single = _rewardContainer.get()) single->gameObject()->SetActive(false);
    if (LootboxRewardScroll* row = _rewardScroll.get()) {
        for (const LootboxRewardData& entry : _rewardsData) row->Add(entry, row->NumberOfPanels());
        row->gameObject()->SetActive(true);
    }
    StartCoroutine(MoveToCenterScrollRoutine());
    UIUtils::SetActive(_nextLootboxPanel.get(), true);
    UIUtils::SetActive(_screenBackButton.get(), true);
    UIUtils::SetActive(_continueButton ? _continueButton->gameObject() : nullptr, false);
    UIUtils::SetActive(_skipButton ? _skipButton->gameObject() : nullptr, false);
    // Brings back what OnOpenConfirmed hid when the opening began.
    if (OpenLootboxPanel* opening = _openLootboxPanel.get()) opening->ToggleObjectsToHide(true);
}

engine::Routine ShowLootboxRewardsPanel::MoveToCenterScrollRoutine() {
    // Scrolling waits a frame after the row is filled and switched on. The count and the row are
    // read after the wait, so a row that has gone by then is skipped.
    co_await engine::WaitForNextFrame{};
    const int count = static_cast<int>(_rewardsData.size());
    if (count == 0) co_return;
    if (LootboxRewardScroll* row = _rewardScroll.get()) row->GoToPanel(CenterIndexOf(count));
}

void ShowLootboxRewardsPanel::InitLootboxButton(int32_t lootboxId, int32_t step) {
    const KorvaneServer::GameData::LootboxesData* row = KorvaneServer::GameData::LootboxesDB::TryGet(lootboxId);
    LootboxCellUI* cell = _nextLootboxCell.get();
    if (!row || !cell) return;
    std::optional<LootboxData> data = LootboxData::Of(*row, ::SessionAccount::Get(), false);
    const engine::Ref<ShowLootboxRewardsPanel> self(this);
    cell->SetClickCallback([self](LootboxCellUI* c) {
        if (ShowLootboxRewardsPanel* panel = self.get()) panel->OnBuyClick(c);
    });
    cell->UpdateContent(*data, nullptr);
    // Set after the content and before the price update, so that the update sees this step; a
    // negative step counts as 0.
    cell->Step = std::max(step, 0);
    cell->UpdatePriceAndCounters(false);
}

// An owned box takes two requests: the first opens it on the server, the second rolls its reward
// at the free price. A box that is not owned goes through CheckEnoughCash and then a single
// purchase request; without a cash price the click does nothing.
void ShowLootboxRewardsPanel::OnBuyClick(LootboxCellUI* cell) {
    if (!cell || !cell->Data) return;
    if (cell->Data->Owned > 0) {
        ProgressDialogUI::ShowProgress("label_status_connecting", true);
        const engine::Ref<ShowLootboxRewardsPanel> self(this);
        const engine::Ref<LootboxCellUI> target(cell);
        ServerRequest::OpenOwnedLootbox(cell->Data->Id, [self, target](std::shared_ptr<KorvaneServer::Operations::AbstractResponse> r) {
            ShowLootboxRewardsPanel* panel = self.get();
            LootboxCellUI* c = target.get();
            const auto* opened = dynamic_cast<const KorvaneServer::Operations::OpenPendingLootboxResponse*>(r.get());
            if (!panel || !c || !c->Data) return ProgressDialogUI::Hide();
            // A null response or one of another type makes the cast null, and is handled like a
            // refusal: the dialog closes and the counters are redrawn.
            if (!opened || !opened->isSuccess) {
                ProgressDialogUI::Hide();
                c->UpdatePriceAndCounters(false);
                return;
            }
            // The server's remaining count goes into both the account and the cell's own record,
            // so the counters drawn next agree with it. The progress dialog is left up, because
            // SubmitInnerBuy shows it again and OnInnerBuyAnswer hides it.
            Shop::SignedInAccount().lootboxes[c->Data->Id] = opened->owned;
            c->Data->Owned = opened->owned;
            c->UpdatePriceAndCounters(false);
            panel->SubmitInnerBuy(c, LootboxOpening::FreePrice());
        });
        return;
    }
    const std::optional<std::vector<int32_t>> price = LootboxData::CashPrice(cell->Data->PriceType, cell->Data->PriceValue);
    if (!price) return;
    const engine::Ref<ShowLootboxRewardsPanel> self(this);
    const engine::Ref<LootboxCellUI> target(cell);
    // The price is captured by copy because the callback may run after this method has returned;
    // the panel and the cell are looked up through their Refs for the same reason.
    CreditsUtil::CheckEnoughCash(*price, [self, target, price](CreditsUtil::Response) {
        if (ShowLootboxRewardsPanel* panel = self.get(); panel && target) panel->SubmitInnerBuy(target.get(), *price);
    });
}

void ShowLootboxRewardsPanel::SubmitInnerBuy(LootboxCellUI* cell, const std::vector<int32_t>& price) {
    if (!cell || !cell->Data) return;
    ProgressDialogUI::ShowProgress("label_status_connecting", true);
    const engine::Ref<ShowLootboxRewardsPanel> self(this);
    // Taken when the request is sent, so the report carries the step the purchase was made at,
    // even if the cell's Step changes before the answer.
    const int32_t step = cell->Step;
    ServerRequest::BuyRewardForCash(price, cell->Data->RewardId, -1, -1, -1,
                                    [self, step](std::shared_ptr<KorvaneServer::Operations::AbstractResponse> r) {
                                        if (ShowLootboxRewardsPanel* panel = self.get()) panel->OnInnerBuyAnswer(step, std::move(r));
                                        else ProgressDialogUI::Hide();
                                    });
}

// Any other answer only closes the progress dialog, leaving the reward row and the next box on
// screen so the player can press again.
void ShowLootboxRewardsPanel::OnInnerBuyAnswer(int32_t step, std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response) {
    ProgressDialogUI::Hide();
    auto* answer = dynamic_cast<KorvaneServer::Operations::BuyRewardForCashResponse*>(response.get());
    LootboxCellUI* cell = _nextLootboxCell.get();
    // Only an answer of a roll counts as an opening.
    if (!answer || !cell || !cell->Data) return;
    LootboxOpening::Report(*cell->Data, step);
    // The rewards must be handed over before OnClose, which restarts the opening; BoosterOpened
    // will show whatever the opening panel holds by then.
    if (OpenLootboxPanel* opening = _openLootboxPanel.get()) opening->SetRewards(answer->reward);
    LootboxOpening::Apply(*answer, cell->Data->Id, LootboxOpening::GoldSpentReport::BeforeGrant);
    OnClose();
}

// Goes back to the opening panel for the next box. ToggleLootbox(true) undoes the hiding done in
// BoosterOpened. This path does not re-enable the opening panel, so its OnEnable cannot start the
// effect and RevealAfterShow is called directly.
void ShowLootboxRewardsPanel::OnClose() {
    UIUtils::SetActive(_screenBackButton.get(), false);
    UIUtils::SetActive(gameObject(), false);
    if (OpenLootboxPanel* opening = _openLootboxPanel.get()) {
        opening->ToggleLootbox(true);
        opening->RevealAfterShow();
    }
}

}  // namespace KorvaneCommon::UI
