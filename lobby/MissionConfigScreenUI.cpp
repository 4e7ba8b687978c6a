/*
 * Runs the mission set-up screen from preparation to closing. Prepare wires the buttons and picks
 * the starting armour, Setup stores the mission, and OnActivated combines the two to arrange
 * armour, camera, mates and decks; OnDeactivated takes the hero and the helpers away again, and
 * OnDestroy drops the language listener. The chosen armour is held both in _selectedArmor and in
 * the account's selectedArmor, which SetArmorHighlight writes. Setup has to run before
 * OnActivated, which otherwise works with the previous mission or with none.
 */
#include "lobby/MissionConfigScreenUI.h"

#include <algorithm>

#include "account/ContentBlocker.h"
#include "account/SessionAccount.h"
#include "battle/units/UtilitesUnits.h"
#include "core/LocalizationUtils.h"
#include "core/Preferences.h"
#include "data/tables/GameParameters.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "lobby/CharactersModelsManager.h"
#include "lobby/Frame.h"
#include "lobby/LobbyServicesUI.h"
#include "lobby/ModelAnimatorFreeze.h"
#include "shell/LobbyLogic.h"
#include "ui/UILocalize.h"
#include "ui/settings/SettingsDialogController.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::MissionsDB;

void MissionConfigScreenUI::RegisterType() {
    using S = MissionConfigScreenUI;
    SwitchableScreen::RegisterType();
    engine::ComponentTypes::Register<S>("MissionConfigScreenUI")
        .Base<SwitchableScreen>()
        .Field("_heroCamera", &S::_heroCamera)
        .Field("_baseFOV", &S::_baseFOV)
        .Field("_noMatesFOV", &S::_noMatesFOV)
        .Field("_missionConfigInfo", &S::_missionConfigInfo)
        .Field("_roster", &S::_roster)
        .Field("_armorButtons", &S::_armorButtons)
        .Field("_playerName", &S::_playerName)
        .Field("_playerLevel", &S::_playerLevel)
        .Field("_loadingScreen", &S::_loadingScreen)
        .Field("_useRestTimer", &S::_useRestTimer)
        .Field("_allowNoneMate", &S::_allowNoneMate)
        .Field("_forcedMateHelper", &S::_forcedMateHelper)
        .Field("_missionArmorRestrictions", &S::_missionArmorRestrictions)
        .Field("_modelsAnchor", &S::_modelsAnchor)
        .Field("_matesScroll", &S::_matesScroll)
        .Field("_objectsToHideWhileMissionsLocked", &S::_objectsToHideWhileMissionsLocked)
        .Field("_objectsToShowWhileMissionsLocked", &S::_objectsToShowWhileMissionsLocked)
        .Field("_noRosterContinueButton", &S::_noRosterContinueButton)
        .Field("_playLabel", &S::_playLabel)
        .Field("_armorBlockPanel", &S::_armorBlockPanel)
        .Field("_matesBlockPanel", &S::_matesBlockPanel)
        .Field("_selectDeckButton", &S::_selectDeckButton)
        .Field("_selectDeckPanel", &S::_selectDeckPanel)
        .Message("OnPlayClick", &S::OnPlayClick)
        .Message("OnPowerArmor", &S::OnPowerArmor)
        .Message("OnJuggernaut", &S::OnJuggernaut)
        .Message("OnScout", &S::OnScout)
        .Message("OnSkyleader", &S::OnSkyleader)
        .Message("ShowSelectDeckPanel", &S::ShowSelectDeckPanel);
}

// ---- preparation ----

