/*
 * Shows granted rewards as cells on one screen that is reused from show to show. The Show
 * overloads lead to the same path: Prepare hides other objects and old cells, AddBundle fills
 * cells in a fixed order of kinds, and Finish sets the title and tells the listeners. Close hides
 * the screen, puts the other objects back and tells the listeners again. Cells are pooled in
 * containers, with _currentContainerIndex counting those in use. Listeners that leave during a
 * notification wait in _unsubscribers until it ends.
 */
#include "progression/RewardsScreenUI.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeinfo>

#include "core/Log.h"
#include "core/LocalizationUtils.h"
#include "data/economy/LootboxesDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyUI.h"
#include "progression/RewardContainerUI.h"
#include "shell/UtilitesScene.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardType;

namespace {

// The reference is a function-local static, built on first use, so it does not depend on the order
// in which other statics are initialised.
engine::Ref<RewardsScreenUI>& SceneRewardsScreen() {
    static engine::Ref<RewardsScreenUI> instance;
    return instance;
}

// A listener as the error lines name it: its class.
std::string ListenerText(const RewardsScreenUI::IListener* listener) {
    if (!listener) return "null";
    // typeid on the dereferenced pointer gives the class of the actual object, so the listener
    // must still be alive when it is named in an error.
    const char* mangled = typeid(*listener).name();
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. If it fails, the
    // raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : mangled;
}

// A localization key and not the text itself; Finish passes it through GetText when a caller gives
// an empty title.
constexpr const char* DEFAULT_TITLE = "label_promo_rewards_cash";

}  // namespace

void RewardsScreenUI::RegisterType() {
    engine::ComponentTypes::Register<RewardsScreenUI>("RewardsScreenUI")
        .Field("_title", &RewardsScreenUI::_title)
        .Field("containers", &RewardsScreenUI::containers)
        .Field("_goToLootboxButton", &RewardsScreenUI::_goToLootboxButton)
        .Field("_headerFx", &RewardsScreenUI::_headerFx)
        .Field("scrollView", &RewardsScreenUI::scrollView)
        .Field("gridContainer", &RewardsScreenUI::gridContainer)
        .Field("hideWhenOpened", &RewardsScreenUI::hideWhenOpened)
        .Message("Close", &RewardsScreenUI::Close);
}

RewardsScreenUI* RewardsScreenUI::Instance() { return SceneRewardsScreen().get(); }

void RewardsScreenUI::SetInstance(RewardsScreenUI* screen) { SceneRewardsScreen() = screen; }

void RewardsScreenUI::Awake() {
    if (engine::Button* button = _goToLootboxButton.get()) button->onClick.AddListener([this] { OnGoToLootboxClick(); });
}

// The object's active flag is the only record of the screen being open: Prepare sets it and Close
// clears it.
bool RewardsScreenUI::IsShown() const { return gameObject()->activeSelf(); }

bool RewardsScreenUI::IsSubscribed(const IListener* listener) const {
    return std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
}

// The cells in use are the first _currentContainerIndex entries of the pool. Close does not reset
// that index, so the cells of the last show are still returned until the next Prepare.
std::vector<RewardContainerUI*> RewardsScreenUI::ShownCells() const {
    std::vector<RewardContainerUI*> cells;
    for (int i = 0; i < _currentContainerIndex && i < static_cast<int>(containers.size()); ++i)
        if (RewardContainerUI* cell = containers[static_cast<size_t>(i)].get()) cells.push_back(cell);
    return cells;
}

// Must run before any AddBundle, since it sets the cell index back to 0, hides the pooled cells
// and clears the lootbox target.
void RewardsScreenUI::Prepare() {
    IgnoreRewardContanerScreenCallback = false;
    if (_oldState.size() != hideWhenOpened.size()) _oldState.assign(hideWhenOpened.size(), false);
    for (size_t i = 0; i < hideWhenOpened.size(); ++i) {
        engine::GameObject* object = hideWhenOpened[i].get();
        // The state is recorded before the object is switched off, because RestoreHidden later
        // puts back exactly what is noted here. An object that was already off stays off after
        // closing.
        _oldState[i] = object && object->activeSelf();
        if (object) UIUtils::SetActive(object, false);
    }
    for (const auto& cell : containers)
        if (RewardContainerUI* c = cell.get()) UIUtils::SetActive(c->gameObject(), false);
    UIUtils::SetActive(gameObject(), true);
    _currentContainerIndex = 0;
    if (engine::Button* button = _goToLootboxButton.get()) UIUtils::SetActive(button->gameObject(), false);
    _categoryToGo = -1;
}

void RewardsScreenUI::Show(const GameUtilsAccount::CashAndCardsReward& reward, const std::string& titleText,
                           bool showHeaderFx) {
    Prepare();
    AddBundle(reward);
    Finish(titleText, showHeaderFx);
}

