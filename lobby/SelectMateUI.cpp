/*
 * Runs a mate picker: a snapping list of cells with the current mate's 3D model, rest cooldown,
 * lock and unlock offer. Prepare builds the cells and subscribes to the end of scrolling. A click
 * on a cell just scrolls the list; the choice changes when the scroll ends, in OnCellSelected.
 * SetSelectedMate then moves model, cooldown, lock, light and listeners to the new mate together.
 * SetForsedMate swaps this free choice for one fixed mate or hides the picker. Index values count
 * mates from 1, with 0 for the "no mate" entry, while matesData counts from 0.
 */
#include "lobby/SelectMateUI.h"

#include <algorithm>

#include "account/AccountData.h"
#include "account/OperationsCalculator.h"
#include "account/SessionAccount.h"
#include "core/EnumNames.h"
#include "core/LocalizationUtils.h"
#include "core/Preferences.h"
#include "core/UtilitesCore.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Light.h"
#include "engine/ui/RectTransform.h"
#include "lobby/CharactersModelsManager.h"
#include "lobby/LightColorTween.h"
#include "lobby/LobbyServicesUI.h"
#include "lobby/LobbyUI.h"
#include "lobby/RecordedScreens.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/LobbyServices.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::MateType;
using KorvaneServer::GameData::OperationsCalculator;

void SelectMateUI::RegisterType() {
    engine::ComponentTypes::Register<SelectMateUI>("SelectMateUI")
        .Field("_mateScrollView", &SelectMateUI::_mateScrollView)
        .Field("_cellPrefab", &SelectMateUI::_cellPrefab)
        .Field("_mateLockPrefab", &SelectMateUI::_mateLockPrefab)
        .Field("_mateLockContainer", &SelectMateUI::_mateLockContainer)
        .Field("_cooldownUI", &SelectMateUI::_cooldownUI)
        .Field("_unlockContainer", &SelectMateUI::_unlockContainer)
        .Field("_modelInterface", &SelectMateUI::_modelInterface)
        .Field("_scrollHints", &SelectMateUI::_scrollHints)
        .Field("_characterCamera", &SelectMateUI::_characterCamera)
        .Field("_modelLight", &SelectMateUI::_modelLight)
        .Field("_normalLightColor", &SelectMateUI::_normalLightColor)
        .Field("_lockedLightColor", &SelectMateUI::_lockedLightColor)
        .Field("_hasNoneVariant", &SelectMateUI::_hasNoneVariant)
        .Field("_forcedIcon", &SelectMateUI::_forcedIcon)
        .Field("_finishButton", &SelectMateUI::_finishButton)
        .Field("_unlockButton", &SelectMateUI::_unlockButton)
        .Message("OnFinishClick", &SelectMateUI::OnFinishClick)
        .Message("OnUnlockClick", &SelectMateUI::OnUnlockClick);
}

void SelectMateUI::Awake() {
    const engine::Ref<SelectMateUI> self(this);
    if (GameButtonUI* finish = _finishButton.get(); finish && finish->Button())
        finish->Button()->onClick.AddListener([self] {
            if (SelectMateUI* picker = self.get()) picker->OnFinishClick();
        });
    if (GameButtonUI* unlock = _unlockButton.get(); unlock && unlock->Button())
        unlock->Button()->onClick.AddListener([self] {
            if (SelectMateUI* picker = self.get()) picker->OnUnlockClick();
        });
}

void SelectMateUI::Update() {
    if (CooldownUI* cooldown = _cooldownUI.get()) cooldown->UpdateTime(false);
}

// Models are requested for the layer of the character camera, or layer 0 without one.
int32_t SelectMateUI::CameraLayer() const {
    const engine::GameObject* camera = _characterCamera.get();
    return camera ? camera->layer() : 0;
}