void MissionConfigScreenUI::Prepare() {
    // Meant to run once per screen: each call adds listeners, and a second would overwrite
    // _languageListener, leaving OnDestroy able to remove only the newer one.
    _account = SessionAccount::Get();
    // The listeners capture this reference instead of a bare this and test it on each call, so a
    // click or event that finds the screen gone does nothing.
    const engine::Ref<MissionConfigScreenUI> self(this);
    if (Frame* frame = GetFrameInstance()) {
        if (engine::Button* left = frame->LeftButton())
            left->onClick.AddListener([self] {
                if (auto* s = self.get()) s->OnBackClick();
            });
        if (engine::Button* right = frame->RightButton())
            right->onClick.AddListener([self] {
                if (auto* s = self.get()) s->OnPlayClick();
            });
    }
    if (engine::Button* proceed = _noRosterContinueButton.get())
        proceed->onClick.AddListener([self] {
            if (auto* s = self.get()) s->OnPlayClick();
        });
    if (RosterUI* roster = _roster.get()) roster->Prepare();

    // A missing preference reads as 0. Without an account, or when the remembered armour is not
    // unlocked, the choice falls back to PowerArmor.
    const int32_t remembered = korv::Preferences::Current().GetInt(LAST_DECK_KEY, 0);
    _selectedArmor = _account && _account->IsArmorUnlocked(remembered) ? static_cast<ArmorType>(remembered)
                                                                        : ArmorType::PowerArmor;
    const bool armorsOpen = ContentBlocker::IsContentAvailable(ContentBlocker::BlockableContent::Armor);
    for (int32_t i = 0; i < AccountData::ARMORS_COUNT; ++i) {
        ArmorClassButtonUI* button = ArmorButton(static_cast<ArmorType>(i));
        if (!button) continue;
        // The PowerArmor button is left alone, so one armour stays on offer while the content
        // blocker closes the others.
        if (i != static_cast<int32_t>(ArmorType::PowerArmor)) button->gameObject()->SetActive(armorsOpen);
        if (ArmorLockUI* lock = button->ArmorLock()) lock->Setup(i, -1, nullptr);
        // Each armour's button chooses its armour (OnPowerArmor ... OnSkyleader).
        if (engine::Button* pressable = button->Button())
            pressable->onClick.AddListener([self, i] {
                if (auto* s = self.get()) s->OnArmorTypeClick(static_cast<ArmorType>(i));
            });
    }
    // Comes last because it sets up the deck panel with _account and _selectedArmor, both settled
    // above.
    PrepareDeckSelection();
}

void MissionConfigScreenUI::PrepareDeckSelection() {
    const engine::Ref<MissionConfigScreenUI> self(this);
    if (GameButtonUI* button = _selectDeckButton.get()) {
        button->gameObject()->SetActive(true);
        if (engine::Button* pressable = button->Button())
            pressable->onClick.AddListener([self] {
                if (auto* s = self.get()) s->ShowSelectDeckPanel();
            });
    }
    if (SelectDeckPanelUI* panel = _selectDeckPanel.get()) {
        panel->OnDeckSelected.Add([self](ArmorType armor) {
            if (auto* s = self.get()) s->CheckCurrentDeckPlayability(armor);
        });
        panel->Init(_account);
        panel->OnPanelHidingStart.Add([self](bool animated) {
            if (auto* s = self.get()) s->ShowSelectDeckButton(animated);
        });
    }
    LocalizeDeckSelectionTexts(SettingsDialogController::GetCurrentLanguage());
    // The language event is static and can outlive the screen, so the listener's id is kept for
    // OnDestroy to remove it.
    _languageListener = SettingsDialogController::OnLanguageChanged().Add([self](const std::string& language) {
        if (auto* s = self.get()) s->LocalizeDeckSelectionTexts(language);
    });
    UpdateSelectDeckElements(true);
}

void MissionConfigScreenUI::OnDestroy() {
    if (_languageListener) SettingsDialogController::OnLanguageChanged().Remove(_languageListener);
    _languageListener = {};
    SwitchableScreen::OnDestroy();
}

void MissionConfigScreenUI::LocalizeDeckSelectionTexts(const std::string& language) {
    if (GameButtonUI* button = _selectDeckButton.get()) button->SetText(LocalizationUtils::LocalizeText(SelectDeckPanelUI::HEADER_KEY), false);
    if (SelectDeckPanelUI* panel = _selectDeckPanel.get()) panel->LocalizeTexts(language);
}

// ---- set-up by the opener ----

