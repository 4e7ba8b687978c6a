/*
 * Shows a button per configured chapter over its anchor in the world and opens the chapter's
 * missions on a press. Prepare groups the mission ids by chapter, works out the last available
 * chapter and creates the buttons; OnActivated then wires presses for the available ones, and
 * OnDeactivated unhooks them again. Update keeps the buttons over their anchors. A button, its
 * record in _chapterButtonsData and its mission list share one zero-based index, while chapter
 * numbers in the mission data start at 1.
 */
#include "lobby/ChaptersMapScreenUI.h"

#include <algorithm>
#include <exception>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "account/UtilitesAccount.h"
#include "core/Log.h"
#include "data/tables/MissionsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"
#include "lobby/Frame.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::MissionsDB;

void ChaptersMapScreenUI::RegisterType() {
    SwitchableScreen::RegisterType();
    engine::ComponentTypes::Register<ChaptersMapScreenUI>("ChaptersMapScreenUI")
        .Base<SwitchableScreen>()
        .Field("chapterMissionsDialog", &ChaptersMapScreenUI::chapterMissionsDialog)
        .Field("_chapterButtonPref", &ChaptersMapScreenUI::_chapterButtonPref)
        .Field("_chapterButtonsContent", &ChaptersMapScreenUI::_chapterButtonsContent)
        .Field("_chapterButtonsData", &ChaptersMapScreenUI::_chapterButtonsData);
}

void ChaptersMapScreenUI::Prepare() {
    _account = SessionAccount::Get();
    _clickBlocker = gameObject()->GetComponent<ClickBlocker>();
    if (Frame* frame = GetFrameInstance())
        if (engine::Button* left = frame->LeftButton()) {
            const engine::Ref<ChaptersMapScreenUI> self(this);
            left->onClick.AddListener([self] {
                if (ChaptersMapScreenUI* s = self.get()) s->OnBackClick();
            });
        }
    AllocateMissionIdsByChapters();
    const int32_t last = _account ? UtilitesAccount::FindLastMission(*_account) : 0;
    const auto* mission = last != 0 ? MissionsDB::TryGet(last) : nullptr;
    // No account, no last mission or an id without a table entry all give chapter 1, so the first
    // chapter is open in every case; a last mission in chapter 3 gives 3.
    _lastAvailableChapter = mission ? std::max(mission->chapter, 1) : 1;
    SetupChapterButtons();
}

void ChaptersMapScreenUI::AllocateMissionIdsByChapters() {
    int32_t chapters = 0;
    try {
        chapters = std::max(MissionsDB::GetChaptersAmount(), 0);
    } catch (const std::exception& e) {
        // No missions: no chapter lists.
        Log::Error(e);
    }
    // Each chapter starts without a list and gets one with its first mission. After a failure
    // above, chapters is 0 and the loop skips every mission.
    _missionIdsByChapters.assign(static_cast<size_t>(chapters), std::nullopt);
    for (int32_t missionId : MissionsDB::GetMissionsChain()) {
        const auto* mission = MissionsDB::TryGet(missionId);
        // Chapter 1 goes to index 0, so numbers outside 1..chapters must be dropped before
        // indexing.
        if (!mission || mission->chapter < 1 || mission->chapter > chapters) continue;
        auto& entry = _missionIdsByChapters[static_cast<size_t>(mission->chapter - 1)];
        if (!entry) entry.emplace();
        // Ids keep the order of the missions chain, which is also the order in which the dialog
        // creates its buttons.
        entry->push_back(missionId);
    }
}

void ChaptersMapScreenUI::SetupChapterButtons() {
    const GameButtonUI* prefab = _chapterButtonPref.get();
    if (prefab) {
        for (const ChapterMapScreenData& record : _chapterButtonsData) {
            GameButtonUI* button = gameObject()->world().Instantiate(prefab, _chapterButtonsContent.get());
            button->Setup(record.ChapterButtonSprite());
            button->ApplyState(false, false);
            _chapterButtons.emplace_back(button);
        }
    }
    UpdateChapterButtonsPosition();
}

engine::Vector3 ChaptersMapScreenUI::ConvertWorldToScreenPosition(const engine::Transform* anchor) {
    const engine::Camera* camera = engine::Camera::main();
    // With no anchor or no main camera the result is the zero point. Otherwise the depth is
    // dropped, so the button stays at z 0.
    if (!anchor || !camera) return {};
    const engine::Vector3 point = camera->WorldToScreenPoint(anchor->position());
    return {point.x, point.y, 0};
}

