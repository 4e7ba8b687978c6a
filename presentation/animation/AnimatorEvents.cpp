/*
 * Watches animator states and fires the configured entries as their times pass. Awake prepares
 * each entry, SetAnimator starts the runner, and Update then compares every entry with the current
 * and next state of its layer, passing due ones to Fire, which hands them to Spawn or Call. Both
 * move the entry's fire time on before doing their work, and that moved time is the only record
 * that an entry has fired; Reset puts it back. ForceEventsUpdate drives the same path from a given
 * time and state hash, without asking the animator. PlayerEventsHandler is separate and only
 * forwards one message to the battle.
 */
#include "presentation/animation/AnimatorEvents.h"

#include <cmath>

#include "battle/GameLogic.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/maths/Random.h"
#include "engine/physics/Physics.h"

using korv::engine::Quaternion;
using korv::engine::Vector3;

namespace korv::engine {
template <>
struct FieldCodec<AnimEvent> : RecordCodec<AnimEvent> {
    // The kept fire time and the state hash are not listed, since Init() derives them from the
    // listed members.
    static const RecordMembers<AnimEvent>& Members() {
        static const RecordMembers<AnimEvent> members = {
            Member("stateName", &AnimEvent::stateName),         Member("layer", &AnimEvent::layer),
            Member("fireTime", &AnimEvent::fireTime),           Member("eventType", &AnimEvent::eventType),
            Member("effect", &AnimEvent::effect),               Member("MethodCall", &AnimEvent::MethodCall),
            Member("target", &AnimEvent::target),               Member("castToSurface", &AnimEvent::castToSurface),
            Member("rotation", &AnimEvent::rotation),           Member("paramType", &AnimEvent::paramType),
            Member("functionParam", &AnimEvent::functionParam)};
        return members;
    }
};
}  // namespace korv::engine

// ---- AnimEvent ----

void AnimEvent::Init() {
    // Must run before the entry first fires: after that fireTime has moved on, and Reset() would
    // restore the moved value.
    defaultFireTime = fireTime;
    _animationStateHash = korv::engine::Animator::StringToHash(stateName);
}

// fireTime is copied as it stands, so a clone of an entry that has fired carries the moved time.
AnimEvent AnimEvent::Clone() const {
    AnimEvent copy;
    copy.stateName = stateName;
    copy.layer = layer;
    copy.fireTime = fireTime;
    copy.eventType = eventType;
    copy.effect = effect;
    copy.MethodCall = MethodCall;
    copy.target = target;
    copy.castToSurface = castToSurface;
    copy.rotation = rotation;
    copy.paramType = paramType;
    copy.functionParam = functionParam;
    return copy;
}

void AnimEvent::SetFunctionParam(float value) {
    // Thousandths are kept and the rest is cut off: 1.2345 is stored as 1234 and read back as
    // 1.234. Converting an out-of-range double to an int is undefined, so large values are
    // clamped: 3000000 would need 3000000000 and becomes INT32_MAX. NaN also ends as INT32_MAX,
    // because it fails both the finite test and the comparison with 0.
    const double scaled = std::trunc(static_cast<double>(value) * 1000.0);
    functionParam = std::isfinite(scaled) && std::fabs(scaled) < 2147483647.0 ? static_cast<int32_t>(scaled)
                    : scaled < 0                                              ? INT32_MIN
                                                                              : INT32_MAX;
}

// ---- AnimatorEvents ----

void AnimatorEvents::RegisterType() {
    korv::engine::ComponentTypes::Register<AnimatorEvents>(TYPE_NAME)
        .Field("Events", &AnimatorEvents::Events)
        .Field("animator", &AnimatorEvents::animator);
}

void AnimatorEvents::Awake() {
    for (AnimEvent& entry : Events) entry.Init();
    // Replaces whatever the field held. Even when an animator is found here, the runner stays off
    // until SetAnimator is called.
    animator = gameObject()->GetComponent<korv::engine::Animator>();
    SetEnabled(false);
}