void MissionConfigScreenUI::Setup(int32_t missionId) {
    _missionId = missionId;
    const auto* row = MissionsDB::TryGet(missionId);
    // Cleared first so that an id the table lacks leaves MissionData() null instead of showing the
    // previous mission's data.
    _missionData.reset();
    if (row) _missionData = *row;
    MissionConfigInfo* info = _missionConfigInfo.get();
    if (!row || !info) return;
    const MissionArmorRestrictions* restriction = MissionArmorRestrictions::Find(_missionArmorRestrictions, missionId);
    // The armour hint makes sense only with a choice: a restriction listing one armour hides it,
    // one listing two keeps it, and so does having no restriction.
    info->Setup(*row, restriction && restriction->ArmorTypes.size() < 2);
}

std::vector<MissionConfigScreenUI::ArmorType> MissionConfigScreenUI::GetArmorForMission(int32_t missionId) const {
    if (const MissionArmorRestrictions* restriction = MissionArmorRestrictions::Find(_missionArmorRestrictions, missionId))
        return restriction->ArmorTypes;
    std::vector<ArmorType> all;
    for (int32_t i = 0; i < AccountData::ARMORS_COUNT; ++i) all.push_back(static_cast<ArmorType>(i));
    return all;
}

// ---- activation ----

void MissionConfigScreenUI::OnActivated() {
    SwitchableScreen::OnActivated();
    ShowMissionsLockedObjects();
    // A smaller field of view makes the hero look bigger. With the default values it is 26 for a
    // mission without mates and 35 otherwise.
    if (engine::Camera* camera = _heroCamera.get()) camera->fieldOfView = IsHeroBigCamera() ? _noMatesFOV : _baseFOV;
    const KorvaneServer::GameData::MissionData* mission = MissionData();
    // A mission without mates swaps the frame's right button for the continue button; both lead to
    // OnPlayClick. If the continue button is not set, the right button stays as it is.
    if (_noRosterContinueButton && mission) {
        if (Frame* frame = GetFrameInstance())
            if (engine::Button* right = frame->RightButton()) right->gameObject()->SetActive(!mission->noMates);
        _noRosterContinueButton->gameObject()->SetActive(mission->noMates);
    }
    const MissionArmorRestrictions* restriction = MissionArmorRestrictions::Find(_missionArmorRestrictions, _missionId);
    for (int32_t i = 0; i < AccountData::ARMORS_COUNT; ++i) CheckCurrentDeckPlayability(static_cast<ArmorType>(i));
    if (restriction) {
        const auto& armors = restriction->ArmorTypes;
        if (engine::GameObject* block = _armorBlockPanel.get(); block && !armors.empty()) block->SetActive(true);
        // An armour the mission does not list gives way to the first one it does: with Scout and
        // Skyleader allowed and Juggernaut selected, Scout is taken. This must precede
        // SetArmorHighlight below, which shows the selected armour and writes it to the account.
        if (!armors.empty() && std::find(armors.begin(), armors.end(), _selectedArmor) == armors.end())
            _selectedArmor = armors.front();
    } else if (engine::GameObject* block = _armorBlockPanel.get()) {
        block->SetActive(false);
    }
    if (LobbyLogic* logic = LobbyLogic::IsExists() ? LobbyLogic::Instance() : nullptr) {
        const engine::Ref<MissionConfigScreenUI> self(this);
        logic->SetGameReadyListener([self](const KorvaneServer::Events::GameReadyEvent& e) {
            if (auto* s = self.get()) s->OnGameReadyEvent(e);
        });
    }
    SetupPlayerNameAndLevel();
    SetArmorHighlight(_selectedArmor, true);
    if (engine::Camera* camera = _heroCamera.get()) camera->gameObject()->SetActive(true);

    RosterUI* roster = _roster.get();
    if (roster) {
        roster->OnActivated();
        roster->RefreshLevels();
    }
    if (RosterMateHelperUI* helper = _forcedMateHelper.get()) helper->gameObject()->SetActive(false);
    if (engine::ScrollRect* scroll = _matesScroll.get()) scroll->SetVerticalNormalizedPosition(1);
    if (engine::GameObject* block = _matesBlockPanel.get())
        block->SetActive(mission && (mission->forcedMateId != 0 || mission->noMates));
    SetupPlayLabel();

    // Mates have three cases. A forced mate wins even if noMates is also set, and the roster is
    // fixed to it; with noMates alone the roster gets MATE_FORBIDDEN; otherwise the player chooses
    // freely, starting from the mates ChooseMates fills in, except in the PvP set-up.
    if (mission && mission->forcedMateId != 0) {
        if (RosterMateHelperUI* helper = _forcedMateHelper.get()) helper->gameObject()->SetActive(true);
        if (roster) roster->SetForcedMate(mission->forcedMateId);
        return;
    }
    const bool noMates = mission && mission->noMates;
    if (roster) roster->SetForcedMate(noMates ? RosterUI::MATE_FORBIDDEN : RosterUI::NO_FORCED_MATE);
    if (noMates) return;
    if (roster) roster->SetHelpersVisible(true);
    if (!_isPvPMissionConfig) ChooseMates(LAST_MATE_KEY);
    UpdateSelectDeckElements(true);
}

