// The older toolkit's floating-text list (texts stay, then rise and fade, and
// leave) and the follower that keeps a list over a point of the world.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/oldui/OldFloatingTexts.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/render/Camera.h"

namespace korv::engine {
namespace old_floating_texts_test {

TEST(UIFloatingTexts, ATextStaysThenRisesAndFadesAndLeaves) {
    World world;
    auto* list = world.CreateGameObject("Texts")->AddComponent<UIFloatingTexts>();
    list->riseDistance = 40;
    list->fadeDuration = 0.5f;
    list->lineSpacing = 20;
    // Stay and fade run one after the other, so this text lives 0.5 + 0.5 = 1 second from here.
    // The times below count from this call.
    list->Add("& 12", Color(1, 0, 0, 1), 0.5f);
    ASSERT_EQ(list->Texts().size(), 1u);
    // This pointer is good only while the text lives. After the step to 1.05 s the test reads
    // through Texts() instead.
    const UILabel* first = list->Texts()[0];
    EXPECT_EQ(first->text, "& 12");
    EXPECT_EQ(first->color, Color(1, 0, 0, 1));
    EXPECT_EQ(first->transform()->parent(), list->transform());
    world.Step(0.25f);
    EXPECT_EQ(first->transform()->localPosition(), Vector3(0, 0, 0)) << "still staying";
    EXPECT_FLOAT_EQ(first->alpha, 1);
    // The push of one lineSpacing happens inside Add itself, with no step between.
    list->Add("* 5", Color::white(), 0.5f);
    EXPECT_EQ(first->transform()->localPosition(), Vector3(0, 20, 0)) << "the newer text pushes it up";
    world.Step(0.5f);  // 0.75 s: a half of its fade
    // 0.25 s into a fade of 0.5 s gives half of riseDistance, 40 * 0.5 = 20, on top of the 20 from
    // the push.
    EXPECT_FLOAT_EQ(first->transform()->localPosition().y, 20 + 20);
    EXPECT_FLOAT_EQ(first->alpha, 0.5f);
    // The second text was added at 0.25 s, so it is now 0.8 s old and still fading.
    world.Step(0.3f);  // 1.05 s: faded
    ASSERT_EQ(list->Texts().size(), 1u);
    EXPECT_EQ(list->Texts()[0]->text, "* 5");
    world.Step(0.5f);
    EXPECT_TRUE(list->Texts().empty());
    world.Step(0.01f);
    EXPECT_EQ(list->transform()->childCount(), 0) << "faded texts leave the list's object";
}

TEST(UITargetFollower, KeepsItsObjectOverTheTargetsScreenPointAndHidesBehindTheCamera) {
    World world;
    GameObject* eye = world.CreateGameObject("Main Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<Camera>();
    eye->transform()->SetPosition({0, 5, -10});
    GameObject* anchor = world.CreateGameObject("Anchor");
    anchor->transform()->SetPosition({1, 2.5f, 1});
    GameObject* listObject = world.CreateGameObject("Texts");
    auto* follower = listObject->AddComponent<UITargetFollower>();
    auto* list = listObject->AddComponent<UIFloatingTexts>();
    // A stay of 1 second outlasts both short steps, so a hidden text below cannot be one that has
    // run out.
    list->Add("x", Color::white(), 1);
    follower->target = anchor->transform();
    world.Step(0.02f);
    const Vector3 screen = camera->WorldToScreenPoint({1, 2.5f, 1});
    // The depth that WorldToScreenPoint returns is dropped, and z is set to 0.
    EXPECT_EQ(listObject->transform()->position(), Vector3(screen.x, screen.y, 0));
    EXPECT_TRUE(list->Texts()[0]->gameObject()->activeSelf());
    anchor->transform()->SetPosition({1, 2.5f, -20});  // behind the camera
    world.Step(0.02f);
    // It is the text's own object that is switched off, so activeSelf is read there and not on the
    // list's object.
    EXPECT_FALSE(list->Texts()[0]->gameObject()->activeSelf());
}

}  // namespace old_floating_texts_test
}  // namespace korv::engine