// Used to show a model as well as to hide it. The "no mate" entry has MateId -1 and gets null. The
// account's level goes before the record's, so a level left old in _currentMateData matters just
// when the account has no record of the mate.
engine::GameObject* SelectMateUI::MateModel(const SelectMateData& data) {
    if (data.MateId < 0 || !CharactersModelsManager::IsExists()) return nullptr;
    const int32_t level = SelectMateLookups::MateLevel(data.Index - 1, data.Level);
    return CharactersModelsManager::Instance()->GetModel(data.MateId, CameraLayer(), level, true);
}

// ---- opening ----

SelectMateCellContainer* SelectMateUI::MakeCell(const SelectMateData& data) {
    // Returns null without a prefab or a list, so callers test the result before touching the
    // cell.
    SelectMateCellContainer* prefab = _cellPrefab.get();
    SelectMateScrollView* list = _mateScrollView.get();
    if (!prefab || !list) return nullptr;
    engine::Transform* parent = list->content ? static_cast<engine::Transform*>(list->content.get()) : list->transform();
    SelectMateCellContainer* cell = gameObject()->world().Instantiate(prefab, parent);
    cell->UpdateContent(data);
    if (GameButtonUI* button = cell->Button(); button && button->Button()) {
        const engine::Ref<SelectMateUI> self(this);
        const engine::Ref<SelectMateCellContainer> clicked(cell);
        button->Button()->onClick.AddListener([self, clicked] {
            SelectMateUI* picker = self.get();
            SelectMateCellContainer* c = clicked.get();
            if (picker && c) picker->OnCellClick(c->RectTransform());
        });
    }
    // New cells go to the end of the list. A cell made again by SetMateButtonEnabled therefore
    // does not return to its former place.
    list->AddLast(cell->RectTransform());
    return cell;
}

void SelectMateUI::Prepare(IListener* listener, int32_t slotIndex) {
    // The listener is kept as a Behaviour so that a Ref can follow its lifetime. An IListener that
    // is not a Behaviour becomes null here and gets no calls. Listener and slot are replaced on
    // every call, even after the cells are built.
    _listener = dynamic_cast<engine::Behaviour*>(listener);
    _slotIndex = slotIndex;
    // The picker is built once.
    if (_prepared) return;
    _prepared = true;
    _matesDataList.clear();
    if (_hasNoneVariant) {
        const SelectMateData none = SelectMateData::None();
        // Set directly and not through SetSelectedMate, so no listener is told. Choosing the "no
        // mate" entry before another mate was picked then counts as no change.
        _currentMateData = none;
        _matesDataList.push_back(none);
        if (SelectMateCellContainer* cell = MakeCell(none))
            if (SelectMatePortraitUI* portrait = cell->PortraitUI())
                if (engine::GameObject* level = portrait->LevelPanel()) level->SetActive(false);
    }
    const engine::Ref<SelectMateUI> self(this);
    for (int32_t m = 0; m < AccountData::MATES_COUNT; ++m) {
        SelectMateData entry = SelectMateLookups::ForMate(m);
        // Without a lock prefab such a mate gets no lock object, and SetSelectedMate then treats
        // it as not locked.
        if (entry.LockedState != MateType::FREE)
            if (ArmorLockUI* prefab = _mateLockPrefab.get()) {
                engine::Transform* parent = _mateLockContainer ? _mateLockContainer.get() : transform();
                ArmorLockUI* lock = gameObject()->world().Instantiate(prefab, parent);
                lock->gameObject()->SetName("ArmorLock_" + korv::EnumToString(static_cast<AccountData::Mate>(m)));
                lock->Setup(-1, m, [self] {
                    if (SelectMateUI* picker = self.get()) picker->CurrentArmorUnlocked();
                });
                // Locks start hidden; ShowCurrentLock shows the one of the current mate.
                lock->gameObject()->SetActive(false);
                entry.ArmorLock = lock;
            }
        // The cell copies the record, so the lock must already be in it: SetSelectedMate reads the
        // lock from the cell's copy. From here on the cell and _matesDataList hold separate
        // copies, which RefreshLevels keeps in step.
        MakeCell(entry);
        _matesDataList.push_back(std::move(entry));
    }
    if (SelectMateScrollView* list = _mateScrollView.get()) {
        // Added before the first ScrollTo below, so that the end of that scroll already reaches
        // OnCellSelected.
        list->onScrollEnded.AddListener([self](engine::RectTransform* item) {
            if (SelectMateUI* picker = self.get()) picker->OnCellSelected(item);
        });
        // As at the end of a drag: the list snaps to the cell nearest its centre.
        if (engine::RectTransform* nearest = list->CurrentItem()) list->ScrollTo(nearest);
    }
    // Needed last, because ForMate leaves the level at 0.
    RefreshLevels();
}

