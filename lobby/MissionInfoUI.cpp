/*
 * Shows one mission and leads on to its set-up screen. Setup stores the mission id, which
 * OnActivated and OnMissionSelectClick later read, so it has to run before the screen is
 * activated. It fills the labels, button and picture, then reads the mission's script and gives
 * its first event to the fixed main widget and the others to copies of a prefab. The script is
 * kept in _script because the widgets are handed pointers to its events. The frame's buttons are
 * connected in Prepare through Refs that are tested at each click.
 */
#include "lobby/MissionInfoUI.h"

#include <filesystem>

#include "account/SessionAccount.h"
#include "data/tables/Constants.h"
#include "data/tables/MissionsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/World.h"
#include "engine/ui/Selectable.h"
#include "lobby/Frame.h"
#include "lobby/LobbyUI.h"
#include "lobby/MissionConfigScreenUI.h"
#include "lobby/MissionScriptReader.h"
#include "lobby/TimedNotice.h"
#include "rules/mission/QuestEventManager.h"
#include "rules/mission/UtilitesMission.h"
#include "shell/LocalizationUtilsLabels.h"
#include "shell/UGUIAssetBundlesDownloader.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::MissionsDB;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;

// Constructor and destructor are defined here because the header only declares QuestEventManager,
// and the unique_ptr needs the complete type to delete it.
MissionInfoUI::MissionInfoUI() = default;
MissionInfoUI::~MissionInfoUI() = default;

void MissionInfoUI::RegisterType() {
    using S = MissionInfoUI;
    // The base type is registered before this one refers to it in Base.
    SwitchableScreen::RegisterType();
    engine::ComponentTypes::Register<S>("MissionInfoUI")
        .Base<SwitchableScreen>()
        .Field("_missionConfigScreen", &S::_missionConfigScreen)
        .Field("_labelMissionName", &S::_labelMissionName)
        .Field("_labelDescription", &S::_labelDescription)
        .Field("_missionButton", &S::_missionButton)
        .Field("_screenShot", &S::_screenShot)
        .Field("_screenshots", &S::_screenshots)
        .Field("_mainChallenge", &S::_mainChallenge)
        .Field("_optionalChallengePrefab", &S::_optionalChallengePrefab)
        .Field("_optionalChallengesContainer", &S::_optionalChallengesContainer)
        .Field("_optionalChallengesScroll", &S::_optionalChallengesScroll)
        .Field("_optionalObjectivesTitle", &S::_optionalObjectivesTitle)
        .Field("_noOptionalChallengesObject", &S::_noOptionalChallengesObject)
        .Message("OnMissionSelectClick", &S::OnMissionSelectClick);
}

// Without a frame nothing is connected. The listeners are added and not taken off here, and they
// hold a Ref so that a click after the screen is gone does nothing.
void MissionInfoUI::Prepare() {
    const engine::Ref<MissionInfoUI> self(this);
    Frame* frame = GetFrameInstance();
    if (!frame) return;
    if (engine::Button* left = frame->LeftButton())
        left->onClick.AddListener([self] {
            if (auto* s = self.get()) s->OnBackClick();
        });
    if (engine::Button* right = frame->RightButton())
        right->onClick.AddListener([self] {
            if (auto* s = self.get()) s->OnMissionSelectClick();
        });
}

void MissionInfoUI::OnEnable() {
    SwitchableScreen::OnEnable();
    // The scroll is delayed in addition to the one SetupObjectives makes at once, so it also takes
    // effect when Setup ran before the screen was enabled.
    StartCoroutine(ScrollToTopLater(engine::Ref<MissionInfoUI>(this)));
}

// Static, with the Ref taken by value: the coroutine keeps its own copy and doesn't rely on this
// during the wait. The screen is looked up again only after the delay.
engine::Routine MissionInfoUI::ScrollToTopLater(engine::Ref<MissionInfoUI> screen) {
    co_await engine::WaitForSeconds{SCROLL_DELAY_SECONDS};
    if (MissionInfoUI* s = screen.get())
        if (engine::ScrollRect* scroll = s->_optionalChallengesScroll.get()) scroll->SetVerticalNormalizedPosition(1);
}

// The arena mission skips the base class's activation and shows the first message listed for WAVES
// in its place. Other missions take the base path.
void MissionInfoUI::OnActivated() {
    Frame* frame = GetFrameInstance();
    SpecialMessage* message = frame ? frame->GetSpecialMessage() : nullptr;
    // Comes before the branches, so a message left from another screen is gone even when no new
    // one is shown.
    if (message) message->Hide(false);
    if (missionId != Constants::DEFAULT_PVE_ARENA_ID) {
        SwitchableScreen::OnActivated();
        return;
    }
    korv::client::LobbyUI* lobby = korv::client::LobbyUI::IsExists() ? korv::client::LobbyUI::Instance() : nullptr;
    if (!message || !lobby) return;
    const auto* list = lobby->SpecialMessages().Find(SwitchableScreenTypes::WAVES);
    // An empty list is left here, which makes front() below valid.
    if (!list || list->empty()) return;
    const korv::client::LobbyUI::ScreenInfoMessage& entry = list->front();
    message->Show(entry.Id, true, entry.MessageTextKey, entry.HeaderTextKey, entry.EndTime, true);
}