void MissionConfigScreenUI::ShowMissionsLockedObjects() {
    // Either challenge is enough to unlock. Without an account the missions count as locked.
    const bool unlocked = _account && (_account->IsChallengeCompleted(GameParameters::missionLockChallenge) ||
                                       _account->IsChallengeCompleted(GameParameters::deckLimitRewardSecondChallenge));
    for (const auto& object : _objectsToHideWhileMissionsLocked)
        if (object) object->SetActive(unlocked);
    for (const auto& object : _objectsToShowWhileMissionsLocked)
        if (object) object->SetActive(!unlocked);
}

bool MissionConfigScreenUI::IsHeroBigCamera() const {
    const KorvaneServer::GameData::MissionData* mission = MissionData();
    return mission && mission->noMates && mission->forcedMateId == 0;
}

void MissionConfigScreenUI::SetupPlayLabel() {
    engine::Text* label = _playLabel.get();
    if (!label) return;
    std::string text = LocalizationUtils::LocalizeText("button_play");
    const KorvaneServer::GameData::MissionData* mission = MissionData();
    // The cost is added only when it is above zero, so a free mission shows the plain word.
    if (mission && mission->energyCost > 0) text += " \xC2\xAC" + std::to_string(mission->energyCost);
    label->SetText(text);
}

void MissionConfigScreenUI::SetupPlayerNameAndLevel() {
    if (!_account) return;
    if (engine::Text* name = _playerName.get()) name->SetText(_account->name);
    engine::Text* level = _playerLevel.get();
    if (!level) return;
    // Reads the account's armour, not _selectedArmor, so the account must be updated before this
    // runs. An armour with no entry in armorLevels shows level 0.
    const auto armor = static_cast<size_t>(_account->selectedArmor);
    const int32_t value = armor < _account->armorLevels.size() ? _account->armorLevels[armor] : 0;
    // A label with a localization key gets the level as that text's argument; one without a key
    // shows the bare number.
    const UILocalize* localize = level->GetComponent<UILocalize>();
    level->SetText(localize && !localize->Key().empty() ? LocalizationUtils::LocalizeText(localize->Key(), {value})
                                                        : std::to_string(value));
}

// ---- armours ----

ArmorClassButtonUI* MissionConfigScreenUI::ArmorButton(ArmorType type) const {
    const auto index = static_cast<size_t>(type);
    return index < _armorButtons.size() ? _armorButtons[index].get() : nullptr;
}