// Null switches the runner off. Entries keep their moved fire times across a change of animator;
// ResetEvents() re-arms them.
void AnimatorEvents::SetAnimator(korv::engine::Animator* value) {
    animator = value;
    SetEnabled(value != nullptr);
}

void AnimatorEvents::SetTarget(korv::engine::Transform* target) {
    for (AnimEvent& entry : Events) entry.target = target;
}

void AnimatorEvents::ResetEvents() {
    for (AnimEvent& entry : Events) entry.Reset();
}

// stateName is a state hash here, not a text, and an entry's layer is not considered. With loop
// passed as false, a method entry at 0.4 moves to 10.4, while an effect entry moves to 1.4.
void AnimatorEvents::ForceEventsUpdate(float normalizedTime, int32_t stateName) {
    for (AnimEvent& entry : Events) {
        if (entry.animationStateHash() != stateName) {
            entry.Reset();
            continue;
        }
        if (entry.fireTime <= normalizedTime) Fire(entry, false);
    }
}

void AnimatorEvents::Update() {
    if (!animator) {
        SetEnabled(false);
        return;
    }
    // Matches no ordinary layer, so the first entry triggers a look-up. Neighbouring entries on
    // one layer share the result: layers 0, 0, 1, 0 cost three look-ups.
    int32_t layer = -1;
    // Walks by index because a handler may change the list, which would invalidate an iterator.
    for (size_t i = 0; i < Events.size(); ++i) {
        AnimEvent& entry = Events[i];
        if (entry.layer != layer) {
            // Looked up again: a handler called by an earlier entry may have destroyed it.
            korv::engine::Animator* watched = animator.get();
            if (!watched) return;
            _stateInfo = watched->GetCurrentAnimatorStateInfo(entry.layer);
            _nextStateInfo = watched->GetNextAnimatorStateInfo(entry.layer);
            layer = entry.layer;
        }
        const bool inCurrent = _stateInfo.nameHash == entry.animationStateHash();
        const bool inNext = _nextStateInfo.nameHash == entry.animationStateHash();
        // Leaving the state is what re-arms an entry, so the next visit fires it from its
        // configured time again.
        if (!inCurrent && !inNext) {
            entry.Reset();
            continue;
        }
        // The current state is tried first, then the one being blended in; both can match when a
        // state transitions to itself. An entry fires at most once per Update, so after a long
        // frame a looping entry that is several passes behind catches up one pass per frame.
        if (inCurrent && _stateInfo.normalizedTime >= entry.fireTime)
            Fire(entry, _stateInfo.loop);
        else if (inNext && _nextStateInfo.normalizedTime >= entry.fireTime)
            Fire(entry, inCurrent ? _stateInfo.loop : _nextStateInfo.loop);
        // A handler may have destroyed the runner or changed its list.
        if (!IsAlive() || i >= Events.size()) return;
    }
}

bool AnimatorEvents::CanFire(const AnimEvent& entry) const {
    // The target is tested first, so an entry lacking both is reported for its target. An effect
    // is demanded only from entries that spawn one.
    const char* missing = !entry.target ? "target"
                          : entry.eventType == AnimEventType::Instantiate && !entry.effect ? "effect"
                                                                                            : nullptr;
    if (!missing) return true;
    Log::Error("AnimatorEvents of '" + gameObject()->Path() + "': the entry of state '" + entry.stateName +
                     "' has no " + missing + "; skipped");
    return false;
}

void AnimatorEvents::Fire(AnimEvent& entry, bool loop) {
    if (entry.eventType == AnimEventType::Instantiate)
        Spawn(entry);
    else if (entry.eventType == AnimEventType::FireMethod)
        Call(entry, loop);
}

