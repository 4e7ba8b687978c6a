#pragma once
// The chapters of the missions map: one record per chapter (set with the
// scene), the chapter's map screen with its mission buttons, the chapter
// cell of the snapping chapter list, and that list.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/FieldRecord.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "ui/GameButtonUI.h"
#include "engine/ui/SnapScrollList.h"

namespace KorvaneCommon::UI {



// One chapter's map: the parents of its main-mission buttons (in road order)
// and of its random-mission slots, and its background.
class ChapterScreen : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::Transform> _mainMissionsContainer;
    korv::engine::Ref<korv::engine::Transform> _randomMissionsContainer;
    std::string _chapterBackgroundSprite;

    korv::engine::Transform* MainMissionsContainer() const { return _mainMissionsContainer.get(); }
    korv::engine::Transform* RandomMissionsContainer() const { return _randomMissionsContainer.get(); }
    const std::string& ChapterBackgroundSprite() const { return _chapterBackgroundSprite; }
};

struct MissionSelectData {
    std::string _mapScreenShot;
    korv::engine::Ref<ChapterScreen> _chapterScreen;
    bool _isVexiteChapter = false;
    int32_t _index = 0;
    // Set at run time.
    bool IsChapterAvailible = false;

    const std::string& MapScreenShot() const { return _mapScreenShot; }
    ChapterScreen* GetChapterScreen() const { return _chapterScreen.get(); }
    bool IsVexiteChapter() const { return _isVexiteChapter; }
    int32_t ChapterIndex() const { return _index; }
};

// A chapter's cell in the chapter list.
class MissionSelectCell : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::Image> _missionImage;
    korv::engine::Ref<GameButtonUI> _missionButton;
    MissionSelectData Data;

    void UpdateContent(const MissionSelectData& itemData);
    // The button is enabled exactly when not disabled.
    void SetDisabled(bool isDisabled);
    GameButtonUI* MissionButton() const { return _missionButton.get(); }
    korv::engine::RectTransform* RectTransform();

private:
    korv::engine::Ref<korv::engine::RectTransform> _rectTransform;
};

// The snapping list of chapter cells: each item is a cell's rectangle.
class MissionSelectScrollView : public korv::engine::SnapScrollList {
public:
    static void RegisterType();
    // The cell of an item; null when the item carries none.
    static MissionSelectCell* CellOf(korv::engine::RectTransform* item);
};

}  // namespace KorvaneCommon::UI

namespace korv::engine {
template <>
struct FieldCodec<KorvaneCommon::UI::MissionSelectData> : RecordCodec<KorvaneCommon::UI::MissionSelectData> {
    using D = KorvaneCommon::UI::MissionSelectData;
    static const RecordMembers<D>& Members() {
        static const RecordMembers<D> members = {
            Member("_mapScreenShot", &D::_mapScreenShot), Member("_chapterScreen", &D::_chapterScreen),
            Member("_isVexiteChapter", &D::_isVexiteChapter), Member("_index", &D::_index)};
        return members;
    }
};
}  // namespace korv::engine