// Prepare and Finish run once around all bundles, so their cells follow one another and the
// listeners are told once. Equal ids are merged within a bundle, not across bundles.
void RewardsScreenUI::Show(const std::vector<GameUtilsAccount::CashAndCardsReward>& rewards, const std::string& titleText,
                           bool showHeaderFx) {
    Prepare();
    for (const auto& reward : rewards) AddBundle(reward);
    Finish(titleText, showHeaderFx);
}

void RewardsScreenUI::Show(const std::vector<RewardItemData>& rewardsList, const std::string& titleText) {
    GameUtilsAccount::CashAndCardsReward reward;
    std::vector<int32_t> cash(5, 0);
    bool anyCash = false;
    const auto repeat = [](GameUtilsAccount::CashAndCardsReward::Ints& list, const RewardItemData& row) {
        if (!list) list.emplace();
        // valueMax is a number of copies: value 12 with valueMax 3 puts 12 into the list three
        // times, and AddCells later folds them into one cell with amount 3. Zero or less gives one
        // copy.
        for (int32_t i = 0; i < std::max(row.valueMax, 1); ++i) list->push_back(row.value);
    };
    for (const RewardItemData& row : rewardsList) {
        switch (row.type) {
            case RewardType::SpecificCard: repeat(reward.cards, row); break;
            case RewardType::Credits:
            case RewardType::Parts:
            case RewardType::ReviveRunes:
            case RewardType::CraftRunes:
            case RewardType::Boosters:
                // Cash rows are summed into slots numbered from 0, two below their type: type 4
                // goes to slot 2, and AddBundle adds the 2 back to get the type again.
                cash[static_cast<size_t>(static_cast<int32_t>(row.type) - 2)] += row.value;
                anyCash = anyCash || row.value > 0;
                break;
            case RewardType::Lootbox: repeat(reward.lootboxes, row); break;
            case RewardType::Runes: repeat(reward.runes, row); break;
            default: break;
        }
    }
    // Cash stays unset when no row had a positive value.
    if (anyCash) reward.cash = cash;
    Show(reward, titleText, true);
}

// A null pointer leaves the screen untouched, while an empty or all-zero list still opens it,
// without cells.
void RewardsScreenUI::Show(const std::vector<int32_t>* cashReward) {
    if (!cashReward) return;
    GameUtilsAccount::CashAndCardsReward reward;
    reward.cash = *cashReward;
    Show(reward, "", true);
}

// The order of these blocks is the order of the cells on screen. Cash slots of zero or less get no
// cell.
void RewardsScreenUI::AddBundle(const GameUtilsAccount::CashAndCardsReward& reward) {
    if (reward.extraMates) AddCells(*reward.extraMates, RewardType::Mate);
    if (reward.cash)
        for (size_t slot = 0; slot < reward.cash->size(); ++slot)
            if ((*reward.cash)[slot] > 0)
                AddCell((*reward.cash)[slot], (*reward.cash)[slot], static_cast<RewardType>(static_cast<int32_t>(slot) + 2));
    if (reward.lootboxes && !reward.lootboxes->empty()) {
        SetupLootboxButton(*reward.lootboxes);
        AddCells(*reward.lootboxes, RewardType::Lootbox);
    }
    if (reward.cards) AddCells(*reward.cards, RewardType::SpecificCard);
    if (reward.shards) AddCells(*reward.shards, RewardType::Shard);
    if (reward.runes && !reward.runes->empty()) AddCells(*reward.runes, RewardType::Runes);
    if (reward.battlePassPoints > 0) AddCell(reward.battlePassPoints, reward.battlePassPoints, RewardType::BattlePassPoints);
    if (reward.battlePassIsPremiun) AddCell(1, 1, RewardType::BattlePassPremium);
    if (reward.personalKeys > 0) AddCell(reward.personalKeys, reward.personalKeys, RewardType::PersonalTournamentKeys);
}

// For the counted kinds equal ids share a cell, in the order in which they first appear: 7, 9, 7
// gives id 7 with amount 2 and then id 9 with amount 1. Other kinds, such as mates, get a cell per
// entry with the id passed as the amount too.
void RewardsScreenUI::AddCells(const std::vector<int32_t>& ids, RewardType type) {
    const bool counted = type == RewardType::SpecificCard || type == RewardType::Lootbox || type == RewardType::Shard ||
                         type == RewardType::Runes;
    if (!counted) {
        for (int32_t id : ids) AddCell(id, id, type);
        return;
    }
    std::vector<std::pair<int32_t, int32_t>> counts;
    for (int32_t id : ids) {
        auto it = std::find_if(counts.begin(), counts.end(), [id](const auto& entry) { return entry.first == id; });
        if (it == counts.end())
            counts.emplace_back(id, 1);
        else
            ++it->second;
    }
    for (const auto& [id, count] : counts) AddCell(id, count, type);
}

