// The countdown label and the typing texts (with their tag pieces).

#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/maths/Random.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/ui/Text.h"
#include "shell/ShellWorld.h"
#include "ui/TypingTextUI.h"
#include "ui/UITimer.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::UITimer;

// Device seconds, as callers pass them.
int64_t NowSeconds() { return GameUtilsCore::CurrentTime() / 1000; }

// A device clock that stands still for the scope.
struct StillClock {
    korv::ManualClock clock{63'800'000'000'000LL * 10'000};
    // Set up after clock, as members are built in declaration order, so the address handed over
    // belongs to a finished object. The device clock that was replaced is kept for the destructor.
    const korv::IClock* previous = korv::Clock::SetDevice(&clock);
    // The body runs before the members are destroyed, so the earlier clock is back in place while
    // the manual one still exists.
    ~StillClock() { korv::Clock::SetDevice(previous); }
};

// Fixture with one timer and its label on the same object. The timer is switched off and one frame
// is stepped before a test begins, so a test that calls Show sees the effect of that call and not
// of start-up.
class UITimerTest : public ::testing::Test {
protected:
    UITimerTest() {
        engine::GameObject* o = shell.world.CreateGameObject("Timer");
        label = o->AddComponent<engine::Text>();
        timer = o->AddComponent<UITimer>();
        timer->_label = label;
        timer->SetEnabled(false);
        shell.world.Step(0.02f);
    }
    void Frame() { shell.world.Step(0.02f); }

