/*
 * Runs the missions map on a snapping list of chapter cells. An activation works out from the
 * account which chapters are open, brings the cells in line with the chapter records, then
 * re-opens the last chapter or jumps to the last available one. When a scroll ends, the item's
 * cell goes through ActivateChapter, which switches the old chapter off and the new one on in
 * SetChapterActive, where the map, background and mission buttons are set. _currentChapterIndex
 * carries the choice from one activation to the next, with -1 for none.
 */
#include "lobby/MissionsMapScreenUI.h"

#include <algorithm>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "account/UtilitesAccount.h"
#include "core/Numbers.h"
#include "data/tables/MissionsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "lobby/Frame.h"
#include "lobby/LobbyUI.h"
#include "lobby/MissionButtonUI.h"
#include "lobby/MissionConfigScreenUI.h"
#include "lobby/MissionInfoUI.h"
#include "lobby/RandomMissionSlots.h"
#include "ui/GameButtonUI.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::AccountData;

// The list's two spacing values: between cells and before the first and after the last.
static constexpr float kMissionsMapCellSpacing = 5;
static constexpr float kMissionsMapCellPadding = 5;

void MissionsMapScreenUI::RegisterType() {
    SwitchableScreen::RegisterType();
    engine::ComponentTypes::Register<MissionsMapScreenUI>("MissionsMapScreenUI")
        .Base<SwitchableScreen>()
        .Field("_chaptersScrollView", &MissionsMapScreenUI::_chaptersScrollView)
        .Field("_chaptersData", &MissionsMapScreenUI::_chaptersData)
        .Field("_mapScreen", &MissionsMapScreenUI::_mapScreen)
        .Field("_missionInfoScreen", &MissionsMapScreenUI::_missionInfoScreen)
        .Field("_missionConfigScreen", &MissionsMapScreenUI::_missionConfigScreen)
        .Field("_missionInfoHelp", &MissionsMapScreenUI::_missionInfoHelp)
        .Field("_chapterUnavailable", &MissionsMapScreenUI::_chapterUnavailable)
        .Field("_cellPrefab", &MissionsMapScreenUI::_cellPrefab)
        .Field("_chapterBackground", &MissionsMapScreenUI::_chapterBackground);
}

// A mission id of 0 counts as no mission; that, and an id the missions table lacks, yields `none`.
int32_t MissionsMapScreenUI::LastMissionChapter(const AccountData& account, int32_t none) {
    const int32_t missionId = UtilitesAccount::FindLastMission(account);
    const auto* mission = missionId != 0 ? KorvaneServer::GameData::MissionsDB::TryGet(missionId) : nullptr;
    return mission ? mission->chapter : none;
}

void MissionsMapScreenUI::Prepare() {
    if (Frame* frame = GetFrameInstance()) {
        // The listeners hold a reference and check it on each call, so a call that finds no screen
        // behind it does nothing.
        const engine::Ref<MissionsMapScreenUI> self(this);
        if (engine::Button* left = frame->LeftButton())
            left->onClick.AddListener([self] {
                if (MissionsMapScreenUI* s = self.get()) s->OnBackClick();
            });
        if (engine::Button* right = frame->RightButton())
            right->onClick.AddListener([self] {
                if (MissionsMapScreenUI* s = self.get()) s->OnMissionSelectClick();
            });
    }
    _account = SessionAccount::Get();
    _lastAvailableChapter = _account ? std::max(LastMissionChapter(*_account, 1), 1) : 1;
    if (MissionSelectScrollView* list = _chaptersScrollView.get()) {
        const engine::Ref<MissionsMapScreenUI> self(this);
        list->onScrollEnded.AddListener([self](engine::RectTransform* item) {
            if (MissionsMapScreenUI* s = self.get()) s->OnDragFinished(item);
        });
    }
    // Kept because SetMissionInfoActive overwrites _screenInfoOverlay and needs this value to
    // restore the map's own help.
    _originalHelp = _screenInfoOverlay;
}