void SelectMateUI::Prepare2(korv::client::SquadUpgradeScreenUI* screen, int32_t slotIndex) {
    _listener = nullptr;
    // Set before SelectMate so that the screen hears of the first selection. Index 1 is the first
    // mate, not the "no mate" entry.
    _listener2 = screen;
    Prepare(nullptr, slotIndex);
    SelectMate(1);
}

// Does nothing without a signed-in account. Cells with Index 0, or beyond the account's records,
// keep their level; Index 3 reads matesData[2].
void SelectMateUI::RefreshLevels() {
    const AccountData* account = SessionAccount::Get();
    const SelectMateScrollView* list = _mateScrollView.get();
    if (!account || !list) return;
    const auto mates = static_cast<int32_t>(account->matesData.size());
    for (const engine::Ref<engine::RectTransform>& item : list->items()) {
        SelectMateCellContainer* cell = SelectMateScrollView::CellOf(item.get());
        if (!cell || !cell->Data || cell->Data->Index < 1 || cell->Data->Index > mates) continue;
        const int32_t level = account->matesData[static_cast<size_t>(cell->Data->Index - 1)].level;
        cell->Data->Level = level;
        cell->UpdateContent(cell->Data);
        // The list's copy is updated too, because a removed cell is later rebuilt from it.
        for (SelectMateData& entry : _matesDataList)
            if (entry.Index == cell->Data->Index) entry.Level = level;
    }
}

// ---- selection ----

SelectMateCellContainer* SelectMateUI::FirstCellOf(int32_t mateIndex) const {
    // The argument is an Index, so 0 finds the "no mate" cell and 3 the third mate. A cell that is
    // returned always has Data, which SelectMate relies on when it dereferences it.
    const SelectMateScrollView* list = _mateScrollView.get();
    if (!list) return nullptr;
    for (const engine::Ref<engine::RectTransform>& item : list->items())
        if (SelectMateCellContainer* cell = SelectMateScrollView::CellOf(item.get()))
            if (cell->Data && cell->Data->Index == mateIndex) return cell;
    return nullptr;
}

// Compares the Index alone: a changed level or lock does not make a record a new selection. False
// while nothing is selected.
bool SelectMateUI::IsCurrent(const SelectMateData& data) const {
    return _currentMateData && _currentMateData->Index == data.Index;
}

void SelectMateUI::SelectMate(int32_t mateIndex) {
    SelectMateCellContainer* cell = FirstCellOf(mateIndex);
    if (!cell) return;
    // The selection is made before the jump, so if the jump reports a scroll end, OnCellSelected
    // finds the mate current and just sets the highlight.
    if (!IsCurrent(*cell->Data)) SetSelectedMate(cell->Data);
    if (SelectMateScrollView* list = _mateScrollView.get()) list->JumpTo(cell->RectTransform());
}

// Changes the selection without moving the list; the cell index is not used.
void SelectMateUI::SelectMate(const SelectMateData& data, int32_t /*cellIndex*/) {
    if (!IsCurrent(data)) SetSelectedMate(data);
}

// The selection itself waits for the end of this scroll.
void SelectMateUI::OnCellClick(engine::RectTransform* cell) {
    if (SelectMateScrollView* list = _mateScrollView.get()) list->ScrollTo(cell);
}

void SelectMateUI::OnCellSelected(engine::RectTransform* item) {
    SelectMateCellContainer* cell = SelectMateScrollView::CellOf(item);
    if (cell && cell->Data && !IsCurrent(*cell->Data)) SetSelectedMate(cell->Data);
    // Runs even when the mate stays the same, for example after a short drag that snaps back.
    if (SelectMateScrollView* list = _mateScrollView.get()) list->HighlightCell(item);
}

