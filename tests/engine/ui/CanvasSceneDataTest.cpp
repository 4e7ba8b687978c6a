/*
 * Builds user interface objects from JSON and checks them as live components. The first test loads
 * a scene through the scene manager, finds its objects by path, feeds clicks and typing through
 * the input queue, and dumps one object back to JSON. The second builds a template, copies it
 * under a canvas and checks the copy's layout. Queued input takes effect only as the world is
 * stepped.
 */
#include <gtest/gtest.h>

#include "engine/SceneData.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"

namespace korv::engine {
namespace {

// Components refer to each other by the path of the object from the scene's root. The scroll rect
// and the input field name objects nested below their own, so such a path can be resolved only
// once the children exist.
const char* kScene = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem", "fields": {"pixelDragThreshold": 12}}]},
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 2}}, {"type": "GraphicRaycaster"}],
   "children": [
    {"name": "View", "components": [
       {"type": "RectTransform", "fields": {"sizeDelta": [300, 200]}},
       {"type": "Image", "fields": {"color": "#10203040", "type": 3, "fillMethod": 4, "fillAmount": 0.5}},
       {"type": "Mask"},
       {"type": "ScrollRect", "fields": {"content": "Canvas/View/Content", "horizontal": false, "movementType": 2}}],
     "children": [
      {"name": "Content", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [300, 600]}}],
       "children": [
        {"name": "Ok", "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [100, 40]}},
          {"type": "Image"}, {"type": "Button", "fields": {"interactable": true}}]},
        {"name": "Name", "components": [
          {"type": "RectTransform", "fields": {"anchoredPosition": [0, -100], "sizeDelta": [200, 30]}},
          {"type": "Image"},
          {"type": "InputField", "fields": {"text": "Ann", "textComponent": "Canvas/View/Content/Name/Label", "characterLimit": 5}}],
         "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"fontSize": 18, "raycastTarget": false}}]}]}
       ]}
     ]}
   ]}
]})";

TEST(CanvasSceneData, WidgetsLoadFromDataAndTakeScriptedInput) {
    World world;
    auto source = std::make_unique<MemorySceneSource>();
    source->Add("ui", nlohmann::json::parse(kScene), "ui.scene.json");
    world.sceneManager().AddSource(std::move(source));
    ASSERT_TRUE(world.sceneManager().LoadSceneNow("ui", LoadSceneMode::Single));
    auto* view = GameObject::Find("Canvas/View");
    ASSERT_NE(view, nullptr);
    auto* image = view->GetComponent<Image>();
    EXPECT_EQ(image->type, Image::Type::Filled);
    EXPECT_EQ(image->fillMethod, Image::FillMethod::Radial360);
    // The colour string ends with its alpha: 0x40 is 64 of 255, about 0.25.
    EXPECT_FLOAT_EQ(image->color.a, 0x40 / 255.0f);
    auto* scroll = view->GetComponent<ScrollRect>();
    EXPECT_EQ(scroll->content.get(), GameObject::Find("Canvas/View/Content")->GetComponent<RectTransform>());
    auto* field = GameObject::Find("Canvas/View/Content/Name")->GetComponent<InputField>();
    ASSERT_TRUE(field->textComponent);
    EXPECT_EQ(field->textComponent->fontSize, 18);
    // The label has no text in the data; it shows what the field holds.
    EXPECT_EQ(field->textComponent->text(), "Ann");

    int clicks = 0;
    GameObject::Find("Canvas/View/Content/Ok")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    InputQueue& queue = world.Service<InputState>().queue;
    queue.Click({640, 360});       // the button, centred on the screen
    // The view reaches from y 260 to 460, so this click lies right on the mask's lower edge, which
    // still counts as inside.
    queue.Click({640, 260}, 0, 2);  // the input field, 100 pixels below it
    // Queued after the click because typing goes to the focused field. "Ann" fills three of the
    // five places, so only "ab" is taken.
    queue.Type("abcdef", 4);
    for (int i = 0; i < 6; ++i) world.Step(0.02f);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "Annab");  // the character limit
    EXPECT_EQ(field->textComponent->text(), "Annab");
    // Outside the mask (the view is 200 high) the field cannot be hit.
    queue.Click({640, 100});
    // The click at y 100 meets no widget, and that alone takes the focus from the field.
    for (int i = 0; i < 2; ++i) world.Step(0.02f);
    EXPECT_FALSE(field->isFocused());

    // Components are dumped in the order of the data, which makes the scroll rect number 3, and
    // its reference is written as a path again.
    nlohmann::json dumped = SceneBuilder::DumpObject(*view);
    EXPECT_EQ(dumped["components"][0]["type"], "RectTransform");
    EXPECT_EQ(dumped["components"][3]["fields"]["content"], "Canvas/View/Content");
}

// A template of rect objects copies as rect objects, anchors and all, and fills
// the canvas rect it is placed under.
TEST(CanvasSceneData, AnInstantiatedRectTemplateKeepsItsRectTransforms) {
    World world;
    GameObject* tmpl = SceneBuilder::BuildTemplate(world, nlohmann::json::parse(R"({"template": {
      "name": "Panel",
      "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}],
      "children": [{"name": "Corner", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [1, 1], "sizeDelta": [-10, -20]}}]}]}})"),
                                                   "panel.template.json");
    // A plain rect of 400 x 200 is enough as a parent; no screen or canvas component takes part in
    // the layout.
    GameObject* canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<RectTransform>()->SetSizeDelta({400, 200});
    GameObject* copy = world.Instantiate(tmpl, canvas->transform());
    // The cast fails if the copy was given a plain transform, and the anchors would then be lost.
    auto* rect = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(copy->GetComponents<RectTransform>().size(), 1u) << "the copy's one transform";
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    EXPECT_FLOAT_EQ(rect->rect().width, 400);
    auto* corner = dynamic_cast<RectTransform*>(copy->transform()->Find("Corner"));
    ASSERT_NE(corner, nullptr);
    // The copied child must hang on the copied panel, not on the template's.
    EXPECT_EQ(corner->parent(), rect);
    // The anchors span half the parent, and the size delta is added to that: 400 * 0.5 - 10 = 190
    // and 200 * 0.5 - 20 = 80.
    EXPECT_FLOAT_EQ(corner->rect().width, 190);
    EXPECT_FLOAT_EQ(corner->rect().height, 80);
    // Placed in the parent's rect (centred on the origin): the upper right quarter, less the size delta.
    EXPECT_FLOAT_EQ(corner->WorldRect().x, 5);
    // The quarter runs from y 0 to 100; the 20 taken off are split between both ends, which leaves
    // 10 to 90.
    EXPECT_FLOAT_EQ(corner->WorldRect().y, 10);
}

}  // namespace
}  // namespace korv::engine
