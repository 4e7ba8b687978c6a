// The battle screen's game messages on the sample HUD template: the queue of
// hero lines with the dialog's reveal, the back key, the wave and pop-up
// texts, reward messages without a mission script or by mission kind, and the
// portraits.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "data/tables/CharactersDB.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/GameMessageUI.h"
#include "hud/GameMessagesManager.h"
#include "hud/GameUI.h"
#include "hud/PopupFxUI.h"
#include "hud/PopupMessageUI.h"
#include "rules/mission/QuestEffect.h"
#include "rules/mission/QuestEvent.h"
#include "rules/mission/QuestEventManager.h"
#include "shell/HardwareButtonController.h"
#include "support/TableFiles.h"
#include "tests/hud/HudWidgetsFixture.h"

namespace game_messages_test {

namespace engine = korv::engine;
namespace Events = KorvaneServer::GameEvents;
using namespace KorvaneCommon::UI;
using KorvaneServer::GameData::CharactersDB;
using KorvaneServer::QuestEvents::QuestEffect;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;
using korv::testing::Row;

// The sample HUD made in the world, two speakers and the texts of the lines.
struct MessagesWorld : hud_test::HudWorld {
    MessagesWorld() {
        HardwareButtonController::Instance()->Reset();
        for (const auto& [id, name, portrait] : std::vector<std::tuple<int, std::string, std::string>>{
                 {1, "speaker_warden", "portrait_warden"}, {2, "speaker_iren", "portrait_iren"}})
            CharactersDB::Instance().AddItem(Row({{"id", id}, {"name", name}, {"description", std::string("")},
                                                  {"portrait", portrait}, {"default_unit_prefab_id", 0}}));
        korv::LocalizationStore::Texts texts;
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"speaker_warden", "Warden"},
                 {"speaker_iren", "Medic Iren"},
                 {"line_1", "Clear the area."},
                 {"line_2", "More are coming!"},
                 {"line_3", "Hold the line."},
                 {"line_4", "Again."},
                 {"popup_ambush", "Ambush!"},
                 {"popup_challenge_complete", "Challenge complete!"},
                 {"skulls_quest", "Collect the skulls"},
                 {"label_arena_wave_number", "Wave {0}"},
                 {"label_arena_wave_complete", "Wave {0} complete!"},
                 {"label_arena_final_wave", "Final wave!"},
                 {"label_arena_challenge_complete", "Arena complete!"}})
            texts.Set(key, text);
        korv::LocalizationStore::SetCurrent("English", std::move(texts));
        const auto* original = engine::Resources::Load<engine::GameObject>("Prefabs/UI/GameUI");
        if (!original) throw std::runtime_error("no HUD template");
        hud = shell.world.Instantiate(original)->GetComponent<korv::client::GameUI>();
        Frames(1);
        messages = hud->GameMessages();
        if (!messages || !messages->HeroDialog()) throw std::runtime_error("no message manager or hero dialog in the HUD");
        dialog = messages->HeroDialog();
    }
    ~MessagesWorld() {
        CharactersDB::Instance().Clear();
        korv::LocalizationStore::ResetForTests();
    }
    void Line(int characterId, const std::string& text) {
        hud->AddGameMessage(std::make_shared<Events::GameMessageEvent>(characterId, text));
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    std::string ShownLine() const { return dialog->_textLabel->text(); }
    bool LabelsShown() const { return Shown(dialog->_nameLabel.get()) && Shown(dialog->_textLabel.get()); }
    QuestEvent& Challenge(int32_t challengeId, bool victory, const std::string& textId = "") {
        auto event = std::make_unique<QuestEvent>("q" + std::to_string(challengeId),
                                                  static_cast<int32_t>(script.GetEvents().size()), nullptr);
        event->challengeId = challengeId;
        event->SetTextId(textId);
        if (victory) {
            auto effect = std::make_unique<QuestEffect>();
            effect->SetType(QuestEffect::Type::WinMission);
            event->AddEffect(std::move(effect));
        }
        QuestEvent& ref = *event;
        script.AddEvent(std::move(event));
        return ref;
    }

    korv::client::GameUI* hud = nullptr;
    GameMessagesManager* messages = nullptr;
    GameMessageUI* dialog = nullptr;
    QuestEventManager script{nullptr, nullptr};
};

