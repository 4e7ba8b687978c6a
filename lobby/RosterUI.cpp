/*
 * Runs the mates roster: it makes one cell per mate, turns cell clicks into slot choices and
 * passes the chosen mate to that slot's stage. Prepare has to run first, as clicks need the cells
 * it makes. A choice lives in several places that change together: _selectedMateIds, the cell's
 * SelectedIndex, the stage's CurrentMate and, in free choice, the preferences. Mates are counted
 * from 0 as cells but from 1 in Index, which leaves 0 to mean a free slot. Stages come back here
 * to deselect a mate or to offer its unlock.
 */
#include "lobby/RosterUI.h"

#include <algorithm>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "lobby/ArmorLockUI.h"
#include "lobby/CharactersModelsManager.h"
#include "lobby/LobbyServicesUI.h"
#include "lobby/LobbyUI.h"
#include "lobby/ModelAnimatorFreeze.h"
#include "lobby/RecordedScreens.h"
#include "ui/MessageBox.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::MateType;

void RosterUI::RegisterType() {
    engine::ComponentTypes::Register<RosterUI>("RosterUI")
        .Field("_maxMates", &RosterUI::_maxMates)
        .Field("_changeWithoutDeselection", &RosterUI::_changeWithoutDeselection)
        .Field("_mateHelpers", &RosterUI::_mateHelpers)
        .Field("_forcedHelper", &RosterUI::_forcedHelper)
        .Field("_uiObject", &RosterUI::_uiObject)
        .Field("_cellPrefab", &RosterUI::_cellPrefab)
        .Field("_cellContainer", &RosterUI::_cellContainer)
        .Field("_forcedIcon", &RosterUI::_forcedIcon)
        .Field("_objectToDisableWhenForced", &RosterUI::_objectToDisableWhenForced);
}

// Gives null both for a slot past the list and for an empty entry, so callers need just one check.
RosterMateHelperUI* RosterUI::Stage(size_t slot) const { return slot < _mateHelpers.size() ? _mateHelpers[slot].get() : nullptr; }

// ---- preparation and activation ----

void RosterUI::Prepare() {
    // The cells are made once: cell i shows mate i.
    if (!_cells.empty()) return;
    // A negative maximum is taken as 0, since casting it to size_t would ask for a huge list.
    _selectedMateIds.assign(static_cast<size_t>(_maxMates > 0 ? _maxMates : 0), 0);
    for (int32_t m = 0; m < AccountData::MATES_COUNT; ++m) MakeCell(m);
    RefreshLevels();
    for (const engine::Ref<RosterMateHelperUI>& stage : _mateHelpers)
        if (RosterMateHelperUI* s = stage.get()) s->Setup(this);
}

// Makes the cell and its record for one mate and appends both, so that _cells[i] and
// _mateDataList[i] describe the same mate. Without a prefab neither list grows, and null is
// returned.
RosterSelectMateCell* RosterUI::MakeCell(int32_t mateIndex) {
    RosterSelectMateCell* prefab = _cellPrefab.get();
    if (!prefab) return nullptr;
    engine::Transform* parent = _cellContainer ? _cellContainer.get() : transform();
    RosterSelectMateCell* cell = gameObject()->world().Instantiate(prefab, parent);
    cell->gameObject()->SetName("RosterCell_" + std::to_string(mateIndex));
    SelectMateData record = SelectMateLookups::ForMate(mateIndex);
    ArmorLockUI* lock = cell->Lock();
    // Only a mate that is not free and whose cell has a lock object is set up as lockable.
    // Otherwise the lock is hidden and the cell enabled.
    if (record.LockedState != MateType::FREE && lock) {
        // Set before the record is copied into the cell, because the stage later finds the lock
        // through that copy to choose its light and button.
        record.ArmorLock = lock;
        lock->gameObject()->SetName("ArmorLock_" + korv::EnumToString(static_cast<AccountData::Mate>(mateIndex)));
        const engine::Ref<RosterUI> self(this);
        const int32_t mateId = record.MateId;
        // Called back with the MateId, by which CurrentArmorUnlocked finds both the stages and the
        // cells to update.
        const bool locked = lock->Setup(-1, mateIndex, [self, mateId] {
            if (RosterUI* roster = self.get()) roster->CurrentArmorUnlocked(mateId);
        });
        cell->SetDisabled(locked);
    } else {
        if (lock) lock->gameObject()->SetActive(false);
        cell->SetDisabled(false);
    }
    cell->UpdateContent(record);
    if (GameButtonUI* button = cell->Button(); button && button->Button()) {
        const engine::Ref<RosterUI> self(this);
        // The listener keeps the cell by reference, and OnCellClick ignores a null one.
        const engine::Ref<RosterSelectMateCell> clicked(cell);
        button->Button()->onClick.AddListener([self, clicked] {
            if (RosterUI* roster = self.get()) roster->OnCellClick(clicked.get());
        });
    }
    _cells.emplace_back(cell);
    // The record is moved from, so this must stay after UpdateContent.
    _mateDataList.push_back(std::move(record));
    return cell;
}