    // Declared before the world, so it is built first and destroyed last: the world never runs
    // against the real device clock.
    StillClock device;
    shell_test::ShellWorld shell;
    engine::Text* label = nullptr;
    UITimer* timer = nullptr;
};

TEST_F(UITimerTest, DaysOnlyWithADaysWordAndAPrefixBeforeTheTime) {
    struct Case {
        int32_t left;
        std::optional<std::string> days;
        std::string prefix;
        const char* shown;
    };
    // The first row is 86400 + 3600 + 60 + 1 seconds, one day and 01:01:01. The third, 90000
    // seconds, is a day and an hour, but shows just the hour. The fourth has a days word yet less
    // than a day left, so no days part appears; its prefix is joined on with a space.
    const Case cases[] = {
        {90061, std::string("days"), "", "1 days 01:01:01"},
        {90061, std::string(""), "", "01:01:01"},
        {25 * 3600, std::nullopt, "", "01:00:00"},  // whole days dropped without a word
        {3599, std::string("days"), "Ends in", "Ends in 00:59:59"},
        {86400 * 12, std::string("d"), "", "12 d 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // A new timer for each row, because a timer remembers the last days word it was given. On
        // a shared one the row without a word would test the word left by an earlier row.
        engine::GameObject* o = shell.world.CreateGameObject("Fresh timer");
        auto* fresh = o->AddComponent<UITimer>();
        fresh->_label = o->AddComponent<engine::Text>();
        fresh->Show(NowSeconds(), c.left, nullptr, c.days, c.prefix);
        Frame();
        EXPECT_EQ(fresh->_label->text(), c.shown);
    }
    timer->Show(NowSeconds(), 90061, nullptr, std::string("d"));
    Frame();
    // Three whole days with the word left out: the "d" from the call above is still used. A caller
    // that wants it gone has to pass an empty string, as the second row of the table does.
    timer->Show(NowSeconds(), 3 * 86400, nullptr);
    Frame();
    EXPECT_EQ(label->text(), "3 d 00:00:00") << "a missing word keeps the one before";
}

TEST_F(UITimerTest, CountsDownAgainstTheDeviceClockAndCallsBackAtZero) {
    int calls = 0;
    timer->Show(NowSeconds(), 2, [&] { ++calls; });
    EXPECT_TRUE(timer->enabled());
    Frame();
    EXPECT_EQ(label->text(), "00:00:02");
    // Time passes only through this clock; the 0.02 s frames do not count towards it. With 1.5 s
    // of the 2 gone the label still reads 1, and at 2.5 s the end is past, so it reads zero and
    // the callback runs.
    device.clock.AdvanceMillis(1500);
    Frame();
    EXPECT_EQ(label->text(), "00:00:01");
    device.clock.AdvanceMillis(1000);
    Frame();
    EXPECT_EQ(label->text(), "00:00:00");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer->enabled()) << "it stops at zero";
    // A marker text, to see whether the timer writes the label again. The -5 below counts as zero,
    // the value this timer showed last, so the text stays while the callback still runs a second
    // time.
    label->SetText("Over");
    timer->Show(NowSeconds(), -5, [&] { ++calls; });
    Frame();
    EXPECT_EQ(label->text(), "Over") << "still zero: the label was written for zero already";
    EXPECT_EQ(calls, 2);
}

TEST(UITimerNew, ZeroOrLessShowsZerosAtOnceAndTheBlockedDisableCallsTwice) {
    StillClock device;
    for (const int32_t left : {0, -30}) {
        SCOPED_TRACE(left);
        // A new world and timer for each value, since a timer that has already shown zero would
        // not write its label again. Here zero is the first value shown, so the text must appear.
        shell_test::ShellWorld shell;
        engine::GameObject* o = shell.world.CreateGameObject("Timer");
        auto* label = o->AddComponent<engine::Text>();
        auto* timer = o->AddComponent<UITimer>();
        timer->_label = label;
        int calls = 0;
        // The last argument holds the timer enabled past its first zero. The callback therefore
        // runs in the first frame and again in the second, which then switches the timer off; the
        // third step shows that the count stays at 2.
        timer->Show(NowSeconds(), left, [&] { ++calls; }, std::nullopt, "", true);
        shell.world.Step(0.02f);
        EXPECT_EQ(label->text(), "00:00:00");
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(timer->enabled()) << "kept on once";
        shell.world.Step(0.02f);
        EXPECT_EQ(calls, 2);
        EXPECT_FALSE(timer->enabled());
        shell.world.Step(0.02f);
        EXPECT_EQ(calls, 2);
    }
}

TEST_F(UITimerTest, ALocalisedTextStandsInAndFollowsTheLanguage) {
    korv::LocalizationStore::SetCurrent("English", {{"season_over", "Season over"}});
    // Writes the label at once, with no frame stepped. The key is kept too: the switch to German
    // below changes the text without another call on the timer.
    timer->SetLocalizedText("season_over");
    EXPECT_EQ(label->text(), "Season over");
    korv::LocalizationStore::SetCurrent("German", {{"season_over", "Saison vorbei"}});
    EXPECT_EQ(label->text(), "Saison vorbei");
    // No frame follows, so the countdown itself is not written yet and the label still holds the
    // German text. If the key were still kept, the switch back to English would replace it.
    timer->Show(NowSeconds(), 10, nullptr);
    korv::LocalizationStore::SetCurrent("English", {{"season_over", "Season over"}});
    EXPECT_EQ(label->text(), "Saison vorbei") << "a shown countdown drops the key";
    // The store is static and outlives the fixture, so the words set here are cleared before
    // another test can read them.
    korv::LocalizationStore::ResetForTests();
}

// ---- typing text ----

std::vector<std::string> Pieces(const std::string& text, TypingTextPieces::TagForm form) {
    TypingTextPieces pieces(text, form);
    std::vector<std::string> out;
    // Two scales are in use: at counts UTF-16 units, while begin and end are byte offsets into the
    // UTF-8 string. An emoji is one piece of four bytes but moves at by 2. A piece must report at
    // least one symbol, or the loop would not end.
    for (int at = 0; at < pieces.SymbolsCount();) {
        const TypingTextPieces::Piece piece = pieces.At(at);
        out.push_back(text.substr(piece.begin, piece.end - piece.begin));
        at += piece.symbols;
    }
    return out;
}

TEST(TypingTextPieces, TagsOfBothLengthsComeWholeAndOtherSignsAlone) {
    using V = std::vector<std::string>;
    // A colour tag comes out as one piece, and so does its closing tag. The bold tag in the next
    // check is not recognised and falls apart into single signs. In the older toolkit's form the
    // square-bracket colour and its short closing mark are the whole pieces.
    EXPECT_EQ(Pieces("<color=#FF0000FF>a</color>", TypingTextPieces::kRichText), (V{"<color=#FF0000FF>", "a", "</color>"}));
    EXPECT_EQ(Pieces("<b>a", TypingTextPieces::kRichText), (V{"<", "b", ">", "a"}));
    EXPECT_EQ(Pieces("[FF0000]x[-]", TypingTextPieces::kOldToolkit), (V{"[FF0000]", "x", "[-]"}));
    EXPECT_EQ(Pieces("é😀>", TypingTextPieces::kRichText), (V{"é", "😀", ">"}));
    // The emoji takes units 0 and 1, so the tag begins at 2; its 17 characters bring the total to
    // 19.
    TypingTextPieces wide("😀<color=#FF0000FF>", TypingTextPieces::kRichText);
    EXPECT_EQ(wide.SymbolsCount(), 19) << "UTF-16 units: two for the emoji";
    EXPECT_EQ(wide.At(2).symbols, 17);
}

// Fixture for the typing component. The label member points at the text of the latest Make call,
// and that is the one Type reads.
class TypingTextTest : public ::testing::Test {
protected:
    TypingTextTest() {
        // Symbol delays lie between a minimum and a maximum, so the random generator is seeded to
        // give the same run each time.
        engine::Random::InitState(3);
        korv::LocalizationStore::SetCurrent(
            "English", {{"tagged", "<color=#FF0000FF>a</color>"}, {"bold", "<b>a"}, {"hello", "Hello"}});
    }
    ~TypingTextTest() override { korv::LocalizationStore::ResetForTests(); }
    // Active at once; with a delay, every symbol waits that long.
    KorvaneCommon::UI::TypingTextUI* Make(const std::string& key, float delay = -1) {
        engine::GameObject* o = shell.world.CreateGameObject("Typing");
        // Kept inactive while the components are added and filled in, because typing begins on
        // activation and needs its label, key and delays by then.
        o->SetActive(false);
        label = o->AddComponent<engine::Text>();
        auto* typing = o->AddComponent<KorvaneCommon::UI::TypingTextUI>();
        typing->_text = label;
        typing->_textKey = key;
        // Equal limits leave no room for chance. A negative delay keeps the component's own
        // limits.
        if (delay >= 0) typing->_minSymbolDelay = typing->_maxSymbolDelay = delay;
        o->SetActive(true);
        return typing;
    }
    // Steps frames of 0.1 s (longer than any symbol delay) and keeps each new label text.
    std::vector<std::string> Type(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            shell.world.Step(0.1f);
            // The first frame's text is kept even when empty, so an expected list without an empty
            // entry also proves that the first piece appears in the first frame. Repeats are
            // dropped, so spare frames at the end add nothing.
            if (shown.empty() || shown.back() != label->text()) shown.push_back(label->text());
        }
        return shown;
    }
    shell_test::ShellWorld shell;
    engine::Text* label = nullptr;
};

