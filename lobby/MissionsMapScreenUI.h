#pragma once
// The missions map: the chapters as cells of a horizontally snapping list,
// one chapter active at a time (its map with its mission buttons, its
// background and its random missions). The list opens on the last chapter
// with an available campaign mission and later re-opens the chapter last
// shown. A locked chapter shows the unavailable notice, or leads to the
// faction shop for the faction's chapter while that shop is open. The
// campaign map derives from it.

#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "engine/ui/Graphic.h"
#include "lobby/MissionSelect.h"
#include "lobby/SwitchableScreen.h"

namespace KorvaneServer::GameData {
class AccountData;
}

namespace KorvaneCommon::UI {

class MissionButtonUI;

class MissionsMapScreenUI : public SwitchableScreen {
public:
    static void RegisterType();

    korv::engine::Ref<MissionSelectScrollView> _chaptersScrollView;
    std::vector<MissionSelectData> _chaptersData;
    korv::engine::Ref<korv::engine::GameObject> _mapScreen;
    korv::engine::Ref<korv::engine::GameObject> _missionInfoScreen;
    korv::engine::Ref<korv::engine::GameObject> _missionConfigScreen;
    korv::engine::Ref<korv::engine::GameObject> _missionInfoHelp;
    korv::engine::Ref<korv::engine::GameObject> _chapterUnavailable;
    korv::engine::TemplateRef<korv::engine::GameObject> _cellPrefab;
    korv::engine::Ref<korv::engine::Image> _chapterBackground;

    SwitchableScreenTypes ScreenType() const override { return SwitchableScreenTypes::MISSION_MAP; }
    void Prepare() override;
    void OnActivated() override;
    void OnBackClick() override;

    // ---- after the screen hooks, in slot order ----
    virtual void OnMissionClick(MissionButtonUI* levelButton);
    virtual void OnMissionSelectClick();
    virtual void SetChapterActive(MissionSelectCell* cell, bool isActive);

    void OnDragFinished(korv::engine::RectTransform* selectedCell);
    bool ActivateChapter(MissionSelectCell* cell);
    void AddCell(const MissionSelectData& data);
    void SetMissionInfoActive(bool isActive);
    void OnChapterClick(MissionSelectCell* cell);

    MissionButtonUI* LastActiveMission() const { return _lastActiveMission.get(); }
    int32_t CurrentChapterIndex() const { return _currentChapterIndex; }
    int32_t LastAvailableChapter() const { return _lastAvailableChapter; }
    MissionSelectCell* CurrentChapterCell() const { return _currentChapterCell.get(); }
    bool IsMissionInfoActive() const { return _isMissionInfoActive; }

protected:
    // The chapter (1-based) of the account's last available campaign mission; `none` without one.
    static int32_t LastMissionChapter(const KorvaneServer::GameData::AccountData& account, int32_t none);
    // Shows the account's random missions of the chapter on its random-mission slots.
    void SetupRandomMissions(const ChapterScreen& screen, int32_t chapterIndex);
    void SetLastActiveMission(MissionButtonUI* button) { _lastActiveMission = button; }

    KorvaneServer::GameData::AccountData* _account = nullptr;
    korv::engine::Ref<MissionSelectCell> _currentChapterCell;
    int32_t _currentChapterIndex = -1;
    int32_t _targetChapterButtonIndex = -1;
    int32_t _lastAvailableChapter = 1;
    korv::engine::Ref<korv::engine::GameObject> _originalHelp;
    bool _isMissionInfoActive = false;

private:
    MissionSelectCell* CellOfChapter(int32_t chapterIndex) const;
    korv::engine::Ref<MissionButtonUI> _lastActiveMission;
};

}  // namespace KorvaneCommon::UI