// Copies the account's mate levels into the records and then into the cells. Without an account or
// mate data the levels stay as they are.
void RosterUI::RefreshLevels() {
    const AccountData* account = SessionAccount::Get();
    if (!account || account->matesData.empty()) return;
    // The three lists can differ in length, so only the positions present in all of them are read.
    const size_t count = std::min({account->matesData.size(), _cells.size(), _mateDataList.size()});
    for (size_t i = 0; i < count; ++i) {
        SelectMateData& record = _mateDataList[i];
        // Cell 4 must hold the mate with Index 5; a record that does not match its position is
        // left alone instead of getting another mate's level.
        if (record.Index != static_cast<int32_t>(i) + 1) continue;
        record.Level = account->matesData[i].level;
        if (RosterSelectMateCell* cell = _cells[i].get()) cell->UpdateContent(record);
    }
}

// Starts a new choice with every slot free and every cell unmarked. The saved preferences are not
// touched.
void RosterUI::OnActivated() {
    _currentMateToSelect = 0;
    _selectedMateIds.assign(static_cast<size_t>(_maxMates > 0 ? _maxMates : 0), 0);
    for (const engine::Ref<RosterSelectMateCell>& cell : _cells)
        if (RosterSelectMateCell* c = cell.get()) c->SetSelected(-1);
}

// ---- clicks ----

void RosterUI::SelectMate(int32_t mateIndex, const std::string& playerPrefsMatesKey) {
    if (mateIndex < 0 || static_cast<size_t>(mateIndex) >= _cells.size()) return;
    if (!playerPrefsMatesKey.empty()) _playerPrefsMatesKey = playerPrefsMatesKey;
    OnCellClick(_cells[static_cast<size_t>(mateIndex)].get());
}

// Every path that changes the choice by a click ends here, so preferences are saved and the squad
// upgrade screen is refreshed in one place, even when the click changed nothing.
void RosterUI::OnCellClick(RosterSelectMateCell* cell) {
    if (!cell || !cell->Data) return;
    if (_changeWithoutDeselection)
        ClickSingleSlot(*cell);
    else
        ClickFreeChoice(*cell);
    korv::Preferences::Current().Save();
    RefreshSquadUpgradeListener();
}

// Preference slots count from 1, which leaves 0 to say that none matched. A key that was never
// written reads as -1, so searching for -1 finds an unused slot as well as an emptied one.
int32_t RosterUI::FindPreferenceSlot(int32_t value) const {
    const korv::Preferences& preferences = korv::Preferences::Current();
    for (int32_t n = 1; n <= _maxMates; ++n)
        if (preferences.GetInt(PreferenceKey(n), -1) == value) return n;
    return 0;
}

// Toggles a mate. With _selectedMateIds at {1, 0, 0}, clicking the unchosen mate with Index 3
// takes slot 1 and gives {1, 3, 0}; clicking it again gives {1, 0, 0}. When no slot is free, a
// click on an unchosen mate does nothing.
void RosterUI::ClickFreeChoice(RosterSelectMateCell& cell) {
    const int32_t index = cell.Data->Index;
    if (cell.SelectedIndex == -1) {
        const auto free = std::find(_selectedMateIds.begin(), _selectedMateIds.end(), 0);
        if (free == _selectedMateIds.end()) return;
        const auto slot = static_cast<size_t>(free - _selectedMateIds.begin());
        // The cell and the list are filled before the stage, since SetMate may open the unlock
        // offer at once and a declined offer deselects by clicking this cell again, which works
        // only if it is marked.
        cell.SetSelected(static_cast<int32_t>(slot));
        _selectedMateIds[slot] = index;
        if (RosterMateHelperUI* stage = Stage(slot)) stage->SetMate(cell.Data);
        if (!_playerPrefsMatesKey.empty())
            if (const int32_t n = FindPreferenceSlot(-1)) korv::Preferences::Current().SetInt(PreferenceKey(n), index);
        return;
    }
    const auto slot = static_cast<size_t>(cell.SelectedIndex);
    if (RosterMateHelperUI* stage = Stage(slot)) stage->SetMate(std::nullopt);
    if (slot < _selectedMateIds.size()) _selectedMateIds[slot] = 0;
    cell.SetSelected(-1);
    if (_playerPrefsMatesKey.empty()) return;
    // The place is freed by writing -1, the value the next choice searches for.
    if (const int32_t n = FindPreferenceSlot(index))
        korv::Preferences::Current().SetInt(PreferenceKey(n), -1);
    else
        Log::Warning(gameObject()->name() + ": PlayerPrefs mate rec wasn't found");
}