void MissionInfoUI::Setup(int32_t id) {
    missionId = id;
    const auto* mission = MissionsDB::TryGet(id);
    // A mission the table lacks gets an empty scene name and, further down, counts as no campaign
    // mission.
    const std::string sceneName = mission ? mission->sceneName : std::string();
    if (engine::Text* name = _labelMissionName.get()) LocalizationUtilsLabels::LocalizeLabel(*name, id);
    if (engine::Text* description = _labelDescription.get()) {
        LocalizationUtilsLabels::LocalizeLabel(*description, id);
        // The description is hidden for missions other than the arena one.
        if (id != Constants::DEFAULT_PVE_ARENA_ID) description->gameObject()->SetActive(false);
    }
    if (MissionButtonUI* button = _missionButton.get())
        if (const auto* account = SessionAccount::Get()) button->Configure(*account, id, false);
    ShowScreenshot(sceneName);
    // Has to come before SetupObjectives, which only appends to _challenges.
    ClearChallenges();
    SetupObjectives(sceneName, mission && mission->IsCampaignMission());
}

// Takes the first picture whose name equals the scene name: for the scene "level_a",
// "pics/level_a.png" matches and "pics/level_a2.png" does not. With no match the image keeps its
// sprite.
void MissionInfoUI::ShowScreenshot(const std::string& sceneName) {
    engine::Image* image = _screenShot.get();
    if (!image) return;
    for (const std::string& picture : _screenshots)
        if (std::filesystem::path(picture).stem().string() == sceneName) {
            image->sprite = picture;
            return;
        }
}

// Destroys just the copies made from the prefab. The main widget is not in this list and is reused
// for the next mission.
void MissionInfoUI::ClearChallenges() {
    if (_challenges.empty()) return;
    engine::World& world = gameObject()->world();
    for (const auto& widget : _challenges)
        if (widget) world.Destroy(widget->gameObject());
    _challenges = {};
}

void MissionInfoUI::SetupObjectives(const std::string& sceneName, bool isCampaign) {
    // Read into a local first and moved to _script only on success. A failed read so leaves the
    // former script alive, which the main widget may still refer to.
    auto script = std::make_unique<QuestEventManager>(nullptr, nullptr);
    if (!ReadMissionScript(gameObject()->name(), sceneName, *script)) return;
    _script = std::move(script);
    const auto* account = SessionAccount::Get();
    std::vector<const QuestEvent*> events;
    // Without an account events stays empty, so the loop that dereferences account does not run.
    if (account) events = UtilitesMission::GrabQuestEventsWithChallenges(*_script, *account, false);
    const std::string objective = UtilitesMission::CreateMissionObjectiveForMissionInfo(*_script);
    engine::World& world = gameObject()->world();
    for (size_t i = 0; i < events.size(); ++i) {
        const QuestEvent* event = events[i];
        std::string text = event->GetTextId();
        // The text composed from the whole script takes precedence over the victory event's own,
        // if there is one.
        if (event->IsVictoryQuest() && !objective.empty()) text = objective;
        // A reusable event is not marked complete, as it can be earned again.
        const bool complete = account->IsChallengeCompleted(event->challengeId) && !event->IsReusable();
        ObjectiveUI* widget = nullptr;
        // Position decides the role: whichever event comes first is the main challenge, so the
        // order of the returned list matters.
        if (i == 0) {
            widget = _mainChallenge.get();
        } else if (const ObjectiveUI* prefab = _optionalChallengePrefab.get()) {
            widget = world.Instantiate(prefab, _optionalChallengesContainer.get());
            _challenges.emplace_back(widget);
        }
        // A missing main widget or prefab drops that objective only; the loop goes on.
        if (!widget) continue;
        widget->Setup(text, isCampaign, complete, true);
        // Passes a pointer into _script, which is why the script is a member and not a local.
        widget->SetupRewards(event, complete, {});
        widget->SetVisible(true);
    }
    if (engine::ScrollRect* scroll = _optionalChallengesScroll.get()) scroll->SetVerticalNormalizedPosition(1);
    // Two events mean one main and one optional. With 1 event the "none" object shows; with 3 the
    // title shows above two optional widgets.
    if (engine::GameObject* title = _optionalObjectivesTitle.get()) title->SetActive(events.size() >= 2);
    if (engine::GameObject* none = _noOptionalChallengesObject.get()) none->SetActive(events.size() < 2);
}

void MissionInfoUI::OnMissionSelectClick() {
    UGUIAssetBundlesDownloader* downloader =
        UGUIAssetBundlesDownloader::Instance();
    // The downloader can refuse the mission, and then nothing opens. With no downloader the click
    // goes straight on.
    if (downloader && !downloader->OnTryToStartMission(missionId)) return;
    MissionConfigScreenUI* screen = _missionConfigScreen.get();
    if (!screen) return;
    // The set-up screen gets its mission before it is activated, so it does not appear with an
    // earlier one.
    screen->Setup(missionId);
    ActivateScreen(screen);
}

}  // namespace KorvaneCommon::UI