void ChaptersMapScreenUI::UpdateChapterButtonsPosition() {
    // Buttons and records pair up by index, and the shorter list ends the loop.
    for (size_t i = 0; i < _chapterButtons.size() && i < _chapterButtonsData.size(); ++i)
        if (GameButtonUI* button = _chapterButtons[i].get())
            button->transform()->SetPosition(ConvertWorldToScreenPosition(_chapterButtonsData[i].ChapterButtonPositionTransform()));
}

// Runs each frame, so the buttons follow when the camera or an anchor moves.
void ChaptersMapScreenUI::Update() { UpdateChapterButtonsPosition(); }

void ChaptersMapScreenUI::OnActivated() {
    // Without the blocker the base activation is skipped as well, and no chapter button gets its
    // handler here.
    if (!_clickBlocker) {
        Log::Error(gameObject()->name() + ": click blocker component is null");
        return;
    }
    SwitchableScreen::OnActivated();
    UpdateChaptersAvailability();
}

void ChaptersMapScreenUI::UpdateChaptersAvailability() {
    if (_chapterButtons.empty()) {
        Log::Error(gameObject()->name() + ": chapters' buttons array is null or empty");
        return;
    }
    const engine::Ref<ChaptersMapScreenUI> self(this);
    for (size_t i = 0; i < _chapterButtons.size(); ++i) {
        GameButtonUI* button = _chapterButtons[i].get();
        if (!button) continue;
        // Index 0 is chapter 1: with _lastAvailableChapter at 3, indices 0 to 2 are available and
        // 3 onwards are not.
        const bool available = static_cast<int32_t>(i) < _lastAvailableChapter;
        if (engine::Button* pressable = button->Button()) {
            // Clears handlers left from an earlier call, so that one press opens the dialog once.
            pressable->onClick.RemoveAllListeners();
            if (available) {
                const int32_t index = static_cast<int32_t>(i);
                pressable->onClick.AddListener([self, index] {
                    if (ChaptersMapScreenUI* s = self.get()) s->ActivateMissionsMapDialog(index);
                });
            }
        }
        button->SetEnabled(available, true);
    }
}

void ChaptersMapScreenUI::ActivateMissionsMapDialog(int32_t chapterIndex) {
    ChapterMissionsDialog* dialog = chapterMissionsDialog.get();
    if (!dialog) return;
    if (!dialog->gameObject()->activeSelf()) dialog->gameObject()->SetActive(true);
    if (chapterIndex >= 0 && static_cast<size_t>(chapterIndex) < _chapterButtons.size() && _chapterButtons[chapterIndex])
        _chapterButtons[chapterIndex]->SetHighlight(true);
    // A chapter beyond the missions' chapters has no list: its dialog shows no missions.
    const bool listed = chapterIndex >= 0 && static_cast<size_t>(chapterIndex) < _missionIdsByChapters.size() &&
                        _missionIdsByChapters[chapterIndex];
    dialog->Init(listed ? *_missionIdsByChapters[chapterIndex] : std::vector<int32_t>{});
    // Drops the subscription of an earlier opening that didn't end in a close, so that one close
    // calls the handler once.
    if (_dialogCloseListener) dialog->ChapterMissionsDialogCloseEvent.Remove(_dialogCloseListener);
    const engine::Ref<ChaptersMapScreenUI> self(this);
    _dialogCloseListener = dialog->ChapterMissionsDialogCloseEvent.Add([self] {
        if (ChaptersMapScreenUI* s = self.get()) s->OnChapterMissionsDialogClose();
    });
}

void ChaptersMapScreenUI::OnChapterMissionsDialogClose() {
    // Every chapter button is cleared, so the handler needn't know which chapter was open.
    for (const auto& button : _chapterButtons)
        if (button) button->SetHighlight(false);
    if (ChapterMissionsDialog* dialog = chapterMissionsDialog.get(); dialog && _dialogCloseListener)
        dialog->ChapterMissionsDialogCloseEvent.Remove(_dialogCloseListener);
    _dialogCloseListener = {};
}

void ChaptersMapScreenUI::RemoveChapterButtonsListeners() {
    for (const auto& button : _chapterButtons)
        if (button && button->Button()) button->Button()->onClick.RemoveAllListeners();
}

void ChaptersMapScreenUI::OnDeactivated() {
    SwitchableScreen::OnDeactivated();
    // The handlers come back at the next activation through UpdateChaptersAvailability.
    RemoveChapterButtonsListeners();
}

void ChaptersMapScreenUI::OnDestroy() {
    SwitchableScreen::OnDestroy();
    RemoveChapterButtonsListeners();
}

}  // namespace KorvaneCommon::UI
