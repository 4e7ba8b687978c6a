/*
 * Checks key and touch input, the basic widgets and text measuring, each test on a small world of
 * its own or on the layout engine alone. Input goes through the world's queue and is seen only
 * once a frame runs, so those tests queue events, step the world and then look at the result.
 * Listeners, fill polygons and text measures answer directly, with no frame between the change and
 * the check. Sizes driven by a fitter lie between the two: the text measures anew at once, but its
 * rect waits for the next layout phase.
 */
#include <gtest/gtest.h>

#include "engine/ui/Fitters.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/CanvasTestSupport.h"

namespace korv::engine {
namespace {

using test::CanvasWorld;

// Records what a reader sees in Update; an earlier reader may reset the axes.
class KeyReader : public Behaviour {
public:
    // When set, this reader clears the input once it has seen Escape, as a dialog does that
    // consumes the key.
    bool resets = false;
    std::vector<bool> seen;
    void Update() override {
        // Recorded before the reset below, so the reader that resets still counts the key as seen.
        seen.push_back(Input::GetKeyDown(KeyCode::Escape));
        if (resets && Input::GetKeyDown(KeyCode::Escape)) Input::ResetInputAxes();
    }
};

TEST(Input, EscapeIsDownForOneFrameAndAResetHidesItFromLaterReaders) {
    World world;
    auto* first = world.CreateGameObject("First")->AddComponent<KeyReader>();
    auto* later = world.CreateGameObject("Later")->AddComponent<KeyReader>();
    world.Step(0.02f);  // Start
    world.Service<InputState>().queue.KeyPress(KeyCode::Escape);
    world.Step(0.02f);
    world.Step(0.02f);
    // One entry for each step: nothing was queued before the first, the press shows in the second,
    // and it is no longer new in the third.
    EXPECT_EQ(first->seen, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(later->seen, (std::vector<bool>{false, true, false}));
    // The readers update in the order they were created, which is what lets the reset of the first
    // one hide the key from the second within the same frame.
    first->resets = true;
    world.Service<InputState>().queue.KeyPress(KeyCode::Escape);
    world.Step(0.02f);
    EXPECT_TRUE(first->seen.back());
    EXPECT_FALSE(later->seen.back());
}

TEST(Input, TouchPhasesOverThreeFramesAndNamedAxes) {
    ProjectSettings settings;
    settings.input = {{"Horizontal", KeyCode::D, KeyCode::A}};
    World world(settings);
    InputState& input = world.Service<InputState>();
    input.queue.Add([] {
        InputEvent e(InputEvent::Kind::TouchDown);
        e.fingerId = 3;
        e.position = {10, 10};
        return e;
    }());
    // The second argument of Add delays the event by that many frames, so down, move and up arrive
    // in steps one, two and three.
    input.queue.Add([] {
        InputEvent e(InputEvent::Kind::TouchMove);
        e.fingerId = 3;
        e.position = {15, 12};
        return e;
    }(), 1);
    input.queue.Add([] {
        InputEvent e(InputEvent::Kind::TouchUp);
        e.fingerId = 3;
        e.position = {15, 12};
        return e;
    }(), 2);
    input.queue.Add(InputEvent(InputEvent::Kind::KeyDown, KeyCode::A));
    std::vector<TouchPhase> phases;
    // The fourth step finds no touch. The step with the Ended phase still counts one, which is why
    // three phases are collected. The move from (10, 10) to (15, 12) gives the delta (5, 2).
    for (int i = 0; i < 4; ++i) {
        world.Step(0.02f);
        if (input.touchCount() == 1) phases.push_back(input.GetTouch(0).phase);
        if (i == 1) {
            EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{5, 2}));
        }
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    // A was pressed and never released, so it is still held after four steps. As the negative key
    // of the axis it gives -1, and it also counts as the button being down.
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -1);
    EXPECT_TRUE(input.GetButton("Horizontal"));
    // An axis nobody defined reads as 0, while an unknown key name in the settings is refused when
    // they are loaded.
    EXPECT_FLOAT_EQ(input.GetAxis("Unknown"), 0);
    EXPECT_THROW(ProjectSettings::FromJson(nlohmann::json::parse(R"({"input": [{"name": "X", "positive": "nokey"}]})"), "p.json"),
                 std::exception);
}

TEST(InputFieldFocus, TypedTextSubmitAndFocusLost) {
    CanvasWorld s;
    GameObject* field = s.Ui("Name", nullptr, {200, 30});
    field->AddComponent<Image>();
    auto* input = field->AddComponent<InputField>();
    std::vector<std::string> ended, submitted;
    input->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    input->onSubmit.AddListener([&](const std::string& t) { submitted.push_back(t); });
    // The click falls on the centre of the field, where Ui places an object by default.
    s.queue().Click({640, 360});
    s.Frames(2);
    EXPECT_TRUE(input->isFocused());
    // The backspace is applied as typed: "Ann" becomes "An", and "na" makes it "Anna".
    s.queue().Type("Ann\bna");
    s.Frames(1);
    EXPECT_EQ(input->text(), "Anna");
    s.queue().KeyPress(KeyCode::Return);
    s.Frames(2);
    // Return reports the text to both events and takes the focus away.
    EXPECT_EQ(submitted, std::vector<std::string>{"Anna"});
    EXPECT_EQ(ended, std::vector<std::string>{"Anna"});
    EXPECT_FALSE(input->isFocused());
    // Focus again, type, then click elsewhere: the text is committed once.
    s.queue().Click({640, 360});
    // The delays keep the order: the first click has given the focus before "!" arrives in the
    // third frame, and the click outside starts a frame later.
    s.queue().Type("!", 2);
    s.queue().Click({5, 5}, 0, 3);
    s.Frames(5);
    EXPECT_EQ(input->text(), "Anna!");
    EXPECT_EQ(ended, (std::vector<std::string>{"Anna", "Anna!"}));
    // Deactivating the object commits too.
    input->ActivateInputField();
    // The commit happens inside SetActive, since no frame runs before the count is read. It is
    // reported although the text has not changed since the last commit.
    field->SetActive(false);
    EXPECT_EQ(ended.size(), 3u);
}

TEST(Widgets, ToggleNotifiesOnlyOnChangeAndButtonListenersInOrder) {
    CanvasWorld s;
    auto* toggle = s.Ui("Toggle", nullptr)->AddComponent<Toggle>();
    int changes = 0;
    toggle->onValueChanged.AddListener([&](bool) { ++changes; });
    // A new toggle is already on, so this call changes nothing and must not notify.
    toggle->SetIsOn(true);
    EXPECT_EQ(changes, 0);
    toggle->SetIsOn(false);
    toggle->SetIsOn(false);
    EXPECT_EQ(changes, 1);
    auto* button = s.Ui("Button", nullptr)->AddComponent<Button>();
    std::string order;
    // AddListener returns the handle that RemoveListener needs later to drop just this one.
    auto a = button->onClick.AddListener([&] { order += "a"; });
    button->onClick.AddListener([&] { order += "b"; });
    button->onClick.AddListener([&] { order += "c"; });
    button->onClick.Invoke();
    button->onClick.RemoveListener(a);
    button->onClick.Invoke();
    button->onClick.RemoveAllListeners();
    button->onClick.Invoke();
    // The first Invoke gives "abc", the second "bc" without the removed listener, and the third
    // adds nothing.
    EXPECT_EQ(order, "abcbc");
    auto* slider = s.Ui("Slider", nullptr)->AddComponent<Slider>();
    // The default range ends at 1, so a value of 2 is clamped to it.
    slider->SetValue(2);
    EXPECT_FLOAT_EQ(slider->value(), 1);
    // With no group on the object or above it, the alpha is 1. Groups multiply from there: 0.5 on
    // the canvas and 0.5 on the slider make 0.25, until the inner one ignores its parents and only
    // its own 0.5 is left.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*slider->gameObject()), 1);
    s.canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* inner = slider->gameObject()->AddComponent<CanvasGroup>();
    inner->alpha = 0.5f;
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*slider->gameObject()), 0.25f);
    inner->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*slider->gameObject()), 0.5f);
}