void RewardsScreenUI::AddCell(int32_t value, int32_t amount, RewardType type) {
    // The first container is the template for all further cells, so without it nothing can be
    // shown.
    if (containers.empty() || !containers.front().get()) return;
    engine::GameObject* grid = gridContainer.get();
    // The pool only grows: with 3 containers and 5 rewards two copies are made, and they stay for
    // later shows.
    while (static_cast<int>(containers.size()) <= _currentContainerIndex) {
        RewardContainerUI* copy = engine::World::Current().Instantiate(containers.front().get());
        UtilitesScene::ParentTo(copy->gameObject(), grid ? grid->transform() : nullptr);
        containers.emplace_back(copy);
    }
    RewardContainerUI* cell = containers[static_cast<size_t>(_currentContainerIndex)].get();
    cell->SetupByReward(value, amount, type);
    if (engine::Button* button = cell->Button()) {
        // Cells are reused, so without this each show would add one more listener and a click
        // would open the details several times.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([cell] { cell->ShowDetails(); });
    }
    UIUtils::SetActive(cell->gameObject(), true);
    ++_currentContainerIndex;
}

void RewardsScreenUI::SetupLootboxButton(const std::vector<int32_t>& lootboxes) {
    engine::Button* button = _goToLootboxButton.get();
    if (!button) return;
    // The first id found in the table decides the category, and the button stays hidden if none is
    // found. With several bundles, a later one that finds a row replaces the category.
    for (int32_t id : lootboxes)
        if (const auto* row = KorvaneServer::GameData::LootboxesDB::TryGet(id)) {
            _categoryToGo = row->lootboxCategoryId;
            UIUtils::SetActive(button->gameObject(), true);
            return;
        }
}

void RewardsScreenUI::Finish(const std::string& titleText, bool showHeaderFx) {
    if (engine::Text* title = _title.get()) title->SetText(LocalizationUtils::GetText(titleText.empty() ? DEFAULT_TITLE : titleText));
    // By now the screen is active and its cells are filled, so a listener can call ShownCells and
    // get the whole set.
    OnShowCallback(true);
    if (engine::GameObject* fx = _headerFx.get()) UIUtils::SetActive(fx, showHeaderFx);
}

void RewardsScreenUI::RestoreHidden() {
    // An object without a recorded state is switched on.
    for (size_t i = 0; i < hideWhenOpened.size(); ++i)
        if (engine::GameObject* object = hideWhenOpened[i].get())
            UIUtils::SetActive(object, i < _oldState.size() ? static_cast<bool>(_oldState[i]) : true);
}

// Listeners are told last, when IsShown is already false and the hidden objects have their old
// state back.
void RewardsScreenUI::Close() {
    UIUtils::SetActive(gameObject(), false);
    RestoreHidden();
    OnShowCallback(false);
}

void RewardsScreenUI::OnGoToLootboxClick() {
    Close();
    RestoreHidden();
    // -1 means that no lootbox of this show was found in the table.
    if (_categoryToGo == -1) return;
    // Set only after Close has told the listeners; the next Prepare clears it.
    IgnoreRewardContanerScreenCallback = true;
    if (korv::client::LobbyUI* lobby = korv::client::LobbyUI::Instance()) lobby->OpenLootboxScreen(_categoryToGo, false);
}

void RewardsScreenUI::OnShowCallback(bool show) {
    _isBusy = true;
    // The loop runs over a copy because a listener may subscribe another one during its call,
    // which could reallocate _listeners. A newcomer is first called in the next notification.
    const std::vector<IListener*> listeners = _listeners;
    for (IListener* listener : listeners)
        if (listener) listener->OnRewardsScreenShow(show);
    _isBusy = false;
    Purge();
}

void RewardsScreenUI::Subscribe(IListener* listener) {
    if (!IsSubscribed(listener)) _listeners.push_back(listener);
}

// Leaving goes through a queue. Outside a notification it is emptied at once; during one the
// listener stays in _listeners, and may still be called, until OnShowCallback purges at its end.
void RewardsScreenUI::Unsubscribe(IListener* listener) {
    if (!IsSubscribed(listener))
        Log::Error("Unsubscribe " + ListenerText(listener) + " is not subscribed!");
    else if (std::find(_unsubscribers.begin(), _unsubscribers.end(), listener) != _unsubscribers.end())
        Log::Error("Unsubscribe " + ListenerText(listener) + " is already in the queue!");
    else
        _unsubscribers.push_back(listener);
    if (!_isBusy) Purge();
}

void RewardsScreenUI::Purge() {
    for (IListener* listener : _unsubscribers) {
        auto it = std::find(_listeners.begin(), _listeners.end(), listener);
        if (it == _listeners.end())
            Log::Error("Purge " + ListenerText(listener) + " is not subscribed!");
        else
            _listeners.erase(it);
    }
    _unsubscribers.clear();
}

}  // namespace KorvaneCommon::UI