void SelectMateUI::SetSelectedMate(const std::optional<SelectMateData>& data) {
    // Nothing to do when the same Index is chosen again, or when nothing was selected and nothing
    // is now.
    if (data ? IsCurrent(*data) : !_currentMateData) return;
    // The old model has to be hidden before _currentMateData is overwritten, since that record is
    // what finds it.
    if (_currentMateData && _currentMateData->Index != 0 && _currentMateIndex > 0 && _currentMateData->MateId >= 0)
        if (engine::GameObject* model = MateModel(*_currentMateData)) model->SetActive(false);
    _currentMateIndex = data ? data->Index : -1;
    _currentMateData = data;
    CooldownUI* cooldown = _cooldownUI.get();
    // Stopped before the switch. The "no mate" entry and mates without an account record get no
    // new end time below.
    if (cooldown) cooldown->SetIsUpdating(false);
    if (data && data->Index >= 0 && data->MateId >= 0) {
        if (engine::GameObject* model = MateModel(*data)) model->SetActive(true);
        const AccountData* account = SessionAccount::Get();
        const auto mate = static_cast<size_t>(data->Index - 1);
        if (cooldown && account && data->Index >= 1 && mate < account->matesData.size())
            cooldown->SetTimeWhenIsOver(account->matesData[mate].timeWhenRested);
    }
    // Both 0 ("no mate") and -1 (no record) hide the model's interface.
    if (engine::GameObject* modelInterface = _modelInterface.get()) modelInterface->SetActive(_currentMateIndex > 0);
    if (cooldown) cooldown->UpdateTime(true);
    // This one value decides both the unlock offer and the light colour. A mate without a lock
    // object counts as unlocked.
    const bool locked = data && _currentMateIndex > 0 && data->ArmorLock && data->ArmorLock->IsLocked();
    ShowCurrentLock(data);
    if (engine::GameObject* offer = _unlockContainer.get()) offer->SetActive(locked);
    if (engine::Light* light = _modelLight.get()) light->color = locked ? _lockedLightColor : _normalLightColor;
    // Cast back to the interface that Prepare took. The listener gets the Index, counted from 1,
    // with 0 for "no mate" and -1 for no record.
    if (engine::Behaviour* listener = _listener.get())
        if (auto* setup = dynamic_cast<IListener*>(listener)) setup->MateSelected(_slotIndex, _currentMateIndex);
    // Comes last, when the selection, cooldown and lock are already those of the new mate.
    if (korv::client::SquadUpgradeScreenUI* screen = _listener2.get()) {
        screen->SetCurrentModelVisible(false);
        screen->SetCurrentModelVisible(true);
    }
}

// The previous lock is hidden before the pointer moves on, otherwise it would stay over the next
// mate.
void SelectMateUI::ShowCurrentLock(const std::optional<SelectMateData>& data) {
    if (ArmorLockUI* previous = _currentArmorLock.get()) previous->gameObject()->SetActive(false);
    _currentArmorLock = data ? data->ArmorLock.get() : nullptr;
    ArmorLockUI* lock = _currentArmorLock.get();
    if (!lock) return;
    // A lock whose unlock was already played stays hidden: showing it would put the lock over an unlocked
    // mate and play its unlock again.
    const bool played = korv::Preferences::Current().GetInt(lock->SeenKey(), 0) != 0;
    // A locked mate's lock is shown whatever the preference says. An unlocked one is shown while
    // its key still reads 0, which is also the default, and hidden once the key holds another
    // value.
    lock->gameObject()->SetActive(lock->IsLocked() || !played);
}

// Called by a lock when its unlock begins. The light fades to the normal colour here, whereas
// SetSelectedMate sets it at once.
void SelectMateUI::CurrentArmorUnlocked() {
    if (engine::GameObject* offer = _unlockContainer.get()) offer->SetActive(false);
    AnimateLightColor(_modelLight.get(), _normalLightColor);
}