TEST(TextMeasure, PreferredWidthTagsBestFitAndLongWords) {
    CanvasWorld s;
    GameObject* o = s.Ui("Label", nullptr, {400, 100});
    auto* text = o->AddComponent<Text>();
    text->fontSize = 20;
    // The advances below add up to 5191 units, which is about 50.7 pixels at size 20.
    text->SetText("Hello");
    // DejaVu Sans advances in font units of 2048 per em: H 1540, e 1260, l 569, o 1253.
    EXPECT_NEAR(text->preferredWidth(), (1540 + 1260 + 569 + 569 + 1253) * 20 / 2048.0f, 1.0f);
    float plain = text->preferredWidth();
    // Colour tags and an empty italic pair take no width, even where they split the word.
    text->SetText("<color=#FF0000>He</color>l<i></i>lo");
    EXPECT_FLOAT_EQ(text->preferredWidth(), plain);
    text->SetText("<b>Hello</b>");
    EXPECT_GT(text->preferredWidth(), plain);
    text->SetText("<x>Hello");
    EXPECT_GT(text->preferredWidth(), plain);  // not a tag: measured

    // Best fit: the largest size in the bounds whose layout fits the rect.
    text->SetText("Hello");
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 10;
    text->resizeTextMaxSize = 200;
    int fitted = text->fittedFontSize();
    // Repeats the label's text and font with its width of 400, so the fitted size can be measured
    // apart from the component.
    TextSettings at{"Hello", "DejaVu Sans", fitted, FontStyle::Normal, true, 400};
    TextSettings above = at;
    above.fontSize = fitted + 1;
    EXPECT_LE(TextLayoutEngine::Instance().Measure(at).height, 100.0f);
    TextMetrics over = TextLayoutEngine::Instance().Measure(above);
    // One size larger has to break at least one bound: the height, the width, or the single line.
    EXPECT_TRUE(over.height > 100.0f || over.width > 400.0f || over.lineCount() > 1);
    text->resizeTextForBestFit = false;

    // A word longer than the width: broken over lines when wrapping, one long line when not.
    o->GetComponent<RectTransform>()->SetSizeDelta({60, 100});
    text->SetText("Unbreakableword");
    // The word has no space to break at, so wrapping has to split it between characters to stay
    // within 60.
    EXPECT_GT(text->Layout().lineCount(), 1);
    EXPECT_LE(text->Layout().width, 60.0f);
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(text->Layout().lineCount(), 1);
    EXPECT_GT(text->Layout().width, 60.0f);
}