// Three queued lines: the first opens with the reveal (name and line hidden),
// a tap cuts the reveal short, the next taps show the second and third lines
// without one, a tap after the third closes the dialog, and the next message
// opens with the reveal again, which then ends by itself.
TEST(GameMessages, ThreeHeroLinesRevealCutNoneCloseRevealAgain) {
    MessagesWorld w;
    w.Line(1, "line_1");
    w.Line(2, "line_2");
    w.Line(1, "line_3");
    EXPECT_TRUE(w.hud->NeedShowGameMessage());
    EXPECT_FALSE(w.hud->IsShowsGameMessage());

    w.hud->UpdateGameMessages();
    EXPECT_TRUE(w.hud->IsShowsGameMessage());
    EXPECT_TRUE(w.dialog->IsAnimate()) << "the first line reveals";
    EXPECT_FALSE(w.LabelsShown());
    EXPECT_EQ(w.ShownLine(), "Clear the area.");
    EXPECT_EQ(w.dialog->_nameLabel->text(), "WARDEN");
    EXPECT_EQ(w.dialog->MessageIndex(), 1);

    struct Step {
        const char* what;
        std::string line;
        bool shows;
    };
    for (const Step& step : {Step{"the tap cuts the reveal", "Clear the area.", true},
                             Step{"the second line, no reveal", "More are coming!", true},
                             Step{"the third line", "Hold the line.", true}}) {
        w.hud->OnNextGameMessageClick();
        EXPECT_EQ(w.hud->IsShowsGameMessage(), step.shows) << step.what;
        EXPECT_FALSE(w.dialog->IsAnimate()) << step.what;
        EXPECT_TRUE(w.LabelsShown()) << step.what;
        EXPECT_EQ(w.ShownLine(), step.line) << step.what;
    }
    EXPECT_EQ(w.dialog->_nameLabel->text(), "WARDEN");
    EXPECT_EQ(w.dialog->MessageIndex(), 3);

    w.hud->OnNextGameMessageClick();
    EXPECT_FALSE(w.hud->IsShowsGameMessage()) << "a tap after the last line closes the dialog";
    EXPECT_FALSE(w.hud->NeedShowGameMessage());
    EXPECT_TRUE(w.hud->IsFirstGameMessage());

    w.Line(2, "line_4");
    w.hud->UpdateGameMessages();
    EXPECT_TRUE(w.dialog->IsAnimate()) << "after a pause the next line reveals again";
    EXPECT_FALSE(w.LabelsShown());
    w.Frames(40);
    EXPECT_FALSE(w.dialog->IsAnimate()) << "the reveal's end event";
    EXPECT_TRUE(w.LabelsShown());
    EXPECT_EQ(w.dialog->_nameLabel->text(), "MEDIC IREN");
}

// The player's tap on the full-screen next button reaches the queue; a line
// of a character the table lacks shows the dialog without portrait, name or
// line, even after another speaker's line.
TEST(GameMessages, ATapOnTheNextButtonMovesOnAndAnUnknownSpeakerShowsAnEmptyDialog) {
    MessagesWorld w;
    w.shell.world.CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    w.Line(1, "line_3");
    w.hud->UpdateGameMessages();
    w.hud->OnNextGameMessageClick();
    w.hud->OnNextGameMessageClick();
    w.Line(99, "line_1");
    w.Line(1, "line_2");
    w.hud->UpdateGameMessages();
    EXPECT_TRUE(w.hud->IsShowsGameMessage());
    EXPECT_EQ(w.ShownLine(), "");
    EXPECT_EQ(w.dialog->_nameLabel->text(), "");
    EXPECT_FALSE(MessagesWorld::Shown(w.dialog->_portrait.get()));
    w.Frames(40);
    const engine::RectTransform* next = engine::AsRect(w.dialog->NextButton()->transform());
    ASSERT_NE(next, nullptr);
    engine::Input::queue().Tap(0, next->WorldRect().center());
    w.Frames(3);
    EXPECT_EQ(w.ShownLine(), "More are coming!");
    EXPECT_FALSE(w.hud->NeedShowGameMessage());
}

// While shown the dialog is an open pop-up of the back key: a press closes it
// (the queue moves on with the next message, which does not reveal), and the
// closed dialog is no longer listed.
TEST(GameMessages, TheBackKeyClosesTheDialog) {
    MessagesWorld w;
    HardwareButtonController* router = HardwareButtonController::Instance();
    w.Line(1, "line_1");
    w.Line(2, "line_2");
    w.hud->UpdateGameMessages();
    EXPECT_EQ(router->popupCount(), 1);
    EXPECT_TRUE(router->HandleEscapeEvent());
    EXPECT_FALSE(w.hud->IsShowsGameMessage());
    EXPECT_EQ(router->popupCount(), 0);
    w.hud->UpdateGameMessages();
    EXPECT_TRUE(w.hud->IsShowsGameMessage());
    EXPECT_EQ(w.ShownLine(), "More are coming!");
    EXPECT_EQ(router->popupCount(), 1);
    w.hud->OnNextGameMessageClick();
    w.hud->OnNextGameMessageClick();
    EXPECT_FALSE(w.hud->IsShowsGameMessage());
    EXPECT_EQ(router->popupCount(), 0);
}

