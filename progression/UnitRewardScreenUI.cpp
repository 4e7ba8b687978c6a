/*
 * Steps through a queue of unlocked units, showing one model at a time. ShowReward fills the
 * queue, shows its first entry and opens the screen. Each later ShowNextUnit call moves on by one
 * entry, and once the queue is used up it goes to Hide, which restores the scene and runs the
 * callback. ShowUnit fetches the model and picks the armour or the mate texts. The current model
 * is shared state: ShowUnit replaces it, while ShowNextUnit and ToggleScreen switch it on or off.
 */
#include "progression/UnitRewardScreenUI.h"

#include <algorithm>
#include <string>

#include "account/OperationsCalculator.h"
#include "battle/units/Unit.h"
#include "core/LocalizationUtils.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MatesDataDB.h"
#include "data/tables/UnitsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "hud/ArmorIconData.h"
#include "lobby/CharactersModelsManager.h"
#include "progression/DeckPreviewPanelUI.h"
#include "shell/UtilitesScene.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using korv::Format;

namespace {

// A label left unset in the scene is skipped, so a layout may omit some of the texts.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

}  // namespace

void UnitRewardScreenUI::RegisterType() {
    using U = UnitRewardScreenUI;
    // The strings are the names the scene's data is bound by, so a member and its string can
    // differ but a string must match the scene, odd spelling included. _armorIconData is not
    // registered and stays null unless code sets it.
    engine::ComponentTypes::Register<U>("UnitRewardScreenUI")
        .Field("_unitCamera", &U::_unitCamera)
        .Field("_unitHeader", &U::_unitHeader)
        .Field("_unitHeaderLabel", &U::_unitHeaderLabel)
        .Field("_unitNamePanel", &U::_unitNamePanel)
        .Field("_unitNameLabel", &U::_unitNameLabel)
        .Field("_showFullNameInsteadOfLevel", &U::_showFullNameInsteadOfLevel)
        .Field("_unitDescriptionLabel", &U::_unitDescriptionLabel)
        .Field("_heroDescriptionPanel", &U::_heroDescriptionPanel)
        .Field("_heroDecriptionIcon", &U::_heroDecriptionIcon)
        .Field("_heroDescriptionHeader", &U::_heroDescriptionHeader)
        .Field("_heroDescriptionLabel", &U::_heroDescriptionLabel)
        .Field("_deckPreviewPanel", &U::_deckPreviewPanel)
        .Field("_modelAnchor", &U::_modelAnchor)
        .Field("_objectsToHide", &U::_objectsToHide)
        .Message("ShowNextUnit", &U::ShowNextUnit);
}

void UnitRewardScreenUI::ShowReward(const std::vector<UnitPair>& unitIds, std::function<void()> endCallback,
                                    bool showHeader) {
    // Returning here leaves a running queue and its callback untouched, and the new callback is
    // not called.
    if (unitIds.empty()) return;
    _endCallback = std::move(endCallback);
    _unitIds = unitIds;
    _nextUnit = 0;
    UIUtils::SetActive(_unitHeader.get(), showHeader);
    // The first unit is prepared before the screen opens, so that ToggleScreen finds _model
    // already pointing at it.
    ShowNextUnit();
    ToggleScreen(true);
}

void UnitRewardScreenUI::ShowNextUnit() {
    // With two pairs, ShowReward shows entry 0 and leaves _nextUnit at 1, the next call shows
    // entry 1, and the call after that closes the screen.
    if (_nextUnit >= _unitIds.size()) {
        Hide();
        return;
    }
    // The previous model is switched off here because ShowUnit overwrites the pointer to it.
    UIUtils::SetActive(_model, false);
    // The position advances before the unit is shown, so an entry whose model cannot be had is
    // still used up and cannot hold the queue.
    const auto [unitDataId, unitIndex] = _unitIds[_nextUnit++];
    ShowUnit(unitDataId, unitIndex);
}

void UnitRewardScreenUI::Hide() {
    ToggleScreen(false);
    // Runs after the hidden scene objects are back, so the callback sees the scene as it was
    // before the screen opened.
    if (_endCallback) _endCallback();
}

// Opening records each listed object's active state and switches it off; closing switches back on
// just those recorded as active, so an object that was already inactive stays so.
void UnitRewardScreenUI::ToggleScreen(bool show) {
    UIUtils::SetActive(gameObject(), show);
    UIUtils::SetActive(_model, show);
    for (const auto& ref : _objectsToHide) {
        engine::GameObject* object = ref.get();
        if (!object) continue;
        if (show) {
            // emplace keeps the first record. If the screen is opened again while showing, or an
            // object is listed twice, the object is inactive by then, and overwriting its true
            // with false would leave it hidden for good.
            _objectHidePreviousState.emplace(object, object->activeSelf());
            object->SetActive(false);
        } else if (auto it = _objectHidePreviousState.find(object); it != _objectHidePreviousState.end() && it->second) {
            object->SetActive(true);
        }
    }
    // Emptied after the loop has read it, so that the next opening records fresh states.
    if (!show) _objectHidePreviousState.clear();
    if (engine::GameObject* camera = _unitCamera.get()) camera->SetActive(show);
}