TEST(TextMeasure, ContentSizeFitterAroundAText) {
    CanvasWorld s;
    GameObject* o = s.Ui("Label", nullptr, {10, 10});
    auto* text = o->AddComponent<Text>();
    text->SetText("Hello");
    text->fontSize = 20;
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    auto* fitter = o->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    s.Frames(1);
    // A copy, so it still holds the old width after the text has changed.
    Rect r = o->GetComponent<RectTransform>()->rect();
    EXPECT_FLOAT_EQ(r.width, text->preferredWidth());
    EXPECT_GT(r.height, 20);
    EXPECT_LT(r.height, 30);
    // A text change is laid out in the next frame's layout phase.
    text->SetText("Hello Hello");
    EXPECT_FLOAT_EQ(o->GetComponent<RectTransform>()->rect().width, r.width);
    s.Frames(1);
    // Two words and the space between them are wider than twice one word.
    EXPECT_GT(o->GetComponent<RectTransform>()->rect().width, r.width * 2);
}

}  // namespace
}  // namespace korv::engine

namespace korv::engine {
namespace {

// A tag is removed only as part of a matching pair with a usable value. An open tag, a mismatched
// close or an unknown colour stays in the text as plain characters.
TEST(TextMeasure, UnclosedTagsAndBadBytesAreMeasuredAsText) {
    EXPECT_EQ(TextLayoutEngine::StripTags("<b>bold</b> <i>open"), "bold <i>open");
    EXPECT_EQ(TextLayoutEngine::StripTags("<color=red>a</color><size=12>b</size>"), "ab");
    EXPECT_EQ(TextLayoutEngine::StripTags("<b>x</i>"), "<b>x</i>");
    EXPECT_EQ(TextLayoutEngine::StripTags("<color=nocolour>x</color>"), "<color=nocolour>x</color>");
    EXPECT_EQ(TextLayoutEngine::StripTags("[s]9.98 RUB[/s] and [/s] [s]open"), "9.98 RUB and [/s] [s]open")
        << "the older labels' struck-through text";
    // The bytes 0xff and 0xfe never occur in UTF-8, yet the text must still measure as one line
    // with some width.
    TextSettings bad{std::string("ab\xff\xfe", 4), "DejaVu Sans", 16};
    TextMetrics m = TextLayoutEngine::Instance().Measure(bad);
    EXPECT_GT(m.width, 0);
    EXPECT_EQ(m.lineCount(), 1);
}

// Pango holds sizes in an int of 1/1024 pixels: a font size of millions of pixels
// overflowed it, and a wrap width beyond its range did too.
TEST(TextMeasure, SizesAndWidthsBeyondPangoRangeAreBounded) {
    // 3000000 times 1024 is about 3.07 billion, more than a 32-bit int holds. The size is limited
    // to 9999, so both texts measure the same.
    TextSettings huge{"x", "DejaVu Sans", 3000000};
    TextSettings largest{"x", "DejaVu Sans", 9999};
    EXPECT_EQ(TextLayoutEngine::Instance().Measure(huge).height, TextLayoutEngine::Instance().Measure(largest).height);
    TextSettings wide{"a few words", "DejaVu Sans", 14};
    TextSettings unwrapped = wide;
    // Too wide to be expressed as a wrap width, it has to act like no wrapping at all.
    wide.wrapWidth = 1e30f;
    EXPECT_EQ(TextLayoutEngine::Instance().Measure(wide).width, TextLayoutEngine::Instance().Measure(unwrapped).width);
    EXPECT_EQ(TextLayoutEngine::Instance().Measure(wide).lineCount(), 1);
}

}  // namespace
}  // namespace korv::engine