// ---- display ----

void SelectMateUI::SetNeedShowRestTimer(bool needShow) {
    if (CooldownUI* cooldown = _cooldownUI.get()) cooldown->SetNeedShowRestTimer(needShow);
}

void SelectMateUI::SetVisible(bool visible) {
    gameObject()->SetActive(visible);
    if (engine::GameObject* camera = _characterCamera.get()) camera->SetActive(visible);
    // The forced model is hidden in both cases, so SetForsedMate must switch it on after its call
    // to SetVisible.
    if (engine::GameObject* forced = _forcedMateModel.get()) forced->SetActive(false);
    if (_currentMateIndex >= 0 && _currentMateData && _currentMateData->MateId >= 0)
        if (engine::GameObject* model = MateModel(*_currentMateData)) model->SetActive(visible);
}

void SelectMateUI::SetForsedMate(int32_t forcedMateId) {
    _forcedMate = forcedMateId;
    // This case leaves early: the list, hints and cells stay as they are, and a later call with
    // another value restores what it needs.
    if (forcedMateId == MATE_FORBIDDEN) {
        SetVisible(false);
        return;
    }
    SelectMateScrollView* list = _mateScrollView.get();
    // Undoes what an earlier forced mate left behind, so that calls can follow each other with any
    // values.
    if (list) list->gameObject()->SetActive(true);
    if (SelectMateCellContainer* icon = _forcedIcon.get()) icon->gameObject()->SetActive(false);
    if (engine::GameObject* forced = _forcedMateModel.get()) forced->SetActive(false);
    _forcedMateModel = nullptr;
    SetVisible(true);
    const auto showHints = [this](bool shown) {
        for (const engine::Ref<engine::GameObject>& hint : _scrollHints)
            if (hint) hint->SetActive(shown);
    };
    if (forcedMateId == NO_FORCED_MATE) {
        showHints(true);
        SetAllMatesButtonEnabled(true);
        return;
    }
    // Picks the "no mate" entry, where the list has one, so that the freely chosen mate's model
    // goes away. Done while the list is still active.
    SelectMate(0);
    showHints(false);
    SetAllMatesButtonEnabled(false);
    if (list) list->gameObject()->SetActive(false);
    if (SelectMateCellContainer* icon = _forcedIcon.get()) {
        // A default record apart from the picture: no icon, level 0 and Index 0.
        SelectMateData portraitOnly;
        portraitOnly.Portrait = SelectMateLookups::GetPortrait(forcedMateId);
        icon->UpdateContent(portraitOnly);
        icon->gameObject()->SetActive(true);
    }
    SetMateButtonEnabled(forcedMateId, true);
    // Repeated here because SelectMate(0) leaves the interface untouched when that entry was
    // already current.
    if (engine::GameObject* modelInterface = _modelInterface.get()) modelInterface->SetActive(false);
    if (CharactersModelsManager::IsExists())
        if (engine::GameObject* model = CharactersModelsManager::Instance()->GetModel(forcedMateId, CameraLayer(), -1, true)) {
            // Kept so that SetVisible or the next forced mate can hide it.
            _forcedMateModel = model;
            model->SetActive(true);
        }
}

// Ignored unless the choice is free, so that it cannot alter the cells while a mate is forced or
// forbidden.
void SelectMateUI::SetMateSelectable(int32_t mateIndex, bool selectable) {
    if (_forcedMate == NO_FORCED_MATE) SetMateButtonEnabled(mateIndex, selectable);
}