bool UnitRewardScreenUI::IsHeroUnit(int32_t unitDataId) {
    // Filled on the first call and then kept, so a later change to these four parameters is not
    // picked up.
    if (_heroArmorUnitIds.empty())
        _heroArmorUnitIds = {GameParameters::prefabPowerArmor, GameParameters::prefabJuggernaut,
                             GameParameters::prefabScout, GameParameters::prefabSkyleader};
    return std::find(_heroArmorUnitIds.begin(), _heroArmorUnitIds.end(), unitDataId) != _heroArmorUnitIds.end();
}

void UnitRewardScreenUI::ShowUnit(int32_t unitDataId, int32_t unitIndex) {
    CharactersModelsManager* models = CharactersModelsManager::IsExists() ? CharactersModelsManager::Instance() : nullptr;
    engine::GameObject* camera = _unitCamera.get();
    // The model is requested with the camera's layer, or layer 0 when no camera is set.
    _model = models ? models->GetModel(unitDataId, camera ? camera->layer() : 0, -1, true) : nullptr;
    // Without a model the texts are not touched either, and _model is null for the callers that
    // follow.
    if (!_model) return;
    _model->SetActive(true);
    // The highlight and the child named "Shadow" are switched off for this display; a model
    // lacking either is accepted.
    if (Unit* unit = _model->GetComponent<Unit>()) unit->SetHighlightVisible(false);
    if (engine::Transform* shadow = _model->transform()->Find("Shadow")) shadow->gameObject()->SetActive(false);
    if (engine::GameObject* anchor = _modelAnchor.get()) _model->transform()->SetParent(anchor->transform(), false);
    if (IsHeroUnit(unitDataId))
        ShowArmorTexts(unitIndex);
    else
        ShowMateTexts(unitDataId, unitIndex);
    UIUtils::SetActive(_model, true);
}

// The same panels serve both kinds of unit, so this method and ShowMateTexts each set all three,
// undoing what the other left from the previous entry.
void UnitRewardScreenUI::ShowArmorTexts(int32_t unitIndex) {
    UIUtils::SetActive(_unitNamePanel.get(), false);
    if (DeckPreviewPanelUI* deck = _deckPreviewPanel.get()) UIUtils::SetActive(deck->gameObject(), false);
    UIUtils::SetActive(_heroDescriptionPanel.get(), true);
    SetText(_unitHeaderLabel, LocalizationUtils::LocalizeText("new_armor"));
    // The index is part of the text keys: index 2 reads armor_type_2, armor_description_2 and
    // armor_hints_2.
    SetText(_heroDescriptionHeader, LocalizationUtils::LocalizeText(Format("armor_type_{0}", unitIndex)));
    SetText(_heroDescriptionLabel, LocalizationUtils::LocalizeText(Format("armor_description_{0}", unitIndex)));
    SetText(_unitDescriptionLabel, LocalizationUtils::LocalizeText(Format("armor_hints_{0}", unitIndex)));
    const ArmorIconData* icons = _armorIconData ? _armorIconData : ArmorIconData::Shared();
    // The previous sprite stays when there is no icon for this index.
    if (engine::Image* icon = _heroDecriptionIcon.get(); icon && icons)
        if (const std::string* sprite = icons->GetIcon(unitIndex, false)) icon->sprite = *sprite;
}

void UnitRewardScreenUI::ShowMateTexts(int32_t unitDataId, int32_t unitIndex) {
    UIUtils::SetActive(_heroDescriptionPanel.get(), false);
    DeckPreviewPanelUI* deck = _deckPreviewPanel.get();
    if (deck) UIUtils::SetActive(deck->gameObject(), true);
    UIUtils::SetActive(_unitNamePanel.get(), true);
    SetText(_unitHeaderLabel, LocalizationUtils::LocalizeText("new_mate"));
    const std::string index = std::to_string(unitIndex);
    // With the flag off the label joins the short name and the level text, given 1 as its value,
    // with a comma.
    SetText(_unitNameLabel, _showFullNameInsteadOfLevel
                                ? LocalizationUtils::LocalizeText("mate_fullname_" + index)
                                : LocalizationUtils::LocalizeText("mate_name_" + index) + ", " +
                                      LocalizationUtils::LocalizeText("label_victory_level", {1}));
    // The two tables use different keys: mates are found by index, units by data id. If either row
    // is missing, the name is already set but the description and deck keep their earlier content.
    const KorvaneServer::GameData::MatesData* mate = KorvaneServer::GameData::MatesDataDB::GetByIndex(unitIndex);
    const KorvaneServer::GameData::UnitData* unit = KorvaneServer::GameData::UnitsDB::Get(unitDataId);
    if (!mate || !unit) return;
    const int32_t health =
        KorvaneServer::GameData::OperationsCalculator::GetUnitHealth(unit->health, 1, unit->maxHealthCoeff1, unit->maxHealthCoeff2);
    SetText(_unitDescriptionLabel, LocalizationUtils::LocalizeText(mate->armorLocalizationKey) + "\n\n" +
                                       LocalizationUtils::LocalizeText("health_label", {health}) + "\n\n" +
                                       LocalizationUtils::LocalizeText(Format("mate_weapons_{0}", unitIndex)));
    // A unit may list several decks; the first one is previewed.
    if (deck && !unit->decks.empty()) deck->Setup(unit->decks.front());
}

}  // namespace KorvaneCommon::UI