struct WaveCase {
    int32_t arenaWave;
    int delta;
    bool complete;
    bool finalWave;
    const char* text;
};

class WaveTexts : public ::testing::TestWithParam<WaveCase> {};

// Roman numerals from I to XX, decimal beyond, "0" below one; the final wave's own texts.
TEST_P(WaveTexts, NumberTheWave) {
    MessagesWorld w;
    const WaveCase c = GetParam();
    w.script.AddGlobalParameter("ArenaWave", c.arenaWave);
    w.messages->Init(&w.script);
    EXPECT_EQ(w.messages->GetPvEArenaWaveText(c.delta, c.complete, c.finalWave), c.text);
}

INSTANTIATE_TEST_SUITE_P(GameMessagesManager, WaveTexts,
                         ::testing::Values(WaveCase{3, 0, false, false, "Wave III"}, WaveCase{21, 0, false, false, "Wave 21"},
                                           WaveCase{20, 0, false, false, "Wave XX"},
                                           WaveCase{4, -1, true, false, "Wave III complete!"},
                                           WaveCase{1, -1, true, false, "Wave 0 complete!"},
                                           WaveCase{7, 0, false, true, "Final wave!"},
                                           WaveCase{7, -1, true, true, "Arena complete!"}));

// A wave message and a short text play on the text pop-up, unlocalised and
// localised; each counts as on screen until the pop-up has ended by itself.
TEST(GameMessages, WaveAndPopupTextsShowOnTheTextPopup) {
    MessagesWorld w;
    w.script.AddGlobalParameter("ArenaWave", 3);
    w.messages->Init(&w.script);
    PopupFxUI* popup = w.messages->PopupMessageFx();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->_textLabel.get(), nullptr);
    w.hud->AddGameMessage(std::make_shared<Events::GameCurrentWaveMessageEvent>(false));
    w.hud->AddGameMessage(std::make_shared<Events::GamePopupMessageEvent>("popup_ambush"));
    w.hud->AddGameMessage(std::make_shared<Events::GameCurrentWaveMessageEvent>(true));
    for (const char* text : {"Wave III", "Ambush!", "Final wave!"}) {
        EXPECT_TRUE(w.hud->ShowGameMessages()) << text;
        EXPECT_TRUE(w.hud->IsShowsGameMessage()) << text;
        EXPECT_EQ(popup->_textLabel->text(), text);
        EXPECT_FALSE(w.hud->ShowGameMessages()) << "one message at a time";
        w.Frames(150);
        EXPECT_FALSE(w.hud->IsShowsGameMessage()) << text << ": the pop-up ends by itself";
    }
}

// A reward message without a mission script logs the one error and shows nothing.
TEST(GameMessages, ARewardMessageWithoutAMissionScriptIsLogged) {
    MessagesWorld w;
    w.messages->Init(nullptr);
    CapturingLogSink log;
    w.hud->AddGameMessage(std::make_shared<Events::GameRewardMessageEvent>(5, 101, std::vector<KorvaneServer::GameData::RewardItemData>{}));
    w.hud->UpdateGameMessages();
    EXPECT_FALSE(w.hud->IsShowsGameMessage());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GameMessagesManager:QuestManager==null!"));
}

struct RewardCase {
    const char* what;
    const char* arenaParameter;  // "ArenaWave", "Skulls_counter" or none
    int32_t challengeId;         // 101 victory quest, 102 another challenge, 103 missing
    bool shows;
    const char* title;
    std::optional<std::string> text;
};

class RewardMessages : public ::testing::TestWithParam<RewardCase> {};

// By mission kind and challenge: the victory quest of a campaign mission shows
// nothing; other missions' challenges get the hint title and the default text;
// arenas get the rewards title with the completed wave or the quest's text; a
// skulls arena's missing challenge keeps the default text.
TEST_P(RewardMessages, ChooseTitleAndText) {
    MessagesWorld w;
    const RewardCase c = GetParam();
    if (c.arenaParameter) w.script.AddGlobalParameter(c.arenaParameter, 4);
    w.Challenge(101, true, "skulls_quest");
    w.Challenge(102, false, "skulls_quest");
    w.messages->Init(&w.script);
    const Events::GameRewardMessageEvent e(5, c.challengeId, {});
    const std::optional<GameMessagesManager::RewardMessage> message = w.messages->RewardMessageOf(e);
    ASSERT_EQ(message.has_value(), c.shows) << c.what;
    if (!message) return;
    EXPECT_EQ(message->title, c.title) << c.what;
    EXPECT_EQ(message->text, c.text) << c.what;
    EXPECT_EQ(message->questEvent != nullptr, c.challengeId != 103) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    GameMessagesManager, RewardMessages,
    ::testing::Values(
        RewardCase{"campaign victory", nullptr, 101, false, "", std::nullopt},
        RewardCase{"campaign challenge", nullptr, 102, true, "popup_reward_message_hint", std::nullopt},
        RewardCase{"campaign, challenge missing", nullptr, 103, true, "popup_reward_message_hint", std::nullopt},
        RewardCase{"arena wave", "ArenaWave", 102, true, "label_promo_rewards_cash", "Wave III complete!"},
        RewardCase{"arena victory", "ArenaWave", 101, true, "label_promo_rewards_cash", "Arena complete!"},
        RewardCase{"skulls", "Skulls_counter", 102, true, "label_promo_rewards_cash", "Collect the skulls"},
        RewardCase{"skulls, challenge missing", "Skulls_counter", 103, true, "label_promo_rewards_cash", std::nullopt}));