void SelectMateUI::SetMateButtonEnabled(int32_t mateIndex, bool enabled) {
    SelectMateScrollView* list = _mateScrollView.get();
    if (enabled) {
        // The record stays in _matesDataList after its cell is removed, which is what makes
        // rebuilding the cell possible. An Index not in that list is ignored.
        const auto entry = std::find_if(_matesDataList.begin(), _matesDataList.end(),
                                        [mateIndex](const SelectMateData& d) { return d.Index == mateIndex; });
        if (entry == _matesDataList.end()) return;
        if (SelectMateCellContainer* cell = FirstCellOf(mateIndex))
            cell->SetDisabled(false);
        else
            MakeCell(*entry);
        return;
    }
    if (!list) return;
    if (SelectMateCellContainer* cell = FirstCellOf(mateIndex)) list->Remove(cell->RectTransform());
    // The next mate, wrapping at the end: with 14 mates, removing 3 aims at 4 and removing 14 aims
    // at 1. If another mate is current, the next line aims at that one instead, so the list stays
    // on it.
    int32_t jumpTo = mateIndex + 1 > AccountData::MATES_COUNT ? 1 : mateIndex + 1;
    if (_currentMateData && _currentMateData->Index != mateIndex) jumpTo = _currentMateData->Index;
    if (SelectMateCellContainer* target = FirstCellOf(jumpTo)) list->JumpTo(target->RectTransform());
}

// The marker is set on the first cell of the list only; an empty list is left alone.
void SelectMateUI::SetAllMatesButtonEnabled(bool enabled) {
    const SelectMateScrollView* list = _mateScrollView.get();
    if (!list || list->items().empty()) return;
    if (SelectMateCellContainer* first = SelectMateScrollView::CellOf(list->items().front().get())) first->SetDisabled(!enabled);
}

// ---- buttons ----

void SelectMateUI::OnFinishClick() {
    const AccountData* account = SessionAccount::Get();
    const int32_t index = _currentMateIndex;
    // Rejects "no mate" (0), no selection (-1) and mates the account has no record of, so index -
    // 1 is valid below.
    if (!account || index < 1 || static_cast<size_t>(index) > account->matesData.size()) return;
    const AccountData::MateConfig& mate = account->matesData[static_cast<size_t>(index - 1)];
    const std::vector<int32_t> price = OperationsCalculator::GetInstantRestPrice(mate.level, mate.timeWhenRested);
    const std::string priceText = UtilitesCore::CashToString(price);
    // Index and price are captured by value at the click, so the mate and the amount confirmed are
    // those the dialog showed, even if the selection changes meanwhile. Confirming leads to the
    // cash check, and that to ContinueFinishRest.
    const engine::Ref<SelectMateUI> self(this);
    LobbyServices::Current().ShowMessage(
        LocalizationUtils::LocalizeText("dialog_text_finish_mate_rest", {priceText}), priceText,
        LocalizationUtils::GetText("button_cancel"),
        [self, index, price] {
            LobbyServices::Current().CheckEnoughCash(price, [self, index, price] {
                if (SelectMateUI* picker = self.get()) picker->ContinueFinishRest(index, price);
            });
        },
        nullptr);
}

// Reached after the cash check. The index, counted from 1, is already a PlayerUnits value. The
// cooldown is cleared right after the request, without waiting for an answer.
void SelectMateUI::ContinueFinishRest(int32_t mateIndex, const std::vector<int32_t>& price) {
    KorvaneServer::ServerRequest::FinishMateRest(static_cast<AccountData::PlayerUnits>(mateIndex), price);
    LobbyServices::Current().HideMessage();
    if (CooldownUI* cooldown = _cooldownUI.get()) cooldown->SetTimeWhenIsOver(0);
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        analytics->OnPurchaseInstantMateRest(static_cast<AccountData::PlayerUnits>(mateIndex), price);
}

// Needs a real mate, so 0 and -1 are ignored. The lock passed on is the one ShowCurrentLock chose
// and may be null. The store opens just when a lobby exists.
void SelectMateUI::OnUnlockClick() {
    if (_currentMateIndex < 1) return;
    const auto armor = AccountData::GetMateArmorType(static_cast<AccountData::PlayerUnits>(_currentMateIndex));
    UnlockArmorUtil::Open(nullptr, nullptr, static_cast<int32_t>(armor), _currentArmorLock.get());
    if (korv::client::LobbyUI::IsExists()) korv::client::LobbyUI::Instance()->OpenStore(std::nullopt, std::string("Mates"));
}

}  // namespace KorvaneCommon::UI