MissionSelectCell* MissionsMapScreenUI::CellOfChapter(int32_t chapterIndex) const {
    const MissionSelectScrollView* list = _chaptersScrollView.get();
    if (!list) return nullptr;
    for (const auto& item : list->items())
        if (MissionSelectCell* cell = MissionSelectScrollView::CellOf(item.get()); cell && cell->Data.ChapterIndex() == chapterIndex)
            return cell;
    return nullptr;
}

void MissionsMapScreenUI::OnActivated() {
    SwitchableScreen::OnActivated();
    _account = SessionAccount::Get();
    _lastAvailableChapter = _account ? LastMissionChapter(*_account, 1) : 1;
    // Chapters count from 1 and record indexes from 0, so a last chapter of 3 opens indexes 0, 1
    // and 2. This must come before the cells are updated, as they take the flag from the record.
    for (MissionSelectData& record : _chaptersData) record.IsChapterAvailible = record.ChapterIndex() < _lastAvailableChapter;
    MissionSelectScrollView* list = _chaptersScrollView.get();
    if (list && !list->items().empty()) {
        std::vector<engine::RectTransform*> matched;
        for (const MissionSelectData& record : _chaptersData) {
            if (MissionSelectCell* cell = CellOfChapter(record.ChapterIndex())) {
                cell->UpdateContent(record);
                matched.push_back(cell->RectTransform());
            } else {
                AddCell(record);
                if (MissionSelectCell* added = CellOfChapter(record.ChapterIndex())) matched.push_back(added->RectTransform());
            }
        }
        // Cells that belong to no record are collected first and removed afterwards, so the list
        // isn't changed while its items are being walked.
        std::vector<engine::RectTransform*> unmatched;
        for (const auto& item : list->items())
            if (std::find(matched.begin(), matched.end(), item.get()) == matched.end()) unmatched.push_back(item.get());
        for (engine::RectTransform* item : unmatched) list->Remove(item);
    } else {
        for (const MissionSelectData& record : _chaptersData) AddCell(record);
    }
    if (_currentChapterIndex != -1) {
        if (MissionSelectCell* cell = CellOfChapter(_currentChapterIndex)) {
            // The chapter is switched off and on again, which configures an open chapter's mission
            // buttons anew from the account. The cell was looked up beforehand, as switching off
            // writes _currentChapterIndex too.
            ActivateChapter(nullptr);
            ActivateChapter(cell);
            return;
        }
    }
    SetMissionInfoActive(false);
    // Turns the 1-based chapter into a record index: chapter 3 becomes index 2. Chapter 0 would
    // give -1, which the next line stops from being looked up.
    _targetChapterButtonIndex = _lastAvailableChapter - 1;
    if (_lastAvailableChapter == 0) return;
    if (MissionSelectCell* target = CellOfChapter(_targetChapterButtonIndex); target && list)
        list->JumpTo(target->RectTransform());
}

void MissionsMapScreenUI::AddCell(const MissionSelectData& data) {
    MissionSelectScrollView* list = _chaptersScrollView.get();
    const engine::GameObject* prefab = _cellPrefab.get();
    if (!list || !prefab) return;
    engine::GameObject* object = gameObject()->world().Instantiate(prefab, nullptr);
    MissionSelectCell* cell = object->GetComponent<MissionSelectCell>();
    engine::RectTransform* rect = cell ? cell->RectTransform() : nullptr;
    if (!cell || !rect) {
        gameObject()->world().Destroy(object);
        return;
    }
    cell->UpdateContent(data);
    if (GameButtonUI* button = cell->MissionButton(); button && button->Button()) {
        const engine::Ref<MissionSelectScrollView> target(list);
        const engine::Ref<engine::RectTransform> item(rect);
        // The click only scrolls to the cell; the chapter itself is activated from OnDragFinished
        // when the list reports the end of a scroll.
        button->Button()->onClick.AddListener([target, item] {
            if (target && item) target->ScrollTo(item.get());
        });
    }
    list->spacing = kMissionsMapCellSpacing;
    list->padding = kMissionsMapCellPadding;
    if (list->items().empty()) {
        list->AddLast(rect);
        return;
    }
    // After the cell with the highest chapter index below the new one (the later of equals).
    engine::RectTransform* after = nullptr;
    // This value counts only once `after` is set. With cells 0, 1 and 3 in the list, a new cell 2
    // passes over 3 and ends up after 1; a new lowest index finds nothing below it and goes first.
    int32_t best = 0;
    for (const auto& item : list->items()) {
        const MissionSelectCell* other = MissionSelectScrollView::CellOf(item.get());
        if (!other || other->Data.ChapterIndex() >= data.ChapterIndex()) continue;
        if (!after || other->Data.ChapterIndex() >= best) {
            after = item.get();
            best = other->Data.ChapterIndex();
        }
    }
    if (after)
        list->AddAfter(after, rect);
    else
        list->AddFirst(rect);
}