// Moves the one choice straight to the clicked cell. Clicking the chosen cell does nothing, so
// this mode cannot be emptied by a click, and it does not write the preferences.
void RosterUI::ClickSingleSlot(RosterSelectMateCell& cell) {
    if (cell.SelectedIndex != -1 || _selectedMateIds.empty()) return;
    // The first cell is the fallback when no cell matches the kept Index, as on the first click,
    // when that is still 0.
    RosterSelectMateCell* previous = _cells.empty() ? nullptr : _cells.front().get();
    for (const engine::Ref<RosterSelectMateCell>& c : _cells)
        if (c && c->Data && c->Data->Index == _selectedMateIds[0]) {
            previous = c.get();
            break;
        }
    // Clearing comes before marking: the fallback can be the clicked cell itself, and the other
    // order would unmark it again.
    if (previous) previous->SetSelected(-1);
    cell.SetSelected(0);
    _selectedMateIds[0] = cell.Data->Index;
    if (RosterMateHelperUI* stage = Stage(0)) stage->SetMate(cell.Data);
}

void RosterUI::DeselectMate(RosterSelectMateCell* cell) {
    if (cell) cell->SetSelected(-1);
}

void RosterUI::SetSquadUpgradeListener(korv::client::SquadUpgradeScreenUI* screen) { _squadUpgradeScreenListener = screen; }

// Sends false and then true, so the screen is left with its model visible.
void RosterUI::RefreshSquadUpgradeListener() {
    if (korv::client::SquadUpgradeScreenUI* screen = _squadUpgradeScreenListener.get()) {
        screen->SetCurrentModelVisible(false);
        screen->SetCurrentModelVisible(true);
    }
}

// ---- locks ----

void RosterUI::OnUnlockClick(const SelectMateData& data) {
    // The first stage is used if no stage shows this mate.
    RosterMateHelperUI* target = Stage(0);
    for (const engine::Ref<RosterMateHelperUI>& stage : _mateHelpers)
        if (stage && stage->CurrentMate && stage->CurrentMate->Index == data.Index) {
            target = stage.get();
            break;
        }
    // Held by reference because the answer may come later; if the stage cannot be found by then,
    // declining does nothing.
    const engine::Ref<RosterMateHelperUI> stage(target);
    const UIAction declined = MakeAction([stage] {
        if (RosterMateHelperUI* s = stage.get()) s->UnlockDeclined();
    });
    switch (data.LockedState) {
    case MateType::PROGRESS:
        // The single button only closes the message, so it counts as declining.
        MessageBox::ShowMessage("dialog_text_mate_unlock_in_progress", "button_ok", declined, "", nullptr, "", nullptr);
        break;
    case MateType::INAPP:
        // Here only cancel declines; the other button opens the mate shop if the lobby exists.
        MessageBox::ShowMessage("dialog_text_mate_unlock_shop", "", nullptr, "button_ok", MakeAction([] {
                                    if (korv::client::LobbyUI::IsExists())
                                        korv::client::LobbyUI::Instance()->OnMateShopScreenClick(std::string("MateRoster"));
                                }),
                                "button_cancel", declined);
        break;
    case MateType::SPECIAL:
        MessageBox::ShowMessage("dialog_text_mate_unlock_special", "button_ok", declined, "", nullptr, "", nullptr);
        break;
    case MateType::ARMOR: {
        // The armor is found from the mate's Index, not from its MateId.
        const auto armor = AccountData::GetMateArmorType(static_cast<AccountData::PlayerUnits>(data.Index));
        UnlockArmorUtil::Open(nullptr, nullptr, static_cast<int32_t>(armor), data.ArmorLock.get());
        break;
    }
    default:
        break;
    }
}