// Through the queue: a campaign challenge's reward opens the reward pop-up
// with its default text and counts as on screen until it closes; the victory
// quest's reward shows nothing (the battle-end screen shows it).
TEST(GameMessages, AChallengeRewardShowsTheRewardPopupAndTheVictoryQuestsNothing) {
    MessagesWorld w;
    w.Challenge(101, true);
    w.Challenge(102, false);
    w.messages->Init(&w.script);
    PopupRewardMessageUI* popup = w.messages->PopupRewardMessage();
    ASSERT_NE(popup, nullptr);
    const std::vector<KorvaneServer::GameData::RewardItemData> none;
    w.hud->AddGameMessage(std::make_shared<Events::GameRewardMessageEvent>(5, 101, none));
    w.hud->UpdateGameMessages();
    EXPECT_FALSE(w.hud->IsShowsGameMessage());
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    w.hud->AddGameMessage(std::make_shared<Events::GameRewardMessageEvent>(5, 102, none));
    w.hud->UpdateGameMessages();
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(w.hud->IsShowsGameMessage());
    ASSERT_NE(popup->_textLabel.get(), nullptr);
    EXPECT_EQ(popup->_textLabel->text(), "Challenge complete!");
    w.hud->OnNextGameMessageClick();
    EXPECT_TRUE(w.hud->IsShowsGameMessage()) << "a tap elsewhere leaves the pop-up up";
    popup->Close(true);
    EXPECT_FALSE(w.hud->IsShowsGameMessage());
}

// Portraits: "Textures/Message window/" and the name; a missing picture or a
// name that leaves the resources gives none quietly, an unreadable one is
// logged; the dialog's portrait hides without a picture.
TEST(GameMessageUI, PortraitsComeFromTheMessageWindowFolder) {
    MessagesWorld w;
    korv::test::TempDir resources;
    const std::filesystem::path folder = resources.Path() / "Textures" / "Message window";
    std::filesystem::create_directories(folder);
    engine::PixelFrame frame;
    frame.width = 4;
    frame.height = 2;
    frame.argb.assign(8, 0xFF3366CCu);
    const std::vector<uint8_t> png = engine::EncodePng(frame);
    std::ofstream(folder / "portrait_a.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                      static_cast<std::streamsize>(png.size()));
    std::ofstream(folder / "portrait_bad.png", std::ios::binary) << "not a picture";
    std::ofstream(resources.Path() / "secret.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                          static_cast<std::streamsize>(png.size()));
    korv::Files::ScopedFolders folders{resources.Path().string(), w.persistent.Path().string()};
    CapturingLogSink log;

    const engine::Texture2D* found = GameMessageUI::GetPortrait("portrait_a");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->width(), 4);
    EXPECT_EQ(GameMessageUI::GetPortrait("portrait_none"), nullptr);
    EXPECT_EQ(GameMessageUI::GetPortrait("../../secret"), nullptr);
    EXPECT_EQ(GameMessageUI::GetPortrait(""), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << "missing portraits are not errors";
    EXPECT_EQ(GameMessageUI::GetPortrait("portrait_bad"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Textures/Message window/portrait_bad"));

    w.dialog->SetPortrait("portrait_a");
    ASSERT_TRUE(w.dialog->_portrait->overrideSprite);
    EXPECT_EQ(w.dialog->_portrait->overrideSprite->rect.width, 4);
    EXPECT_EQ(w.dialog->_portrait->overrideSprite->pivot.x, 0.5f);
    EXPECT_TRUE(w.dialog->_portrait->gameObject()->activeSelf());
    w.dialog->SetPortrait("portrait_none");
    EXPECT_FALSE(w.dialog->_portrait->overrideSprite);
    EXPECT_FALSE(w.dialog->_portrait->gameObject()->activeSelf());
}

}  // namespace game_messages_test
