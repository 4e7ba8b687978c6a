#pragma once
// The chapters map: a world map with one button per chapter at the chapter's
// anchor; an available chapter's button opens the dialog of its campaign
// missions, whose buttons show each mission's description. It starts no
// mission.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/FieldRecord.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "lobby/ChapterMissionsDialog.h"
#include "lobby/SwitchableScreen.h"
#include "ui/ClickBlocker.h"
#include "ui/GameButtonUI.h"

namespace KorvaneServer::GameData {
class AccountData;
}

namespace KorvaneCommon::UI {

// One chapter of the chapters map (set with the scene).
struct ChapterMapScreenData {
    std::string _chapterButtonSprite;
    bool _isVexiteChapter = false;
    korv::engine::Ref<korv::engine::Transform> chapterButtonPositionTransform;

    const std::string& ChapterButtonSprite() const { return _chapterButtonSprite; }
    bool IsVexiteChapter() const { return _isVexiteChapter; }
    korv::engine::Transform* ChapterButtonPositionTransform() const { return chapterButtonPositionTransform.get(); }
};

class ChaptersMapScreenUI : public SwitchableScreen {
public:
    static void RegisterType();

    korv::engine::Ref<ChapterMissionsDialog> chapterMissionsDialog;
    korv::engine::TemplateRef<GameButtonUI> _chapterButtonPref;
    korv::engine::Ref<korv::engine::Transform> _chapterButtonsContent;
    std::vector<ChapterMapScreenData> _chapterButtonsData;

    SwitchableScreenTypes ScreenType() const override { return SwitchableScreenTypes::MISSION_MAP; }
    void Prepare() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroy() override;
    void Update() override;

    void UpdateChapterButtonsPosition();
    void SetupChapterButtons();
    void UpdateChaptersAvailability();
    void ActivateMissionsMapDialog(int32_t chapterIndex);
    void OnChapterMissionsDialogClose();

    const std::vector<korv::engine::Ref<GameButtonUI>>& ChapterButtons() const { return _chapterButtons; }
    // The campaign missions of chapter index + 1, in chain order; none for a chapter without any.
    const std::optional<std::vector<int32_t>>& MissionIdsOfChapter(size_t index) const { return _missionIdsByChapters[index]; }
    size_t ChaptersCount() const { return _missionIdsByChapters.size(); }
    int32_t LastAvailableChapter() const { return _lastAvailableChapter; }

private:
    void AllocateMissionIdsByChapters();
    void RemoveChapterButtonsListeners();
    // Where a chapter's anchor shows on the screen: its point through the lobby's camera.
    static korv::engine::Vector3 ConvertWorldToScreenPosition(const korv::engine::Transform* anchor);

    KorvaneServer::GameData::AccountData* _account = nullptr;
    std::vector<korv::engine::Ref<GameButtonUI>> _chapterButtons;
    std::vector<std::optional<std::vector<int32_t>>> _missionIdsByChapters;
    int32_t _lastAvailableChapter = 1;
    korv::engine::Ref<ClickBlocker> _clickBlocker;
    korv::ListenerId _dialogCloseListener;
};

}  // namespace KorvaneCommon::UI

namespace korv::engine {
template <>
struct FieldCodec<KorvaneCommon::UI::ChapterMapScreenData> : RecordCodec<KorvaneCommon::UI::ChapterMapScreenData> {
    using D = KorvaneCommon::UI::ChapterMapScreenData;
    static const RecordMembers<D>& Members() {
        static const RecordMembers<D> members = {Member("_chapterButtonSprite", &D::_chapterButtonSprite),
                                                 Member("_isVexiteChapter", &D::_isVexiteChapter),
                                                 Member("chapterButtonPositionTransform", &D::chapterButtonPositionTransform)};
        return members;
    }
};
}  // namespace korv::engine