TEST_F(TypingTextTest, ColourTagsTypeInThreeStepsAndAnUnclosedTagIsLogged) {
    auto* typing = Make("tagged");
    EXPECT_EQ(Type(6), (std::vector<std::string>{"<color=#FF0000FF>", "<color=#FF0000FF>a", "<color=#FF0000FF>a</color>"}));
    EXPECT_TRUE(typing->IsClicked()) << "finished";
    // Set up before the second text is made, so the message is caught whenever the component
    // writes it.
    CapturingLogSink log;
    Make("bold");
    EXPECT_EQ(Type(8), (std::vector<std::string>{"<", "<b", "<b>", "<b>a"}));
    EXPECT_TRUE(log.Contains("Not closed tag < found on position 0"));
}

TEST_F(TypingTextTest, OneCloseHurriesOneSymbolAFrameAndASecondHides) {
    auto* typing = Make("hello", 10);  // slow, unless hurried
    shell.world.Step(0.1f);
    EXPECT_EQ(label->text(), "");
    typing->Close();
    EXPECT_TRUE(typing->IsClicked());
    // The wait under way ends first; from then on one symbol a frame.
    for (int i = 0; i < 150 && label->text().empty(); ++i) shell.world.Step(0.1f);
    EXPECT_EQ(label->text(), "H");
    // 0.02 s is far less than the 10 s delay, so a new letter in this frame can only come from the
    // hurrying.
    shell.world.Step(0.02f);
    EXPECT_EQ(label->text(), "He");
    shell.world.Step(0.02f);
    EXPECT_EQ(label->text(), "Hel");
    // With "Hel" of "Hello" shown, the second call switches the object off and empties the label
    // instead of completing the text.
    typing->Close();
    EXPECT_FALSE(typing->gameObject()->activeSelf());
    EXPECT_EQ(label->text(), "") << "closed unfinished";
    typing->gameObject()->SetActive(true);
    EXPECT_FALSE(typing->IsClicked()) << "active again: from the first symbol";
}

