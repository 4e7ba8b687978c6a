/*
 * Shows the details of one reward in one of three displays: a big card panel, a unit screen for
 * mates and armour, or a plain reward cell. A reward given by id is loaded into a bundle, the
 * bundle is reduced to one type and value, and the typed overload then picks the display and hides
 * the other two. The popup class wraps that view: it passes requests on, switches the view's
 * object on or off by the boolean result, and supplies a callback that closes the popup.
 */
#include "progression/RewardDetailsUI.h"

#include "account/AccountData.h"
#include "account/GameUtilsAccount.h"
#include "account/SessionAccount.h"
#include "data/tables/CardsDB.h"
#include "data/tables/RewardsDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "hud/CardUI.h"
#include "progression/RewardContainerUI.h"
#include "progression/UnitRewardScreenUI.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::RewardType;

void RewardDetailsView::RegisterType() {
    engine::ComponentTypes::Register<RewardDetailsView>("RewardDetailsView")
        .Field("_rewardContainer", &RewardDetailsView::_rewardContainer)
        .Field("_cardPanel", &RewardDetailsView::_cardPanel)
        .Field("_bigCard", &RewardDetailsView::_bigCard)
        .Field("_unitRewardScreen", &RewardDetailsView::_unitRewardScreen);
}

void RewardDetailsView::ShowCardDetails(int32_t cardId) { ShowRewardDetails(RewardType::SpecificCard, cardId, 1, nullptr); }

// Takes the first entry found, in the fixed order of the checks below. The count reaches the typed
// overload for cards, lootboxes and shards, while cash, mates, armour and runes pass 1. The close
// callback goes on only for mates and armour, the types shown on the unit screen.
bool RewardDetailsView::ShowRewardDetails(const GameUtilsAccount::CashAndCardsReward& reward, int32_t count,
                                          std::function<void()> closeCallback) {
    if (!reward.IsSingleReward(true)) return false;
    // The slot index plus 2 gives the reward type and the slot's content is the amount: 50 in slot
    // 1 is shown as type 3 with value 50. Empty slots are skipped.
    if (reward.cash)
        for (size_t slot = 0; slot < reward.cash->size(); ++slot)
            if ((*reward.cash)[slot] != 0)
                return ShowRewardDetails(static_cast<RewardType>(static_cast<int32_t>(slot) + 2), (*reward.cash)[slot], 1,
                                         nullptr);
    // Yields a pointer rather than a value, so that an entry of 0, such as mate index 0, still
    // counts as present. Null means a missing or empty list.
    const auto first = [](const GameUtilsAccount::CashAndCardsReward::Ints& list) {
        return list && !list->empty() ? &list->front() : nullptr;
    };
    if (const int32_t* card = first(reward.cards)) return ShowRewardDetails(RewardType::SpecificCard, *card, count, nullptr);
    if (const int32_t* mate = first(reward.extraMates)) return ShowRewardDetails(RewardType::Mate, *mate, 1, closeCallback);
    if (const int32_t* box = first(reward.lootboxes)) return ShowRewardDetails(RewardType::Lootbox, *box, count, nullptr);
    if (const int32_t* shard = first(reward.shards)) return ShowRewardDetails(RewardType::Shard, *shard, count, nullptr);
    if (const int32_t* armor = first(reward.armor)) return ShowRewardDetails(RewardType::Armor, *armor, 1, closeCallback);
    if (const int32_t* rune = first(reward.runes)) return ShowRewardDetails(RewardType::Runes, *rune, 1, nullptr);
    return false;
}

