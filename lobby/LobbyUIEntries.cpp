// The lobby controller's entry points: screens, the play and mode dialogs,
// small dialogs, and the operations the server's links name.

#include "core/Log.h"
#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "hud/PopupMessageUI.h"
#include "lobby/LobbyScreens.h"
#include "shop/LootboxScreen.h"
#include "lobby/RecordedScreens.h"
#include "data/economy/SuggestionState.h"
#include "engine/ui/Selectable.h"
#include "lobby/Frame.h"
#include "lobby/LobbyUI.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/LobbyLogic.h"
#include "shell/CooldownManager.h"
#include "shell/HardwareButtonController.h"
#include "shell/UGUIAssetBundlesDownloader.h"
#include "ui/DialogsManager.h"
#include "ui/MessageBox.h"
#include "ui/SmallDialogs.h"
#include "ui/UIUtils.h"
#include "data/tables/Constants.h"
#include "progression/DailyRewardDialogNew.h"

namespace korv::client {

namespace engine = korv::engine;
using KorvaneCommon::UI::SwitchableScreen;

namespace {

// A null component gives a null object, so the two hide methods can pass a dialog field straight
// through when the scene has no such dialog.
engine::GameObject* ObjectOf(const engine::Component* component) { return component ? component->gameObject() : nullptr; }

// The recorded form of a screen field, when the scene gave it one.
template <class T>
T* ScreenAs(const engine::Ref<SwitchableScreen>& screen) {
    // The result is null both when the field is empty and when it holds a screen of another type.
    // Callers skip their setup in either case but still go on to SwitchUnlessBlocked.
    return dynamic_cast<T*>(screen.get());
}

}  // namespace

// ---- screens ----

void LobbyUI::OnSquadScreenClick() { SwitchUnlessBlocked(_screenMateUpgrades.get()); }
// Like the other one-line entry points, this leaves the decision to SwitchUnlessBlocked and
// returns nothing, so a caller cannot tell from it whether the screen changed.
void LobbyUI::OnDeckScreenClick() { SwitchUnlessBlocked(_screenDeckEditor.get()); }
void LobbyUI::OnUpgradeScreenClick() { SwitchUnlessBlocked(_upgradeScreen.get()); }

// The armor is set before the switch, so the screen already holds the right index when it comes
// up. The field has the general screen type, hence the cast to reach SetArmor.
void LobbyUI::OnHeroUpgradeScreenClick(int32_t armorIndex) {
    if (ArmorUpgradeScreenUI* upgrade = ScreenAs<ArmorUpgradeScreenUI>(_heroUpgradeScreen)) upgrade->SetArmor(armorIndex);
    SwitchUnlessBlocked(_heroUpgradeScreen.get());
}

// Unit types count from 1 here while the squad screen counts mates from 0: unit type 1 selects
// mate 0, and unit type 3 selects mate 2. Callers must therefore pass 1 or more.
void LobbyUI::OnMateUpgradeScreenClick(int32_t unitType) {
    if (SquadUpgradeScreenUI* upgrade = ScreenAs<SquadUpgradeScreenUI>(_squadUpgradeScreen))
        upgrade->SetCurrentMate(unitType - 1);
    SwitchUnlessBlocked(_squadUpgradeScreen.get());
}
void LobbyUI::OnCraftScreenClick() { SwitchUnlessBlocked(_screenCraft.get()); }
void LobbyUI::OnAshcallerScreenClick() { SwitchUnlessBlocked(_screenAshCaller.get()); }
void LobbyUI::ActivateMatesDeckEditorScreen() { SwitchUnlessBlocked(_matesDeckEditorScreen.get()); }
void LobbyUI::ActivateArmorsDeckEditorScreen() { SwitchUnlessBlocked(_heroDeckEditorScreen.get()); }
void LobbyUI::OnBoostersScreenClick() { SwitchUnlessBlocked(_screenBoosters.get()); }
void LobbyUI::OnGiftBoxScreenClick() { SwitchUnlessBlocked(_giftBoxMinigame.get()); }
void LobbyUI::OpenBattlePassScreen() { SwitchUnlessBlocked(_battlePassScreen.get()); }
void LobbyUI::ActivateShardsScreen() { SwitchUnlessBlocked(_shardsScreen.get()); }
void LobbyUI::ShowWeaponsScreen() { SwitchUnlessBlocked(_screenWeapons.get()); }

// Category and origin are both written on each opening, before the switch, so neither is left over
// from the previous visit to the screen.
void LobbyUI::OpenLootboxScreen(int32_t lootboxCategoryId, bool isFromShop) {
    if (KorvaneCommon::UI::LootboxScreen* lootbox = _lootboxScreen.get()) {
        lootbox->SetCategory(lootboxCategoryId);
        lootbox->IsFromShop = isFromShop;
    }
    SwitchUnlessBlocked(_lootboxScreen.get());
}

// The list and the callback are moved into the screen, so this method holds nothing afterwards.
// Without a reward screen both are dropped and the callback does not run.
void LobbyUI::OpenRewardsScreen(std::vector<GameUtilsAccount::CashAndCardsReward> rewards,
                                std::function<void()> onCloseCallback) {
    if (RewardScreenContainerUI* screen = _screenRewards.get()) screen->Setup(std::move(rewards), std::move(onCloseCallback));
    SwitchUnlessBlocked(_screenRewards.get());
}

// The form for a single reward. The purchase handlers use it with a callback that reopens the
// store, so the callback must stay usable until the player closes the screen.
void LobbyUI::OpenRewardsScreen(const GameUtilsAccount::CashAndCardsReward& reward, std::function<void()> onCloseCallback) {
    if (RewardScreenContainerUI* screen = _screenRewards.get()) screen->Setup(reward, std::move(onCloseCallback));
    SwitchUnlessBlocked(_screenRewards.get());
}

// The hider goes up after the switch, whereas other screens are prepared before it.
// HideAdsScreenInitialHider is the counterpart that takes it down again.
void LobbyUI::ShowAdsScreen() {
    SwitchUnlessBlocked(_screenAds.get());
    if (AdsScreenUI* ads = _screenAds.get()) UIUtils::SetActive(ads->InitialHider(), true);
}

// Only the hider changes here; the current screen stays as it is. It is a method of its own so
// that it can also be run by name through Operations.
void LobbyUI::HideAdsScreenInitialHider() {
    if (AdsScreenUI* ads = _screenAds.get()) UIUtils::SetActive(ads->InitialHider(), false);
}

void LobbyUI::StartDuel() {
    // Recorded before the switch, so that code reading the requested game type while the search
    // screen opens already finds the duel.
    _currentlyRequestedGameType = KorvaneServer::GameType::PVP_DUEL;
    SwitchUnlessBlocked(screenPvpSearch.get());
}

// The newer daily reward dialog opens over the lobby; without one the older screen is switched to.
void LobbyUI::OnDailyRewardScreenClick() {
    if (KorvaneCommon::UI::DailyRewardDialogNew* dialog = _dailyRewardDialogNew.get()) {
        UIUtils::SetActive(dialog->gameObject(), true);
        // The object is made active first, then the timers are reset, and only then is the dialog
        // activated. Keep this order when adding steps.
        dialog->ResetTimers();
        dialog->Activate(nullptr);
        return;
    }
    // With neither the dialog nor the older screen in the scene, the click does nothing.
    if (SwitchableScreen* daily = _dailyRewardScreen.get()) SwitchUnlessBlocked(daily);
}

// Reports where the shop was opened from, when known.
void LobbyUI::OpenStore(const std::optional<std::string>& source, const std::optional<std::string>& categoryName) {
    // Both a missing and an empty source count as unknown and send no report. The purchase
    // handlers reopen the store this way, so their returns are not counted as visits.
    if (source && !source->empty()) AnalyticsHelper::OnGoToShop(*source);
    // Assigned even when no category is given, which clears the one left by an earlier opening.
    // After a visit to "SpecialOffers", a call without a category resets the field instead of
    // leading there again.
    if (NewShopScreen* shop = _newShopScreen.get()) shop->destinatedCategory = categoryName;
    SwitchUnlessBlocked(_newShopScreen.get());
}

void LobbyUI::OnMateShopScreenClick(int32_t mateId) {
    NewShopScreen* shop = _newShopScreen.get();
    // A true result means the shop has taken care of opening the mate's offer, so the general
    // route below must not run as well.
    if (shop && shop->TryOpenMateOfferVariant(mateId)) return;
    // The text argument picks a different overload from the one taking a mate id, so this is not a
    // call back into the same method.
    OnMateShopScreenClick(std::string("Select_Mates_Screen"));
}

void LobbyUI::SpecialOfferScreenActivate(const KorvaneServer::GameData::SuggestionState* suggestionState, int64_t) {
    NewShopScreen* shop = _newShopScreen.get();
    // The tests run from left to right, so the id is read only once the suggestion and the shop
    // are known to exist. If any part fails, the store opens at its special offers instead.
    if (suggestionState && shop && shop->TryOpenSuggestion(suggestionState->strId, true)) return;
    OpenStore(std::string("Main_Lobby_Screen"), std::string("SpecialOffers"));
}

void LobbyUI::ToggleBoostersMarker(bool isActive) {
    if (NewShopScreen* shop = _newShopScreen.get()) shop->SetShopButtonAlert("Boosters", isActive);
}

// Without a suggestions manager the answer is 0, so callers can compare times without checking for
// the manager themselves.
float LobbyUI::LastRecievedSuggestionsTime() const {
    const SuggestionsManager* suggestions = _suggestionsManager.get();
    return suggestions ? suggestions->LastRecievedSuggestionsTime() : 0.0f;
}

bool LobbyUI::IsVexiteShopAvailible() {
    const NewShopScreen* shop = _newShopScreen.get();
    // No shop screen counts as no offer, so callers get a plain false.
    return shop && shop->IsVexiteOfferAvailible();
}

// ---- play, survival and modes ----

void LobbyUI::HidePlayDialog() { UIUtils::SetActive(ObjectOf(_playDialog.get()), false); }

// Also called when the play dialog opens, as HidePlayDialog is when this one opens, so the two are
// not left showing together.
void LobbyUI::HideSurvivalDialog() { UIUtils::SetActive(ObjectOf(_survivalDialog.get()), false); }

bool LobbyUI::TryToStartMission(int32_t missionId) {
    UGUIAssetBundlesDownloader* downloader = UGUIAssetBundlesDownloader::Instance();
    // Without a downloader nothing holds the mission back and the answer is true; with one, its
    // own answer decides. Callers ask before they hide a dialog or switch, so a refusal leaves the
    // player where they were.
    return !downloader || downloader->OnTryToStartMission(missionId);
}

void LobbyUI::OnPlayButtonClick() {
    KorvaneCommon::UI::PlayDialog* play = _playDialog.get();
    // The dialog is prepared while its object may still be inactive, and shown only after the
    // survival dialog has been hidden.
    if (play) play->OnActivate();
    HideSurvivalDialog();
    // Checked only here, so the survival dialog is closed even when there is no play dialog to
    // replace it.
    if (!play) return;
    UIUtils::SetActive(play->gameObject(), true);
    // Subscribed last, once the dialog is active, so the hardware button router learns of it only
    // when it is on display.
    if (HardwareButtonController* router = HardwareButtonController::Instance()) router->Subscribe(play->gameObject());
}

// HidePlayDialog has no entry in Operations, so this is the name under which a link can close the
// dialog.
void LobbyUI::OnClosePlayDialogClick() { HidePlayDialog(); }

void LobbyUI::OnMissionsScreenClick() {
    HidePlayDialog();
    SwitchUnlessBlocked(_screenMissionsMap.get());
}

// Follows the same steps as OnPlayButtonClick with the two dialogs exchanged. A change to the
// order in one usually belongs in the other too.
void LobbyUI::OnSurvivalButtonClick() {
    KorvaneCommon::UI::PlayDialog* survival = _survivalDialog.get();
    if (survival) survival->OnActivate();
    HidePlayDialog();
    if (!survival) return;
    UIUtils::SetActive(survival->gameObject(), true);
    if (HardwareButtonController* router = HardwareButtonController::Instance())
        router->Subscribe(survival->gameObject());
}

void LobbyUI::OnMultiplayerScreenClick() {
    // Asked first: on a refusal the play dialog stays open and the configuration screen is not
    // reached.
    if (!TryToStartMission(PVP_MISSION_ID)) return;
    HidePlayDialog();
    SwitchUnlessBlocked(_screenPvpConfig.get());
}

void LobbyUI::OnStubMissionClick(engine::GameObject* levelButton) {
    if (!TryToStartMission(Constants::DEFAULT_PVE_ARENA_ID)) return;
    HideSurvivalDialog();
    SwitchUnlessBlocked(_survivalScreen.get());
    // The cooldown click is passed on only when a level button came with the call; a null button
    // means just opening the survival screen.
    if (levelButton) OnSurvivalCooldownClick(levelButton);
}

void LobbyUI::OnSurvivalCooldownClick(engine::GameObject*) {
    if (CooldownManager* cooldowns = CooldownManager::Instance()) cooldowns->OnSurvivalCooldownButtonClick();
}

// The closing runs as a coroutine, so this method returns without waiting for it to finish.
void LobbyUI::OnSurvivalCooldownCanceled() { StartCoroutine(CloseScreenCoroutine()); }

void LobbyUI::OnMorvashButtonClick() {
    // The same order as for the other modes: a refused mission leaves the survival dialog open.
    if (!TryToStartMission(Constants::SKULLS_ARENA_ID)) return;
    HideSurvivalDialog();
    SwitchUnlessBlocked(_skullsModeScreen.get());
}

void LobbyUI::OnCollectionsScreenClick() {
    // No screen is switched and no action is attached: every callback is null, so pressing the
    // button has no further effect from here.
    KorvaneCommon::UI::MessageBox::ShowMessage("coming_soon_text", "button_ok", nullptr, "", nullptr, "", nullptr);
}

// A request left in the preferences is served once. With the flag at 1 it is set to 0 and saved,
// then the mode opens; the next call reads 0 and returns at once.
void LobbyUI::CheckSkullsModeScreen() {
    korv::Preferences& preferences = korv::Preferences::Current();
    if (preferences.GetInt("show_skulls_mode", 0) == 0) return;
    preferences.SetInt("show_skulls_mode", 0);
    preferences.Save();
    // While this flag is up, ShowContentUnlockedDialog turns its dialogs away, so an unlock
    // message does not land on top of the mode being opened.
    _wantsToShowInfo = true;
    OnMorvashButtonClick();
}

// ---- dialogs ----

void LobbyUI::ShowPopup(const std::string& message, bool doLocalize) {
    // Goes through the instance, so it can be called from code that holds no lobby. Without a
    // lobby or a popup the message is simply dropped.
    LobbyUI* lobby = Instance();
    KorvaneCommon::UI::PopupMessageUI* popup = lobby ? lobby->_popupMessage.get() : nullptr;
    if (popup) popup->ShowDialog(doLocalize, message, true);
}

void LobbyUI::ShowAuthHelperDialog() {
    // Raises the flag that ShowContentUnlockedDialog tests, so that unlock messages do not compete
    // with the sign-in dialog.
    _wantsToShowInfo = true;
    SignInDialog* dialog = _signInDialog.get();
    KorvaneCommon::DialogsManager* dialogs = KorvaneCommon::DialogsManager::Instance();
    if (!dialog || !dialogs) return;
    // The callback may run after this method has returned, when the dialog may be gone. It
    // therefore keeps a reference and asks it again instead of holding the raw pointer.
    const engine::Ref<SignInDialog> shown(dialog);
    dialogs->TryShowDialog(dialog, [shown] {
        if (SignInDialog* d = shown.get()) d->Show();
    });
}

void LobbyUI::HideBundlesLoader() {
    if (engine::GameObject* loader = bundlesLoaderDialog.get()) loader->SetActive(false);
}

void LobbyUI::ShowNotEnoughCardsDialog(int32_t armorType) {
    // The report is sent when the dialog is raised, whichever button the player then presses.
    AnalyticsHelper::OnNotEnoughCardsDialog(static_cast<AnalyticsHelper::ArmorType>(armorType));
    const engine::Ref<LobbyUI> self(this);
    KorvaneCommon::UI::MessageBox::ShowMessage(
        true, "popup_not_complete_deck", "", nullptr, "button_decks_screen",
        KorvaneCommon::UI::MakeAction([self, armorType] {
            // The button can be pressed long after the message was raised, so the lobby is looked
            // up again and the press is ignored if it no longer exists.
            LobbyUI* lobby = self.get();
            if (!lobby) return;
            lobby->SwitchUnlessBlocked(lobby->_screenDeckEditor.get());
            if (DeckCardsEditorUI* editor = ScreenAs<DeckCardsEditorUI>(lobby->_screenDeckEditor))
                editor->_deckToOpenOnActivate = armorType;
        }),
        "button_cancel", nullptr);
}

// Unlike the form without a deck id, this one opens a particular deck through the armors deck
// editor and switches no lobby screen. Its action captures only the two numbers and so needs no
// reference to the lobby.
void LobbyUI::ShowNotEnoughCardsDialog(int32_t armorType, int32_t deckId) {
    AnalyticsHelper::OnNotEnoughCardsDialog(static_cast<AnalyticsHelper::ArmorType>(armorType));
    KorvaneCommon::UI::MessageBox::ShowMessage(
        true, "popup_not_complete_deck", "", nullptr, "button_decks_screen",
        KorvaneCommon::UI::MakeAction([armorType, deckId] {
            // Resolved when the button is pressed, not when the message opens. A missing logic
            // object or editor ends the action quietly.
            LobbyLogic* logic = LobbyLogic::IsExists() ? LobbyLogic::Instance() : nullptr;
            IArmorsDeckEditorController* editor = logic ? logic->ArmorsDeckEditorController() : nullptr;
            if (!editor) return;
            // The editor is set up for the armor first, since the deck shown next is one of that
            // armor's.
            editor->Setup(armorType);
            editor->Show(deckId, armorType);
        }),
        "button_cancel", nullptr);
}

// Lets one dialog through and reports whether it did. The first call raises the flag and returns
// true; a second returns false and shows nothing while the flag is still up. The callback's name
// travels in the link parameter of ShowEventInfoDialog.
bool LobbyUI::ShowContentUnlockedDialog(const std::string& title, const std::string& message,
                                        const std::string& imageUrl, const std::string& callbackFunctionName) {
    if (_wantsToShowInfo) return false;
    _wantsToShowInfo = true;
    ShowEventInfoDialog(title, message, imageUrl, callbackFunctionName, "learn_more_button_name", true, true);
    return true;
}

void LobbyUI::ShowEventInfoDialog(const std::string& caption, const std::string& message, const std::string& imageUrl,
                                  const std::string& linkUrl, const std::string& linkText, bool immediately,
                                  bool doLocalize) {
    LobbyUI* lobby = Instance();
    KorvaneCommon::UI::EventMessageBox* box = lobby ? lobby->_eventInfoDialog.get() : nullptr;
    KorvaneCommon::DialogsManager* dialogs = KorvaneCommon::DialogsManager::Instance();
    if (!box || !dialogs) return;
    const engine::Ref<KorvaneCommon::UI::EventMessageBox> shown(box);
    // The texts and flags are captured by value because the caller's strings may be gone by the
    // time the callback runs. The box is reached through a reference for the same reason.
    dialogs->TryShowDialog(box, [=] {
        if (KorvaneCommon::UI::EventMessageBox* b = shown.get())
            b->Show(doLocalize, caption, message, imageUrl, linkUrl, linkText, immediately);
    });
}

// ---- operations by name ----

const korv::Dictionary<std::string, LobbyUI::Operation>& LobbyUI::Operations() {
    // Built once, on the first call, and shared from then on. The keys are the names that links
    // use, so renaming one breaks links such as "OpenHeroPath", which AnnounceHeroPath sends. Each
    // entry must be callable without arguments; where a method has several overloads, the cast
    // picks the one that fits.
    static const korv::Dictionary<std::string, Operation> operations = {
        {"CloseCurrentScreen", &LobbyUI::CloseCurrentScreen},
        {"GoToLobby", &LobbyUI::GoToLobby},
        {"OpenMissionsMapScreenNoReturn", &LobbyUI::OpenMissionsMapScreenNoReturn},
        {"OnFadeFinished", &LobbyUI::OnFadeFinished},
        {"UpdateBackground", &LobbyUI::UpdateBackground},
        {"ActivateCurrentBackground", &LobbyUI::ActivateCurrentBackground},
        {"ActivateCurrentScreen", &LobbyUI::ActivateCurrentScreen},
        {"OnSquadScreenClick", &LobbyUI::OnSquadScreenClick},
        {"OnDeckScreenClick", &LobbyUI::OnDeckScreenClick},
        {"OnUpgradeScreenClick", &LobbyUI::OnUpgradeScreenClick},
        {"OnCraftScreenClick", &LobbyUI::OnCraftScreenClick},
        {"OnAshcallerScreenClick", &LobbyUI::OnAshcallerScreenClick},
        {"ActivateMatesDeckEditorScreen", &LobbyUI::ActivateMatesDeckEditorScreen},
        {"ActivateArmorsDeckEditorScreen", &LobbyUI::ActivateArmorsDeckEditorScreen},
        {"OnBoostersScreenClick", &LobbyUI::OnBoostersScreenClick},
        {"OnGiftBoxScreenClick", &LobbyUI::OnGiftBoxScreenClick},
        {"OpenBattlePassScreen", &LobbyUI::OpenBattlePassScreen},
        {"ActivateShardsScreen", &LobbyUI::ActivateShardsScreen},
        {"ShowWeaponsScreen", &LobbyUI::ShowWeaponsScreen},
        {"ShowAdsScreen", &LobbyUI::ShowAdsScreen},
        {"HideAdsScreenInitialHider", &LobbyUI::HideAdsScreenInitialHider},
        {"StartDuel", &LobbyUI::StartDuel},
        {"OnDailyRewardScreenClick", &LobbyUI::OnDailyRewardScreenClick},
        {"OnShopScreenClick", static_cast<Operation>(&LobbyUI::OnShopScreenClick)},
        {"OpenCreditsStore", static_cast<Operation>(&LobbyUI::OpenCreditsStore)},
        {"OnPlayButtonClick", &LobbyUI::OnPlayButtonClick},
        {"OnClosePlayDialogClick", &LobbyUI::OnClosePlayDialogClick},
        {"OnMissionsScreenClick", &LobbyUI::OnMissionsScreenClick},
        {"OnSurvivalButtonClick", &LobbyUI::OnSurvivalButtonClick},
        {"OnSurvivalScreenClick", &LobbyUI::OnSurvivalScreenClick},
        {"OnSurvivalCooldownCanceled", &LobbyUI::OnSurvivalCooldownCanceled},
        {"OnMorvashButtonClick", &LobbyUI::OnMorvashButtonClick},
        {"OnMultiplayerScreenClick", &LobbyUI::OnMultiplayerScreenClick},
        {"OnCollectionsScreenClick", &LobbyUI::OnCollectionsScreenClick},
        {"CheckSkullsModeScreen", &LobbyUI::CheckSkullsModeScreen},
        {"ShowAuthHelperDialog", &LobbyUI::ShowAuthHelperDialog},
        {"ShowRateApp", &LobbyUI::ShowRateApp},
        {"HideBundlesLoader", &LobbyUI::HideBundlesLoader},
        {"ShowNextInfoEvent", &LobbyUI::ShowNextInfoEvent},
        {"ShowPrevInfoEvent", &LobbyUI::ShowPrevInfoEvent},
        {"ShowLastInfoEvent", &LobbyUI::ShowLastInfoEvent},
        {"ShowAltRewardsPanel", &LobbyUI::ShowAltRewardsPanel},
        {"TryShowOffers", &LobbyUI::TryShowOffers},
        {"OpenHeroPath", &LobbyUI::OpenHeroPath},
    };
    return operations;
}

// Lets a caller test a name beforehand, without the error that InvokeOperation logs for an unknown
// one.
bool LobbyUI::HasOperation(const std::string& name) { return Operations().ContainsKey(name); }

void LobbyUI::InvokeOperation(const std::string& name) {
    // Find gives a pointer to the table's entry, which is itself a pointer to a method. That is
    // why the call at the end dereferences it once more before applying it to this lobby.
    const Operation* operation = Operations().Find(name);
    // Names come from outside the program, so an unknown one is logged and otherwise ignored,
    // leaving the lobby unchanged.
    if (!operation) {
        Log::Error("LobbyUI: no operation named " + name);
        return;
    }
    (this->**operation)();
}

}  // namespace korv::client
