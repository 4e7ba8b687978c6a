/*
 * Fills two reward cells, sends the chosen offer to the server and closes when the answer comes; a
 * second, simpler panel shows a congratulation and forwards its button. Show stores what a later
 * choice and its answer need and reopens the choice, so it comes before both. The table rows serve
 * only the cells and analytics, while what the account receives comes from the answer.
 */
#include "hud/AltRewardPanels.h"

#include <string>
#include <utility>

#include "account/AccountUtils.h"
#include "account/SessionAccount.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "data/tables/RewardsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/RewardContainerUI.h"
#include "protocol/messages/responses/ChooseAlterRewardResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/ButtonBindings.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardsDB;

namespace {

// Null means only that the table has no such row: without a cell the row is still returned, so the
// choice can be reported to analytics.
const RewardItemData* SetupAltRewardCell(RewardContainerUI* cell, int32_t rowId) {
    const RewardItemData* row = RewardsDB::TryGet(rowId);
    if (!cell) return row;
    if (!row) {
        Log::Error("alternative reward row " + std::to_string(rowId) + " is not in the rewards table");
        UIUtils::SetActive(cell->gameObject(), false);
        return nullptr;
    }
    cell->SetupByReward(row->value, row->valueMax, row->type);
    UIUtils::SetActive(cell->gameObject(), true);
    return row;
}

}  // namespace

void AltRewardChoosePanelUI::RegisterType() {
    engine::ComponentTypes::Register<AltRewardChoosePanelUI>("AltRewardChoosePanelUI")
        .Field("_firstRewardContainer", &AltRewardChoosePanelUI::_firstRewardContainer)
        .Field("_secondRewardContainer", &AltRewardChoosePanelUI::_secondRewardContainer);
}

void AltRewardChoosePanelUI::Awake() {
    ButtonBindings::BindByName(gameObject(), {{"ChooseFirst", [this] { ChooseReward(true); }},
                                              {"ChooseSecond", [this] { ChooseReward(false); }}});
}

void AltRewardChoosePanelUI::Show(int32_t firstRewardId, int32_t secondRewardId, int32_t localFirstId,
                                  int32_t localSecondId, std::function<void()> callback) {
    _isItemSelected = false;
    _callback = std::move(callback);
    // Two kinds of id: the local ones go to the server, the row ids only look up the table. After
    // Show(10, 11, 1, 2, callback) a press on the second button sends 2 and reports row 11.
    _localFirstRewardId = localFirstId;
    _localSecondRewardId = localSecondId;
    _firstRewardItem = SetupAltRewardCell(_firstRewardContainer.get(), firstRewardId);
    _secondRewardItem = SetupAltRewardCell(_secondRewardContainer.get(), secondRewardId);
    UIUtils::SetActive(gameObject(), true);
}

void AltRewardChoosePanelUI::ChooseReward(bool isFirst) {
    if (_isItemSelected) return;
    // Set before the request goes out, so a second press while the answer is under way does not
    // ask again.
    _isItemSelected = true;
    // The answer may come late, so the handler holds a Ref and tests it: once the panel is gone,
    // nothing is granted and the callback does not run.
    const engine::Ref<AltRewardChoosePanelUI> self(this);
    ServerRequest::ChooseAltRewardItem(isFirst ? _localFirstRewardId : _localSecondRewardId,
                                       [self](std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply) {
                                           if (AltRewardChoosePanelUI* panel = self.get())
                                               panel->OnRewardChoosen(std::move(reply));
                                       });
    // Null when the table lacked the row; the request has gone out all the same.
    const RewardItemData* chosen = isFirst ? _firstRewardItem : _secondRewardItem;
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance(); analytics && chosen)
        analytics->OnAlterRewardChoosen(*chosen);
}

// An answer of another class or without a reward grants nothing, but the panel
// still closes and the flow goes on: the choice is spent, so waiting would keep
// the player on this panel for good.
void AltRewardChoosePanelUI::OnRewardChoosen(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply) {
    // Hidden before the callback, because a callback that shows the next offer would otherwise
    // have it closed again.
    UIUtils::SetActive(gameObject(), false);
    const auto* chosen = dynamic_cast<const KorvaneServer::Operations::ChooseAlterRewardResponse*>(reply.get());
    if (!chosen) Log::Error(gameObject()->name() + ": wrong response recieved");
    if (chosen && chosen->reward)
        if (KorvaneServer::GameData::AccountData* account = SessionAccount::Get()) {
            // The answer is const here and GrantReward takes a pointer to a non-const reward, so
            // it gets a copy.
            GameUtilsAccount::CashAndCardsReward reward = *chosen->reward;
            KorvaneServer::GameData::AccountUtils::GrantReward(*account, &reward);
        }
    // A copy runs: the callback may show the panel again with the next offer.
    if (const std::function<void()> callback = _callback) callback();
}

void AltRewardWinPanelUI::RegisterType() {
    engine::ComponentTypes::Register<AltRewardWinPanelUI>("AltRewardWinPanelUI")
        .Field("_congratsLabel", &AltRewardWinPanelUI::_congratsLabel)
        .Field("_getRewardButton", &AltRewardWinPanelUI::_getRewardButton);
}

void AltRewardWinPanelUI::Awake() {
    if (engine::Button* button = _getRewardButton.get())
        button->onClick.AddListener([this] {
            // Read at the press, so each Show can replace it without binding again. The panel
            // stays open until Hide is called.
            if (const std::function<void()> callback = _callback) callback();
        });
}

void AltRewardWinPanelUI::Show(int32_t challengeId, std::function<void()> callback) {
    _callback = std::move(callback);
    if (engine::Text* label = _congratsLabel.get())
        label->SetText(LocalizationUtils::LocalizeText("alt_reward_win_" + std::to_string(challengeId)));
    UIUtils::SetActive(gameObject(), true);
}

void AltRewardWinPanelUI::Hide() { UIUtils::SetActive(gameObject(), false); }

}  // namespace KorvaneCommon::UI