// An item without a cell, or no item at all, leaves no chapter active. The highlights are set
// after the activation, over the whole list, so just the selected item's button ends up lit.
void MissionsMapScreenUI::OnDragFinished(engine::RectTransform* selectedCell) {
    ActivateChapter(MissionSelectScrollView::CellOf(selectedCell));
    if (MissionSelectScrollView* list = _chaptersScrollView.get())
        for (const auto& item : list->items())
            if (MissionSelectCell* cell = MissionSelectScrollView::CellOf(item.get()); cell && cell->MissionButton())
                cell->MissionButton()->SetHighlight(item.get() == selectedCell);
}

// The old chapter must go off first: both share one background object and _currentChapterIndex, so
// the reverse order would hide the new chapter's background and leave the old index behind. A null
// cell only switches the old chapter off, and the result is true in every case.
bool MissionsMapScreenUI::ActivateChapter(MissionSelectCell* cell) {
    if (MissionSelectCell* current = _currentChapterCell.get()) SetChapterActive(current, false);
    _currentChapterCell = cell;
    if (cell) SetChapterActive(cell, true);
    return true;
}

void MissionsMapScreenUI::OnChapterClick(MissionSelectCell* cell) {
    if (MissionSelectScrollView* list = _chaptersScrollView.get(); list && cell) list->ScrollTo(cell->RectTransform());
    ActivateChapter(cell);
}

void MissionsMapScreenUI::SetChapterActive(MissionSelectCell* cell, bool isActive) {
    if (!cell) return;
    GameButtonUI* button = cell->MissionButton();
    if (button) button->SetHighlight(isActive);
    _currentChapterIndex = cell->Data.ChapterIndex();
    // A locked chapter ends here, before its map is touched: it shows the notice, or opens the
    // shop when it is the faction's chapter and the shop is available.
    if (button && !button->IsEnabled() && isActive) {
        korv::client::LobbyUI* lobby = korv::client::LobbyUI::IsExists() ? korv::client::LobbyUI::Instance() : nullptr;
        const bool open = cell->Data.IsVexiteChapter() && lobby && lobby->IsVexiteShopAvailible();
        if (engine::GameObject* notice = _chapterUnavailable.get()) notice->SetActive(!open);
        if (open) {
            // With -1 the next activation goes to the last available chapter instead of activating
            // this locked one and opening the shop again.
            _currentChapterIndex = -1;
            lobby->OnVexitesShopScreenClick("Mission_Map_Screen");
        }
        return;
    }
    if (engine::GameObject* notice = _chapterUnavailable.get()) notice->SetActive(false);
    ChapterScreen* screen = cell->Data.GetChapterScreen();
    if (screen) screen->gameObject()->SetActive(isActive);
    if (engine::Image* background = _chapterBackground.get()) background->gameObject()->SetActive(isActive);
    if (!isActive) return;
    if (engine::Image* background = _chapterBackground.get(); background && screen)
        background->sprite = screen->ChapterBackgroundSprite();
    if (!screen || !_account) return;
    // Each button whose Configure returns true replaces the one before, so the last such button in
    // child order remains; the reference stays empty when there is none.
    _lastActiveMission = {};
    if (engine::Transform* container = screen->MainMissionsContainer()) {
        for (int i = 0; i < container->childCount(); ++i) {
            MissionButtonUI* mission = container->GetChild(i)->gameObject()->GetComponent<MissionButtonUI>();
            if (!mission) continue;
            if (mission->DisableForNewTutorial()) {
                mission->gameObject()->SetActive(false);
                continue;
            }
            if (mission->Configure(*_account, mission->MissionID(), true)) _lastActiveMission = mission;
        }
    }
    SetupRandomMissions(*screen, cell->Data.ChapterIndex());
}