bool RewardDetailsView::ShowRewardDetails(RewardType rewardType, int32_t rewardValue, int32_t count,
                                          std::function<void()> closeCallback) {
    RewardContainerUI* cell = _rewardContainer.get();
    switch (rewardType) {
        case RewardType::SpecificCard:
        case RewardType::Shard: {
            if (cell) UIUtils::SetActive(cell->gameObject(), false);
            HideUnitScreen();
            // An unknown card id ends in false before the panel is switched on.
            const KorvaneServer::GameData::CardData* card = KorvaneServer::GameData::CardsDB::TryGet(rewardValue);
            if (!card) return false;
            if (CardUI* big = _bigCard.get()) {
                big->SetCard(card, true, true);
                big->ToggleInfoPanel(true);
            }
            if (engine::GameObject* panel = _cardPanel.get()) UIUtils::SetActive(panel, true);
            return true;
        }
        case RewardType::Mate:
        case RewardType::Armor: {
            if (cell) UIUtils::SetActive(cell->gameObject(), false);
            HideBigCardPanel();
            const AccountData* account = SessionAccount::Get();
            // Armour maps to its unit by its own id, while a mate needs the account. Mate values
            // count from 0 and are shifted by one for the enum: mate 2 is looked up as PlayerUnits
            // 3. A result of -1 means no unit, and the screen is then not called.
            const int32_t unit =
                rewardType == RewardType::Armor ? AccountData::GetArmorUnitDataId(rewardValue)
                : account ? account->GetPlayerUnitDataId(static_cast<AccountData::PlayerUnits>(rewardValue + 1))
                          : -1;
            if (UnitRewardScreenUI* screen = _unitRewardScreen.get(); screen && unit != -1)
                screen->ShowReward({{unit, rewardValue}}, std::move(closeCallback), false);
            return true;
        }
        default:
            // Checked before anything is hidden, so without a cell the current display stays as it
            // was.
            if (!cell) return false;
            HideUnitScreen();
            HideBigCardPanel();
            UIUtils::SetActive(cell->gameObject(), true);
            // Here the count becomes the cell's valueMax.
            cell->SetupByReward(rewardValue, count, rewardType);
            return true;
    }
}

bool RewardDetailsView::ShowRewardDetails(int32_t rewardId) {
    if (rewardId <= 0 || KorvaneServer::GameData::RewardsDB::TryGetRewards(rewardId).empty()) return false;
    KorvaneServer::GameData::AccountData* account = SessionAccount::Get();
    if (!account) return false;
    return ShowRewardDetails(GameUtilsAccount::GetReward(rewardId, *account, false), 1, nullptr);
}

void RewardDetailsView::HideUnitScreen() {
    // An inactive screen is left alone, so ToggleScreen runs only on a real change from shown to
    // hidden.
    if (UnitRewardScreenUI* screen = _unitRewardScreen.get(); screen && screen->gameObject()->activeSelf())
        screen->ToggleScreen(false);
}

void RewardDetailsView::HideBigCardPanel() {
    if (engine::GameObject* panel = _cardPanel.get()) UIUtils::SetActive(panel, false);
}

void RewardDetailsUI::RegisterType() {
    engine::ComponentTypes::Register<RewardDetailsUI>("RewardDetailsUI")
        .Field("_view", &RewardDetailsUI::_view)
        .Message("Hide", &RewardDetailsUI::Hide);
}

void RewardDetailsUI::SetShown(bool shown) {
    if (RewardDetailsView* view = _view.get()) UIUtils::SetActive(view->gameObject(), shown);
}

bool RewardDetailsUI::IsShown() const {
    const RewardDetailsView* view = _view.get();
    return view && view->gameObject()->activeSelf();
}

void RewardDetailsUI::ShowCardDetails(int32_t cardId) {
    SetShown(true);
    if (RewardDetailsView* view = _view.get()) view->ShowCardDetails(cardId);
}

bool RewardDetailsUI::ShowRewardDetails(const GameUtilsAccount::CashAndCardsReward& reward) {
    RewardDetailsView* view = _view.get();
    // The view must exist before it is asked, and a refusal for either reason hides the popup
    // below. The callback captures this component, so it must not be run after the component is
    // gone.
    const bool shown = view && view->ShowRewardDetails(reward, 1, [this] { Hide(); });
    SetShown(shown);
    return shown;
}

bool RewardDetailsUI::ShowRewardDetails(RewardType rewardType, int32_t rewardValue) {
    RewardDetailsView* view = _view.get();
    const bool shown = view && view->ShowRewardDetails(rewardType, rewardValue, 1, [this] { Hide(); });
    SetShown(shown);
    return shown;
}

// Closes the whole popup as well as the card panel.
void RewardDetailsUI::HideBigCardPanel() {
    if (RewardDetailsView* view = _view.get()) view->HideBigCardPanel();
    Hide();
}

void RewardDetailsUI::Hide() { SetShown(false); }

}  // namespace KorvaneCommon::UI