// Switching off takes the same path as switching on: the model is fetched and placed either way,
// then shown or hidden at the end. Even a call with on false makes type the account's selected
// armour, so the last call decides what the account holds.
void MissionConfigScreenUI::SetArmorHighlight(ArmorType type, bool on) {
    if (ArmorClassButtonUI* button = ArmorButton(type)) button->SetHighlight(on);
    if (!_account) return;
    // Written before the model is fetched and the level shown, since both go by the account and
    // not by type.
    _account->selectedArmor = type;
    engine::Camera* camera = _heroCamera.get();
    const int layer = camera ? camera->gameObject()->layer() : 0;
    engine::GameObject* model = nullptr;
    if (CharactersModelsManager::IsExists())
        model = CharactersModelsManager::Instance()->GetModel(
            _account->GetPlayerUnitDataId(PlayerUnits::Hero), layer, -1, true);
    if (model) {
        if (engine::Transform* anchor = _modelsAnchor.get()) model->transform()->SetParent(anchor, false);
        // The local position and rotation are reset after the parent is set, so the model stands
        // exactly on the anchor.
        model->transform()->SetLocalPosition({0, 0, 0});
        model->transform()->SetLocalRotation(engine::Quaternion::identity());
        UtilitesUnits::UpdateUnitsVisualUpgrades(_account, model, _account->GetArmorUpgradeType(), nullptr);
        // The model and its children take the layer of the camera's object, or layer 0 when there
        // is no camera.
        UtilitesScene::SetLayerRecursively(model, layer);
        model->SetActive(on);
        if (on) _heroModel = engine::Ref<engine::GameObject>(model);
        if (engine::Animator* animator = ModelMeshAnimator(model); on && animator)
            StartCoroutine(FreezeModel(engine::Ref<engine::Animator>(animator)));
    }
    SetupPlayerNameAndLevel();
}

// Stands the model still in the first pose of its next state.
engine::Routine MissionConfigScreenUI::FreezeModel(engine::Ref<engine::Animator> animator) {
    if (!animator) co_return;
    animator->SetEnabled(true);
    float waited = 0;
    // Waits for the animator to name a next state, but no longer than the limit. At 0.1 seconds a
    // frame the total goes 0.1, 0.2, 0.3 and the loop ends after three waits. The reference is
    // tested again after each wait because the model may be destroyed in between.
    while (waited < FREEZE_WAIT_SECONDS) {
        if (!animator || animator->GetNextAnimatorStateInfo(0).fullPathHash != 0) break;
        co_await engine::WaitForNextFrame{};
        waited += engine::Time::deltaTime();
    }
    if (!animator) co_return;
    animator->Play(animator->GetNextAnimatorStateInfo(0).fullPathHash, 0);
    // The animator is switched off only at the end of the frame, so that the state just started
    // can pose the model first.
    co_await engine::WaitForEndOfFrame{};
    if (animator) animator->SetEnabled(false);
}

void MissionConfigScreenUI::OnArmorTypeClick(ArmorType type) {
    if (type == _selectedArmor || !_account) return;
    if (_account->IsArmorUnlocked(type)) {
        // The old armour is switched off before _selectedArmor changes, and the new one is
        // switched on last. In the reverse order the account would be left holding the old armour.
        SetArmorHighlight(_selectedArmor, false);
        _selectedArmor = type;
        SetArmorHighlight(_selectedArmor, true);
        UpdateSelectDeckElements(false);
        return;
    }
    const engine::Ref<MissionConfigScreenUI> self(this);
    ArmorClassButtonUI* button = ArmorButton(type);
    // A locked armour opens the unlock dialog, whose callback repeats the click. If the armour is
    // unlocked by then, the branch above selects it.
    UnlockArmorUtil::Open([self, type] {
        if (auto* s = self.get()) s->OnArmorTypeClick(type);
    }, nullptr, static_cast<int32_t>(type), button ? button->ArmorLock() : static_cast<ArmorLockUI*>(nullptr));
}

// ---- decks ----

int32_t MissionConfigScreenUI::CurrentDeckId(ArmorType type) const {
    if (!_account || !_account->IsArmorUnlocked(type)) return 0;
    const auto index = static_cast<size_t>(type);
    // The index is checked before GetCurrentDeck is asked, so an armour without an entry in
    // currentDecks yields 0, as a locked one does.
    if (index >= _account->currentDecks.size()) return 0;
    const AccountData::AccountDeck* deck = _account->GetCurrentDeck(type);
    return deck ? deck->id : 0;
}