void MissionsMapScreenUI::SetupRandomMissions(const ChapterScreen& screen, int32_t chapterIndex) {
    engine::Transform* container = screen.RandomMissionsContainer();
    if (!container || !_account) return;
    const std::vector<MissionButtonUI*> slots = container->gameObject()->GetComponentsInChildren<MissionButtonUI>(true);
    // All slots are hidden first and only the placed ones shown again, so a slot used for an
    // earlier chapter doesn't linger. The search includes inactive objects because earlier calls
    // have hidden slots here.
    for (MissionButtonUI* slot : slots) slot->gameObject()->SetActive(false);
    const std::vector<int32_t> missions(_account->randomMissions.begin(), _account->randomMissions.end());
    // The placement wants the 1-based chapter, so index 0 asks for chapter 1. Its slot numbers
    // index `slots` directly and must stay below the count passed in.
    for (const auto& placement :
         RandomMissionSlots::PlaceWithPreference(missions, chapterIndex + 1, static_cast<int32_t>(slots.size()))) {
        MissionButtonUI* slot = slots[static_cast<size_t>(placement.slot)];
        slot->gameObject()->SetActive(true);
        slot->gameObject()->SetName(korv::IntToString(placement.missionId));
        slot->Configure(*_account, placement.missionId, true);
    }
}

// The map and the information screen take turns, each with its own help. The right button leads on
// from the shown mission to the set-up screen, so it is visible only with the information screen.
void MissionsMapScreenUI::SetMissionInfoActive(bool isActive) {
    _screenInfoOverlay = isActive ? _missionInfoHelp : _originalHelp;
    if (engine::GameObject* map = _mapScreen.get()) map->SetActive(!isActive);
    if (engine::GameObject* info = _missionInfoScreen.get()) info->SetActive(isActive);
    if (Frame* frame = GetFrameInstance())
        if (engine::Button* right = frame->RightButton()) right->gameObject()->SetActive(isActive);
    _isMissionInfoActive = isActive;
}

// The plain map hands a pressed mission to the mission information screen,
// and the mission that screen shows to the set-up screen.
void MissionsMapScreenUI::OnMissionClick(MissionButtonUI* levelButton) {
    MissionInfoUI* info = _missionInfoScreen ? _missionInfoScreen->GetComponent<MissionInfoUI>() : nullptr;
    if (!levelButton || !info) return;
    // The screen gets its mission before it is activated, and OnMissionSelectClick later reads the
    // same id back from it.
    info->Setup(levelButton->MissionID());
    ActivateScreen(info);
}

void MissionsMapScreenUI::OnMissionSelectClick() {
    MissionInfoUI* info = _missionInfoScreen ? _missionInfoScreen->GetComponent<MissionInfoUI>() : nullptr;
    MissionConfigScreenUI* setup = _missionConfigScreen ? _missionConfigScreen->GetComponent<MissionConfigScreenUI>() : nullptr;
    if (!info || !setup) return;
    setup->Setup(info->MissionId());
    ActivateScreen(setup);
}

void MissionsMapScreenUI::OnBackClick() { SwitchableScreen::OnBackClick(); }

}  // namespace KorvaneCommon::UI