TEST_F(TypingTextTest, HoldingTheBackKeyHurriesThenCloses) {
    auto* typing = Make("hello");
    auto& queue = shell.world.Service<engine::InputState>().queue;
    // One key-down and no key-up, so the key counts as held in both frames: the first acts like a
    // first Close, the second like another.
    queue.Add(engine::InputEvent(engine::InputEvent::Kind::KeyDown, engine::KeyCode::Escape));
    shell.world.Step(0.02f);
    EXPECT_TRUE(typing->IsClicked());
    EXPECT_TRUE(typing->gameObject()->activeSelf());
    shell.world.Step(0.02f);
    EXPECT_FALSE(typing->gameObject()->activeSelf());
}

TEST(OldTypingText, SquareBracketTagsAndTheLabelScrollsUpAsItGrows) {
    shell_test::ShellWorld shell;
    engine::Random::InitState(5);
    korv::LocalizationStore::SetCurrent("English", {{"story", "[FF0000]ab[-]"}});
    engine::GameObject* o = shell.world.CreateGameObject("Story");
    o->SetActive(false);
    auto* panel = o->AddComponent<engine::UIPanel>();
    panel->baseClipRegion = {0, 0, 300, 40};
    engine::GameObject* labelObject = shell.world.CreateGameObject("Label");
    labelObject->transform()->SetParent(o->transform(), false);
    auto* label = labelObject->AddComponent<engine::UILabel>();
    label->height = 100;
    auto* typing = o->AddComponent<TypingTextUI>();
    typing->textKey = "story";
    typing->text = label;
    typing->clippingPanel = panel;
    // Three moves are enough: 100, 75 and 50 are more than the clip height of 40, while 25 is not,
    // so the four pieces of this text leave y at 75.
    typing->moveUpVector = {0, 25, 0};
    o->SetActive(true);
    std::vector<std::string> shown;
    for (int i = 0; i < 8; ++i) {
        shell.world.Step(0.1f);
        if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"[FF0000]", "[FF0000]a", "[FF0000]ab", "[FF0000]ab[-]"}));
    // 100 - y > 40 moves it by 25 each piece until y reaches 75.
    EXPECT_EQ(labelObject->transform()->localPosition(), engine::Vector3(0, 75, 0));
    // Switching off and on puts the label back and clears the clicked state at once, without a
    // frame.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(labelObject->transform()->localPosition(), engine::Vector3(0, 0, 0)) << "back where it first stood";
    EXPECT_FALSE(typing->IsClicked());
    korv::LocalizationStore::ResetForTests();
}

}  // namespace