namespace korv::engine {
namespace {

// Shoelace sum: positive when the corners run counter-clockwise, so the checks below also pin the
// winding. An empty polygon gives 0, as the loop never runs.
float Area(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vector2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

TEST(Widgets, FilledImagesShowTheirShareOfTheRect) {
    test::CanvasWorld s;
    auto* image = s.Ui("Bar", nullptr, {200, 100})->AddComponent<Image>();
    EXPECT_FLOAT_EQ(Area(image->FilledPolygon()), 20000);
    image->type = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;
        // A corner the polygon must contain, measured from the rect's centre: x runs from -100 to
        // 100 and y from -50 to 50. It tells apart shapes of equal area at different origins.
        Vector2 someCorner;
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, true, 0.25f, 5000, {-100, -50}},
        {Image::FillMethod::Horizontal, 1, true, 0.25f, 5000, {100, 50}},
        {Image::FillMethod::Vertical, 0, true, 0.5f, 10000, {-100, -50}},
        {Image::FillMethod::Radial360, 2, true, 0.25f, 5000, {100, 50}},   // from the top, clockwise: the upper right quarter
        {Image::FillMethod::Radial360, 0, false, 0.5f, 10000, {100, -50}},  // from the bottom, counter-clockwise: the right half
        {Image::FillMethod::Radial360, 1, true, 0.75f, 15000, {-100, 50}},
        {Image::FillMethod::Radial360, 0, true, 0.0f, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        // Puts method, origin and quarters filled into one number, so that a failure tells which
        // case it was.
        SCOPED_TRACE(static_cast<int>(c.method) * 100 + c.origin * 10 + static_cast<int>(c.amount * 4));
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->SetFillAmount(c.amount);
        auto polygon = image->FilledPolygon();
        EXPECT_NEAR(Area(polygon), c.area, 0.5f);
        if (c.area > 0) {
            // Compared exactly, so the fill has to produce the rect's own corner and not a point
            // near it.
            EXPECT_NE(std::find(polygon.begin(), polygon.end(), c.someCorner), polygon.end());
        }
    }
}

}  // namespace
}  // namespace korv::engine