// Matches by MateId: a stage showing the mate fades its light to the normal colour, and the mate's
// cell is enabled.
void RosterUI::CurrentArmorUnlocked(int32_t mateId) {
    for (const engine::Ref<RosterMateHelperUI>& stage : _mateHelpers)
        if (stage && stage->CurrentMate && stage->CurrentMate->MateId == mateId) stage->AnimateUnlock();
    for (const engine::Ref<RosterSelectMateCell>& cell : _cells)
        if (cell && cell->Data && cell->Data->MateId == mateId) cell->SetDisabled(false);
}

// ---- forced mate ----

void RosterUI::HideForcedModel() {
    if (engine::GameObject* model = _forcedMateModel.get()) model->SetActive(false);
}

// Hiding also hides the forced model, but showing does not bring it back; SetForcedMate does that.
void RosterUI::SetHelpersVisible(bool visible) {
    for (const engine::Ref<RosterMateHelperUI>& stage : _mateHelpers)
        if (RosterMateHelperUI* s = stage.get()) s->SetVisible(visible);
    if (!visible) HideForcedModel();
}

// Has three modes. MATE_FORBIDDEN hides the stages and the forced model and leaves the rest alone;
// NO_FORCED_MATE brings back the stages, cells and other objects for free choice. Any other id
// hides those and shows that mate's portrait and model instead.
void RosterUI::SetForcedMate(int32_t forcedMateId) {
    _forcedMate = forcedMateId;
    if (forcedMateId == MATE_FORBIDDEN) {
        SetHelpersVisible(false);
        return;
    }
    if (engine::GameObject* ui = _uiObject.get()) ui->SetActive(true);
    if (RosterSelectMateCell* icon = _forcedIcon.get()) icon->gameObject()->SetActive(false);
    // The old model is hidden before its reference is dropped; afterwards nothing here could reach
    // it, and it would stay on screen beside the new one.
    HideForcedModel();
    _forcedMateModel = nullptr;
    const bool free = forcedMateId == NO_FORCED_MATE;
    for (const engine::Ref<RosterMateHelperUI>& stage : _mateHelpers)
        if (RosterMateHelperUI* s = stage.get()) s->gameObject()->SetActive(free);
    if (engine::Transform* container = _cellContainer.get()) container->gameObject()->SetActive(free);
    if (free) {
        for (const engine::Ref<engine::GameObject>& o : _objectToDisableWhenForced)
            if (o) o->SetActive(true);
        return;
    }
    if (RosterSelectMateCell* icon = _forcedIcon.get()) {
        // Only the portrait is filled in; the icon shows the mate and is not one of the clickable
        // cells.
        SelectMateData portraitOnly;
        portraitOnly.Portrait = SelectMateLookups::GetPortrait(forcedMateId);
        icon->UpdateContent(portraitOnly);
        icon->gameObject()->SetActive(true);
    }
    for (const engine::Ref<engine::GameObject>& o : _objectToDisableWhenForced)
        if (o) o->SetActive(false);
    if (!CharactersModelsManager::IsExists()) return;
    RosterMateHelperUI* first = Stage(0);
    // The model goes on the layer of the first stage's camera, or on layer 0 without one, though
    // it may be placed under the forced stage's anchor.
    const engine::GameObject* camera = first ? first->ModelCamera() : nullptr;
    CharactersModelsManager* models = CharactersModelsManager::Instance();
    engine::GameObject* model = models->GetModel(forcedMateId, camera ? camera->layer() : 0, -1, true);
    if (!model) return;
    _forcedMateModel = model;
    RosterMateHelperUI* forcedStage = _forcedHelper.get();
    engine::Transform* anchor = forcedStage && forcedStage->ModelsAnchor() ? forcedStage->ModelsAnchor() : transform();
    model->transform()->SetParent(anchor, false);
    model->SetActive(true);
    if (engine::Animator* animator = ModelMeshAnimator(model)) {
        _animatorToStop = animator;
        // Run on the models manager, so this freeze does not need the roster itself to be active.
        models->StartCoroutine(FreezeModelAnimator(_animatorToStop));
    }
}

// Freezes again a forced model's animator that was stored while the roster was disabled; OnDisable
// drops any stored earlier.
void RosterUI::OnEnable() {
    if (_animatorToStop) StartCoroutine(FreezeModelAnimator(_animatorToStop));
}

void RosterUI::OnDisable() { _animatorToStop = nullptr; }

}  // namespace KorvaneCommon::UI