namespace {

float RandomAngle() { return korv::engine::Random::Range(0.0f, 361.0f); }

Quaternion SpawnRotation(Rotation rotation, const korv::engine::Transform& target) {
    const bool x = rotation == Rotation::Random_X || rotation == Rotation::Random_XY ||
                   rotation == Rotation::Random_XZ || rotation == Rotation::Random_XYZ;
    const bool y = rotation == Rotation::Random_Y || rotation == Rotation::Random_XY ||
                   rotation == Rotation::Random_YZ || rotation == Rotation::Random_XYZ;
    const bool z = rotation == Rotation::Random_Z || rotation == Rotation::Random_XZ ||
                   rotation == Rotation::Random_YZ || rotation == Rotation::Random_XYZ;
    if (rotation == Rotation::MatchTarget) return target.rotation();
    // NONE ends here with the default rotation. For the random kinds, an unnamed axis stays at 0:
    // Random_XZ draws X and Z and leaves Y alone.
    if (!x && !y && !z) return Quaternion();
    const float ax = x ? RandomAngle() : 0;
    const float ay = y ? RandomAngle() : 0;
    const float az = z ? RandomAngle() : 0;
    return Quaternion::Euler(ax, ay, az);
}

}  // namespace

void AnimatorEvents::Spawn(AnimEvent& entry) {
    // Moved on before the check, so an entry that cannot fire logs once per pass instead of on
    // every frame. The step is one pass whether or not the state loops: 0.5 becomes 1.5.
    entry.fireTime += 1;
    if (!CanFire(entry)) return;
    korv::engine::Transform& target = *entry.target;
    const Quaternion rotation = SpawnRotation(entry.rotation, target);
    Vector3 position = target.position();
    if (entry.castToSurface) {
        korv::engine::RaycastHit hit;
        // When the ray meets nothing within its length, the effect stays at the target's own
        // position.
        if (korv::engine::Physics::Raycast(korv::engine::Ray(position, Vector3::down()), hit, SURFACE_RAY_LENGTH))
            position = hit.point;
    }
    korv::engine::GameObject* copy = gameObject()->world().Instantiate(entry.effect.get());
    copy->transform()->SetPosition(position);
    copy->transform()->SetRotation(rotation);
}

void AnimatorEvents::Call(AnimEvent& entry, bool loop) {
    // Done before the message goes out, because the handler may change or destroy the list that
    // holds this entry. An entry at 0.3 goes to 1.3 on a looping state and to 10.3 otherwise.
    entry.fireTime += loop ? 1.0f : 10.0f;
    if (!CanFire(entry)) return;
    korv::engine::GameObject* receiver = entry.target->gameObject();
    switch (entry.paramType) {
        case AnimEvent::ParamType::None: receiver->SendMessage(entry.MethodCall); break;
        // Numbers travel as double, which holds every int32_t exactly.
        case AnimEvent::ParamType::Int: receiver->SendMessage(entry.MethodCall, static_cast<double>(entry.functionParam)); break;
        case AnimEvent::ParamType::Float:
            receiver->SendMessage(entry.MethodCall, static_cast<double>(entry.GetFunctionParamAsFloat()));
            break;
        default: break;
    }
}

// ---- PlayerEventsHandler ----

void PlayerEventsHandler::RegisterType() {
    korv::engine::ComponentTypes::Register<PlayerEventsHandler>(TYPE_NAME).Message("SpawnBullet",
                                                                                   &PlayerEventsHandler::SpawnBullet);
}

void PlayerEventsHandler::Awake() { SetEnabled(false); }

// Nothing is sent when the running game logic is not the client's type, as the cast then gives
// null. The event carries an empty payload here, whereas UnitAnimation sends the same event with
// its unit.
void PlayerEventsHandler::SpawnBullet() {
    // Outside a battle scene the look-up logs the missing controller.
    if (auto* battle = dynamic_cast<korv::client::GameLogic*>(::GameLogic::Instance()))
        battle->SendEvent(korv::client::GameLogic::Events::HitSpawnBullet, std::any());
}
