/*
 * Covers what happens to objects over their life in a world: destruction, weak handles, copying,
 * messages, lookup by name or path, and parenting. Most tests build a small tree of probes, act on
 * it and then read either the shared call log or the captured error lines. Take is called after
 * the setup, so that creation calls do not mix with the calls under test. Deferred destruction
 * needs a Step to finish, while the immediate form is checked without one.
 */
#include <gtest/gtest.h>

#include "core/Log.h"
#include "engine/Probe.h"

namespace korv::engine::test {
namespace {

// An eighth of a second is exact in binary, so summed frame times carry no rounding error.
constexpr float kDt = 0.125f;

// A fixed step of 1000 seconds is never reached in these few frames, which keeps FixedUpdate out
// of the expected logs.
ProjectSettings NoFixedSteps() {
    ProjectSettings settings;
    settings.fixedTimeStep = 1000.0f;
    return settings;
}

TEST(Destroy, SeenUntilTheFramesEndThenAbsentThroughEveryHandle) {
    World world(NoFixedSteps());
    Probe* p = AddProbe(world, "A");
    Ref<GameObject> object = p->gameObject();
    Ref<Probe> probe = p;
    Ref<Transform> transform = p->transform();
    bool seenInLateUpdate = false;
    p->onUpdate = [](Probe& self) { Destroy(self.gameObject()); };
    // Destroy in Update only marks the object: in LateUpdate of the same frame the handle still
    // holds and Find still returns it. Both end with the frame.
    p->onLateUpdate = [&](Probe&) { seenInLateUpdate = object && GameObject::Find("A") == object.get(); };
    world.Step(kDt);
    EXPECT_TRUE(seenInLateUpdate);
    EXPECT_FALSE(object);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(transform);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

// A handle to a class that is only declared here can be kept, tested and compared.
class DeclaredOnly;

TEST(Ref, TestsAndComparesWithoutTheCompleteClass) {
    Ref<DeclaredOnly> empty;
    Ref<DeclaredOnly> other = nullptr;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_TRUE(empty == other);
}

TEST(Ref, ComparesTheObjectItPointsAt) {
    World world(NoFixedSteps());
    Probe* a = AddProbe(world, "A");
    Probe* b = AddProbe(world, "B");
    Ref<Probe> first = a;
    EXPECT_TRUE(first == Ref<Probe>(a));
    EXPECT_FALSE(first == Ref<Probe>(b));
    // Only the handle may be used after this, as the raw pointer no longer names a live probe.
    world.DestroyImmediate(a->gameObject());
    // A destroyed object compares as absent.
    EXPECT_TRUE(first == Ref<Probe>());
    EXPECT_TRUE(first == nullptr);
}

TEST(Destroy, ImmediateActsAtOnceOnTheWholeTree) {
    CallLog::Take();
    World world(NoFixedSteps());
    Probe* parent = AddProbe(world, "P");
    Probe* child = AddProbe(world, "C", parent->gameObject());
    Ref<Probe> childRef = child;
    CallLog::Take();
    DestroyImmediate(parent->gameObject());
    EXPECT_FALSE(childRef);
    // Each stage runs over the whole tree, parent first, so the child hears OnDisable before the
    // parent hears OnDestroy.
    EXPECT_EQ(CallLog::Take(), "P.OnDisable C.OnDisable P.OnDestroy C.OnDestroy");
    // No step was made, so the root must already have left the scene.
    EXPECT_EQ(world.sceneManager().GetActiveScene()->rootCount(), 0);
}

TEST(Destroy, OneComponentGetsOnlyItsOwnHooks) {
    CallLog::Take();
    World world(NoFixedSteps());
    Probe* first = AddProbe(world, "A");
    // Both probes sit on one object and would log the same name; the label is logged in its place
    // to tell them apart.
    first->label = "first";
    Probe* second = first->gameObject()->AddComponent<Probe>();
    second->label = "second";
    world.Step(kDt);
    CallLog::Take();
    // Asked for between frames, the removal waits for the end of the next one, so the first probe
    // still gets its Update and LateUpdate there.
    Destroy(first);
    world.Step(kDt);
    EXPECT_EQ(CallLog::Take(), "first.Update second.Update first.LateUpdate second.LateUpdate first.OnDisable first.OnDestroy");
    // With the first probe gone, the lookup must pass on to the second and not return a dead
    // component or null.
    EXPECT_EQ(second->gameObject()->GetComponent<Probe>(), second);
    world.Step(kDt);
    EXPECT_EQ(CallLog::Take(), "second.Update second.LateUpdate");
}

TEST(Destroy, TheTransformCannotBeDestroyedAlone) {
    CapturingLogSink log;
    World world;
    GameObject* o = world.CreateGameObject("A");
    // Refused with an error, and the object lives on, since it cannot be without its transform.
    DestroyImmediate(o->transform());
    EXPECT_TRUE(o->IsAlive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Transform"));
}

TEST(Instantiate, CopiesTheTreeAndRemapsReferencesInsideIt) {
    Probe::Register();
    World world(NoFixedSteps());
    GameObject* outside = world.CreateGameObject("Outside");
    GameObject* tmpl = world.CreateTemplate("Unit");
    GameObject* hand = world.CreateTemplate("Hand");
    hand->transform()->SetParent(tmpl->transform(), false);
    hand->transform()->SetLocalPosition({1, 2, 3});
    Probe* handProbe = hand->AddComponent<Probe>();
    Probe* probe = tmpl->AddComponent<Probe>();
    probe->speed = 4.5f;
    // Target and peer point inside the template, so the copy's must point at the copied hand and
    // its probe. The hand's own target lies outside the tree and must stay as it is.
    probe->target = hand;
    probe->peer = handProbe;
    handProbe->target = outside;

    GameObject* copy = world.Instantiate(tmpl);
    EXPECT_EQ(copy->name(), "Unit(Clone)");
    Transform* copiedHand = copy->transform()->Find("Hand");
    ASSERT_NE(copiedHand, nullptr);
    EXPECT_EQ(copiedHand->localPosition(), Vector3(1, 2, 3));
    Probe* copiedProbe = copy->GetComponent<Probe>();
    EXPECT_FLOAT_EQ(copiedProbe->speed, 4.5f);
    EXPECT_EQ(copiedProbe->target.get(), copiedHand->gameObject());
    EXPECT_EQ(copiedProbe->peer.get(), copiedHand->gameObject()->GetComponent<Probe>());
    EXPECT_EQ(copiedHand->gameObject()->GetComponent<Probe>()->target.get(), outside);
    EXPECT_EQ(copy->scene(), world.sceneManager().GetActiveScene());
    // Templates are never awoken, but the copy goes into the active scene and gets its Awake
    // inside Instantiate.
    EXPECT_TRUE(copiedProbe->Awoken());
    EXPECT_FALSE(probe->Awoken());

    // The suffix is added to the source's present name, so copies of copies collect it.
    EXPECT_EQ(world.Instantiate(copy)->name(), "Unit(Clone)(Clone)");
}

TEST(Instantiate, AComponentTemplateGivesTheCopysComponent) {
    Probe::Register();
    World world(NoFixedSteps());
    GameObject* tmpl = world.CreateTemplate("Bullet");
    tmpl->AddComponent<Probe>()->label = "gone";
    tmpl->AddComponent<Probe>()->label = "first";
    Probe* second = tmpl->AddComponent<Probe>();
    second->label = "second";
    // Leaves the wanted probe third of those added but second of those alive. The copy must still
    // return the counterpart of "second", which a count that mixed the two would miss.
    DestroyImmediate(tmpl->GetComponent<Probe>());
    GameObject* parent = world.CreateGameObject("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    Probe* copy = world.Instantiate(second, parent->transform());
    EXPECT_EQ(copy->label, "second");
    EXPECT_NE(copy, second);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    // The template sits at the origin and keeps its local position under the new parent, so it
    // ends at the parent's place.
    EXPECT_EQ(copy->transform()->position(), Vector3(10, 0, 0));
}

TEST(Messages, AnObjectArgumentReachesEveryBehaviour) {
    CallLog::Take();
    World world(NoFixedSteps());
    Probe* a = AddProbe(world, "A");
    a->label = "one";
    a->gameObject()->AddComponent<Probe>()->label = "two";
    GameObject* arg = world.CreateGameObject("Arg");
    CallLog::Take();
    // The argument is wrapped as an Object handle because the receiver takes an object, not a
    // GameObject pointer.
    a->gameObject()->SendMessage("Take", Ref<Object>(arg));
    // Sent through one component, the message still reaches both probes on its object.
    a->SendMessage("Add", 3.0);
    EXPECT_EQ(CallLog::Take(), "one.Take(Arg) two.Take(Arg) one.Add(3) two.Add(3)");
}

TEST(Messages, NoReceiverLogsUnlessNoneIsRequired) {
    World world(NoFixedSteps());
    Probe* a = AddProbe(world, "A");
    {
        // Each block has its own sink, so lines from one case cannot satisfy another.
        CapturingLogSink log;
        a->gameObject()->SendMessage("Missing");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "'Missing' has no receiver on 'A'"));
    }
    {
        CapturingLogSink log;
        a->gameObject()->SendMessage("Missing", {}, SendMessageOptions::DontRequireReceiver);
        EXPECT_TRUE(log.Lines().empty());
    }
    {
        CapturingLogSink log;
        // The receiver exists but takes another kind of argument; that is logged as an error and
        // not converted.
        a->gameObject()->SendMessage("Take", std::string("text"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "takes object, not text"));
    }
}

TEST(Messages, BroadcastReachesActiveDescendants) {
    CallLog::Take();
    World world(NoFixedSteps());
    Probe* root = AddProbe(world, "Root");
    AddProbe(world, "Child", root->gameObject());
    // An inactive child is passed over. The Take below also removes the OnDisable this line logs.
    AddProbe(world, "Hidden", root->gameObject())->gameObject()->SetActive(false);
    CallLog::Take();
    root->gameObject()->BroadcastMessage("Say", std::string("hi"));
    EXPECT_EQ(CallLog::Take(), "Root.Say(hi) Child.Say(hi)");
}

TEST(Messages, InvokeAfterADelayOfScaledTime) {
    CallLog::Take();
    World world(NoFixedSteps());
    Probe* a = AddProbe(world, "A");
    // A disabled behaviour still gets its delayed calls, and with no Update of its own the log
    // holds only the Ping.
    a->SetEnabled(false);
    // After one step 0.125 seconds have passed, after two 0.25, so the call falls in the second
    // frame. It fires once and is then no longer pending.
    a->Invoke("Ping", 0.2f);
    EXPECT_TRUE(a->IsInvoking("Ping"));
    CallLog::Take();
    world.Step(kDt);
    CallLog::Add("|");
    world.Step(kDt);
    CallLog::Add("|");
    world.Step(kDt);
    EXPECT_EQ(CallLog::Take(), "| A.Ping |");
    EXPECT_FALSE(a->IsInvoking("Ping"));
}

TEST(Messages, InvokeOfAnUnregisteredNameIsAnError) {
    CapturingLogSink log;
    World world(NoFixedSteps());
    Probe* a = AddProbe(world, "A");
    // The name is checked when Invoke is called, so the error comes without any step and nothing
    // is left waiting.
    a->Invoke("Nothing", 0);
    EXPECT_FALSE(a->IsInvoking("Nothing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nothing"));
}

TEST(Find, PathsNamesAndInactiveChildren) {
    World world(NoFixedSteps());
    GameObject* a = world.CreateGameObject("A");
    GameObject* b = world.CreateGameObject("B");
    GameObject* c = world.CreateGameObject("C");
    b->transform()->SetParent(a->transform());
    c->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->Find("B/C"), c->transform());
    EXPECT_EQ(a->transform()->Find("B/X"), nullptr);
    EXPECT_EQ(a->transform()->Find("X/C"), nullptr);
    b->SetActive(false);
    // A search from a transform also goes through inactive children, while the global Find below
    // does not.
    EXPECT_EQ(a->transform()->Find("B/C"), c->transform());
    EXPECT_EQ(GameObject::Find("A/B/C"), nullptr);
    b->SetActive(true);
    EXPECT_EQ(GameObject::Find("A/B/C"), c);
    // Without a leading slash the path may begin at any object; with one it must begin at a root,
    // so "/B/C" fails because B is a child of A.
    EXPECT_EQ(GameObject::Find("B/C"), c);
    EXPECT_EQ(GameObject::Find("/B/C"), nullptr);
    EXPECT_EQ(GameObject::Find("/A/B/C"), c);
    EXPECT_EQ(GameObject::Find("C"), c);
}

TEST(Transforms, SetParentKeepsTheWorldPoseUnderAScaledTurnedParent) {
    World world;
    GameObject* parent = world.CreateGameObject("P");
    parent->transform()->SetPosition({1, 2, 3});
    parent->transform()->SetEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = world.CreateGameObject("C");
    child->transform()->SetPosition({5, 0, 0});
    child->transform()->SetEulerAngles({0, 0, 30});
    // By default the world pose is kept and the local values are worked out again. A world scale
    // of 1 under a parent scaled by 2 gives a local scale of 0.5.
    child->transform()->SetParent(parent->transform());
    EXPECT_EQ(child->transform()->position(), Vector3(5, 0, 0));
    EXPECT_TRUE(child->transform()->rotation() == Quaternion::Euler(0, 0, 30));
    EXPECT_EQ(child->transform()->lossyScale(), Vector3(1, 1, 1));
    // Local: undo the parent's move, turn and scale: (4, -2, -3) turned by -90 about Y, halved.
    EXPECT_EQ(child->transform()->localPosition(), Vector3(1.5f, -1, 2));
    EXPECT_EQ(child->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));

    // With false the local numbers stay as they are, so the old local position becomes the world
    // position once there is no parent.
    child->transform()->SetParent(nullptr, false);
    EXPECT_EQ(child->transform()->position(), Vector3(1.5f, -1, 2));
    EXPECT_EQ(parent->transform()->forward(), Vector3(1, 0, 0));
}

}  // namespace
}  // namespace korv::engine::test
