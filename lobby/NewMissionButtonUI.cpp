/*
 * Sets the looks of a campaign map button by switching its optional child objects on and off.
 * Configure picks the state pictures and whether the button can be pressed, while the other
 * setters change the text, highlights, glow and reward markers. Configure and ToggleGlowVisibility
 * drive the same glow object, and Configure and ToogleTextPanel the same text panel, so the later
 * call wins.
 */
#include "lobby/NewMissionButtonUI.h"

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "shell/LocalizationUtilsLabels.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::RewardType;

namespace {

// A part left unset is skipped, so a button can do without it.
void ShowIfSet(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

}  // namespace

void NewMissionButtonUI::RegisterType() {
    MissionButtonUI::RegisterType();
    engine::ComponentTypes::Register<NewMissionButtonUI>("NewMissionButtonUI")
        .Base<MissionButtonUI>()
        .Field("_highlights", &NewMissionButtonUI::_highlights)
        .Field("_missionButtonTextPanel", &NewMissionButtonUI::_missionButtonTextPanel)
        .Field("_imageIncomplited", &NewMissionButtonUI::_imageIncomplited)
        .Field("_missionName", &NewMissionButtonUI::_missionName)
        .Field("_missionObectivesStatusLabel", &NewMissionButtonUI::_missionObectivesStatusLabel)
        .Field("_missionObectivesStatusIcon", &NewMissionButtonUI::_missionObectivesStatusIcon)
        .Field("_mateMarker", &NewMissionButtonUI::_mateMarker)
        .Field("_armorMarker", &NewMissionButtonUI::_armorMarker)
        .Field("_armorSprites", &NewMissionButtonUI::_armorSprites);
}

// A mission completed with objectives left and isAvailible false shows the primary picture, no
// glow and no incomplete marker, and can still be pressed, because completion alone is enough for
// that.
void NewMissionButtonUI::Configure(MissionType, bool completed, bool allCompleted, bool, bool isAvailible) {
    ShowIfSet(_imagePrimary, !allCompleted);
    ShowIfSet(_currentMissionGlow, isAvailible && !completed);
    ShowIfSet(_imageFinishedAll, completed && allCompleted);
    ShowIfSet(_imageIncomplited, !completed && !isAvailible);
    const bool pressable = completed || isAvailible;
    if (engine::CanvasGroup* group = _buttonCanvasGroup.get()) {
        // Both flags go together: interactable stops the press, and blocksRaycasts lets the
        // pointer through to whatever lies behind the button.
        group->interactable = pressable;
        group->blocksRaycasts = pressable;
    }
    ShowIfSet(_missionButtonTextPanel, pressable);
}

// An id of 0 or less hides the name and an empty status hides its label; the hidden label keeps
// its old text.
void NewMissionButtonUI::SetText(int32_t missionId, const std::string& missionStatus, bool missionIconIsVisible) {
    if (engine::Text* name = _missionName.get()) {
        name->gameObject()->SetActive(missionId > 0);
        if (missionId > 0) LocalizationUtilsLabels::LocalizeLabel(*name, missionId);
    }
    if (engine::Text* status = _missionObectivesStatusLabel.get()) {
        status->gameObject()->SetActive(!missionStatus.empty());
        if (!missionStatus.empty()) status->SetText(missionStatus);
    }
    ShowIfSet(_missionObectivesStatusIcon, missionIconIsVisible);
}

void NewMissionButtonUI::ToggleHighlights(bool isHighlighted) {
    for (const auto& highlight : _highlights) ShowIfSet(highlight, isHighlighted);
}

void NewMissionButtonUI::ToggleGlowVisibility(bool isVisible) { ShowIfSet(_currentMissionGlow, isVisible); }

// Only markers whose reward type is in the list are touched, so hiding one takes a list that still
// names its type.
void NewMissionButtonUI::ToggleAdditionalRewardsMarker(
    const std::vector<KorvaneServer::GameData::RewardItemData>& rewardMarkerTypes, bool isVisible) {
    for (const auto& item : rewardMarkerTypes) {
        if (item.type == RewardType::Armor) {
            engine::Image* marker = _armorMarker.get();
            if (!marker) continue;
            // The marker is switched before its sprite is looked up: with 3 sprites, armor type 3
            // still shows the marker and only logs a warning.
            marker->gameObject()->SetActive(isVisible);
            // An armour type the sprites lack keeps the marker's picture.
            if (item.value >= 0 && static_cast<size_t>(item.value) < _armorSprites.size())
                marker->sprite = _armorSprites[static_cast<size_t>(item.value)];
            else
                Log::Warning(gameObject()->name() + ": no marker sprite for armor type " + std::to_string(item.value));
        } else if (item.type == RewardType::Mate) {
            ShowIfSet(_mateMarker, isVisible);
        }
    }
}

void NewMissionButtonUI::ToogleTextPanel(bool isActive) { ShowIfSet(_missionButtonTextPanel, isActive); }

}  // namespace KorvaneCommon::UI
