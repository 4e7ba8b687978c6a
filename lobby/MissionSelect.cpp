/*
 * Keeps a chapter cell in step with its chapter record and links list items to their cells.
 * UpdateContent puts the record's picture and availability on the cell and keeps the record, which
 * the map screen later reads back through Data to find a chapter's cell and map. CellOf leads from
 * a rectangle in the list to the cell on the same object.
 */
#include "lobby/MissionSelect.h"

#include "engine/ComponentType.h"
#include "engine/ui/RectTransform.h"
#include "ui/GameButtonUI.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void ChapterScreen::RegisterType() {
    engine::ComponentTypes::Register<ChapterScreen>("ChapterScreen")
        .Field("_mainMissionsContainer", &ChapterScreen::_mainMissionsContainer)
        .Field("_randomMissionsContainer", &ChapterScreen::_randomMissionsContainer)
        .Field("_chapterBackgroundSprite", &ChapterScreen::_chapterBackgroundSprite);
}

void MissionSelectCell::RegisterType() {
    engine::ComponentTypes::Register<MissionSelectCell>("MissionSelectCell")
        .Field("_missionImage", &MissionSelectCell::_missionImage)
        .Field("_missionButton", &MissionSelectCell::_missionButton);
}

void MissionSelectCell::UpdateContent(const MissionSelectData& itemData) {
    if (engine::Image* image = _missionImage.get()) image->sprite = itemData.MapScreenShot();
    SetDisabled(!itemData.IsChapterAvailible);
    // This is a copy, so a later change to the record reaches the cell only through another
    // UpdateContent.
    Data = itemData;
}

void MissionSelectCell::SetDisabled(bool isDisabled) {
    if (GameButtonUI* button = _missionButton.get()) button->SetEnabled(!isDisabled, true);
}

engine::RectTransform* MissionSelectCell::RectTransform() {
    // Looked up on first use and then kept; while the result is null, the next call looks again.
    if (!_rectTransform) _rectTransform = engine::AsRect(transform());
    return _rectTransform.get();
}

void MissionSelectScrollView::RegisterType() {
    engine::SnapScrollList::RegisterType();
    engine::ComponentTypes::Register<MissionSelectScrollView>("MissionSelectScrollView").Base<engine::SnapScrollList>();
}

MissionSelectCell* MissionSelectScrollView::CellOf(engine::RectTransform* item) {
    return item ? item->gameObject()->GetComponent<MissionSelectCell>() : nullptr;
}

}  // namespace KorvaneCommon::UI