bool MissionConfigScreenUI::IsDeckPlayable(int32_t deckId) const {
    if (!_account) return false;
    // A deck is full only at exactly maxDeckSize cards, and every armour is searched because the
    // id alone does not tell which one owns it. If the limit were 10, a deck of 9 would fail here
    // and be playable only while neither challenge below is completed.
    for (int32_t armor = 0; armor < AccountData::ARMORS_COUNT; ++armor)
        for (const AccountData::AccountDeck* deck : _account->GetArmorDecks(static_cast<ArmorType>(armor)))
            if (deck->id == deckId && deck->GetCardsCount() == GameParameters::maxDeckSize) return true;
    return !_account->IsChallengeCompleted(GameParameters::deckLimitRewardFirstChallenge) &&
           !_account->IsChallengeCompleted(GameParameters::deckLimitRewardSecondChallenge);
}

void MissionConfigScreenUI::CheckCurrentDeckPlayability(ArmorType type) {
    if (!_account || !_account->IsArmorUnlocked(type)) return;
    const auto index = static_cast<size_t>(type);
    if (index >= _account->currentDecks.size()) return;
    const AccountData::AccountDeck* deck = _account->GetCurrentDeck(type);
    if (!deck) return;
    ArmorClassButtonUI* button = ArmorButton(type);
    if (!button) return;
    // The marker is found by name among the button's direct children, and the first match is used.
    // It shows when the deck is not playable, so a renamed child would simply stop being updated.
    for (engine::Transform* child : button->transform()->children())
        if (child->gameObject()->name() == disableName) {
            child->gameObject()->SetActive(!IsDeckPlayable(deck->id));
            break;
        }
}

void MissionConfigScreenUI::UpdateSelectDeckElements(bool isInit) {
    SelectDeckPanelUI* panel = _selectDeckPanel.get();
    if (!panel) return;
    // At set-up the argument is false, and after an armour change it is true. _selectedArmor has
    // to be final before this call, because the hiding listener counts that armour's decks.
    panel->HidePanel(!isInit);
    panel->Setup(_selectedArmor);
}

void MissionConfigScreenUI::ShowSelectDeckPanel() {
    // The button gives way to the panel; ShowSelectDeckButton brings it back when the panel starts
    // to hide.
    ToggleSelectDeckButtonActivation(false, true);
    if (SelectDeckPanelUI* panel = _selectDeckPanel.get()) panel->Show();
}

void MissionConfigScreenUI::ShowSelectDeckButton(bool animated) {
    // With a single deck there is nothing to choose, so the button stays invisible and takes no
    // input; it returns from two decks up.
    const bool several = _account && _account->GetArmorDecks(_selectedArmor).size() > 1;
    ToggleSelectDeckButtonActivation(several, animated);
}

void MissionConfigScreenUI::ToggleSelectDeckButtonActivation(bool active, bool animated) {
    GameButtonUI* button = _selectDeckButton.get();
    engine::CanvasGroup* group = button ? button->_canvasGroup.get() : nullptr;
    if (!group) return;
    // Input switches at once even when the alpha fades, so a button on its way out can no longer
    // be pressed.
    group->interactable = active;
    group->blocksRaycasts = active;
    const float alpha = active ? 1.0f : 0.0f;
    // Ends a fade still running, which would otherwise go on changing the alpha against the new
    // target.
    engine::Tweens::Kill(group);
    const SelectDeckPanelUI* panel = _selectDeckPanel.get();
    // The fade's length comes from the panel, so without a panel the alpha is set directly.
    if (animated && panel)
        engine::Tweens::FadeTo(group, alpha, panel->FadeAnimationDuration());
    else
        group->alpha = alpha;
}

// ---- leaving ----

void MissionConfigScreenUI::OnDeactivated() {
    if (LobbyLogic* logic = LobbyLogic::IsExists() ? LobbyLogic::Instance() : nullptr) logic->SetGameReadyListener(nullptr);
    // Hides the hero model and the highlight but leaves _selectedArmor and the account's armour as
    // chosen, so the next activation starts from the same armour.
    SetArmorHighlight(_selectedArmor, false);
    if (engine::Camera* camera = _heroCamera.get()) camera->gameObject()->SetActive(false);
    if (RosterUI* roster = _roster.get()) roster->SetHelpersVisible(false);
}

void MissionConfigScreenUI::MateSelected(int32_t, int32_t) {}

}  // namespace KorvaneCommon::UI
