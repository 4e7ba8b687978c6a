/*
 * Turns hits on units into blood: GenerateBloodSplatters finds the struck unit, passes the hit to
 * its body blood, then casts a ray down to a cell and hangs a random splatter prefab on it. The
 * splatters are kept in one list, oldest first, and that order carries the logic: the cap removes
 * from the front, thinning counts back from the newest. Saving writes the list as text and loading
 * appends to it, with no cap or thinning applied until the next hit. Entries are weak references,
 * so each reader tests for a splatter that is already gone.
 */
#include "presentation/effects/UnitsBloodManager.h"

#include <algorithm>
#include <charconv>

#include "battle/units/CellMap.h"
#include "battle/units/Unit.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/World.h"
#include "engine/maths/Random.h"
#include "engine/oldui/OldTweens.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Projector.h"
#include "presentation/animation/UnitMecanimAnimation.h"
#include "presentation/effects/DestroyOnFinish.h"
#include "presentation/effects/UnitBlood.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ApplicationWrapper.h"
#include "shell/UtilitesPlatform.h"

using korv::engine::CapsuleCollider;
using korv::engine::Quaternion;
using korv::engine::Ref;

void UnitsBloodManager::RegisterType() {
    korv::engine::ComponentTypes::Register<UnitsBloodManager>(SINGLETON_NAME)
        .Field("maxFloorBloodSplattersCount", &UnitsBloodManager::maxFloorBloodSplattersCount)
        .Field("bloodSplatterPrefabs", &UnitsBloodManager::bloodSplatterPrefabs)
        .Field("minOrthoSize", &UnitsBloodManager::minOrthoSize)
        .Field("maxOrthoSize", &UnitsBloodManager::maxOrthoSize)
        .Field("accuracyRadius", &UnitsBloodManager::accuracyRadius)
        .Field("densityRadius", &UnitsBloodManager::densityRadius)
        .Field("densityMaxCount", &UnitsBloodManager::densityMaxCount)
        .Field("unitsNoBlood", &UnitsBloodManager::unitsNoBlood);
}

bool UnitsBloodManager::CanWork() { return ApplicationWrapper::loadedLevelName() == BLOOD_LEVEL_NAME; }

namespace {

// The component on the object, else on its parent.
template <class T>
T* OnObjectOrParent(korv::engine::GameObject* object) {
    if (T* found = object->GetComponent<T>()) return found;
    // Looks one level up and no further; a component on a grandparent is not found.
    korv::engine::Transform* parent = object->transform()->parent();
    return parent ? parent->gameObject()->GetComponent<T>() : nullptr;
}

// Two decimals, '.' as the decimal point; a value that rounds to zero prints without a sign.
std::string TwoDecimals(float value) {
    // The longest float in this form, sign, 39 digits, point and two decimals, takes 43
    // characters, so the buffer always suffices and the result code needs no check.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text(buffer, result.ptr);
    if (text == "-0.00") text = "0.00";
    return text;
}

std::string VectorText(korv::engine::Vector3 v) {
    return "(" + TwoDecimals(v.x) + ", " + TwoDecimals(v.y) + ", " + TwoDecimals(v.z) + ")";
}

// Keeps empty parts, including the one after a trailing separator: "a=b=" gives "a", "b" and "".
// Empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        // In the last part `at` is npos, so the count is huge and substr cuts it at the end of the
        // text.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

// A receiver without a Unit on itself or its parent is logged and ignored. From there on the
// Unit's own object is used, because the receiver may be a child of it.
void UnitsBloodManager::GenerateBloodSplatters(GameObject* receiver, Vector3 attackerPosition, int32_t damageSide) {
    if (!receiver) return;
    Unit* unit = OnObjectOrParent<Unit>(receiver);
    if (!unit) {
        Log::Error("Unit not found for blood splatters. Target: " + receiver->name());
        return;
    }
    // A listed unit type ends the whole reaction, body blood included, so this test has to come
    // before OnDamage. A unit without this animation component is not filtered.
    if (UnitMecanimAnimation* animation = OnObjectOrParent<UnitMecanimAnimation>(receiver))
        if (std::find(unitsNoBlood.begin(), unitsNoBlood.end(), animation->unitType) != unitsNoBlood.end()) return;
    if (UnitBlood* blood = unit->GetComponent<UnitBlood>()) blood->OnDamage(damageSide);
    GenerateFloorBloodSplatter(unit->gameObject(), attackerPosition);
}

// Casts from the capsule's centre, pushed one unit away from the attacker and scattered, down the
// capsule's own axis. The cap is tested before the new splatter is added, so with a maximum of 100
// the list can reach 101; the next call then drops the oldest. A missing collider, cell or prefab
// ends the call without a splatter.
void UnitsBloodManager::GenerateFloorBloodSplatter(GameObject* unit, Vector3 attackerPosition) {
    // The cap comes first: it holds even when no splatter follows.
    if (static_cast<int64_t>(_bloodSplatters.size()) > maxFloorBloodSplattersCount) KillBloodSplatter(0);
    if (!unit) return;
    CapsuleCollider* collider = unit->GetComponent<CapsuleCollider>();
    if (!collider) return;
    const Vector3 centre = unit->transform()->position() + collider->center;
    Vector3 direction = centre - attackerPosition;
    // An attacker standing at the centre gives no direction to normalize; the zero vector then
    // leaves just the random scatter.
    direction = direction.magnitude() > 0.00001f ? direction.normalized() : Vector3::zero();
    const float dx = korv::engine::Random::Range(-accuracyRadius, accuracyRadius);
    const float dy = korv::engine::Random::Range(-accuracyRadius, accuracyRadius);
    const float dz = korv::engine::Random::Range(-accuracyRadius, accuracyRadius);
    const Vector3 colliderUp = collider->transform()->up();
    const korv::engine::Ray ray(centre + Vector3(dx, dy, dz) + direction, -colliderUp);
    const int cellMask = unit->world().settings().GetMask({"Cell"});
    // The ray is as long as the capsule is high, so scatter can make it miss. With a height of 2,
    // a centre 1 above the cell and a level direction, a dy of 1.5 starts the ray 2.5 above and it
    // ends 0.5 short.
    const std::vector<korv::engine::RaycastHit> hits = korv::engine::Physics::RaycastAll(ray, collider->height, cellMask);
    if (hits.empty()) return;
    const korv::engine::RaycastHit& hit = hits.front();  // nearest first
    Transform* cell = hit.transform();
    const Quaternion rotation = Quaternion::FromToRotation(Vector3::forward(), -cell->up());
    const GameObject* prefab = RandomPrefab();
    if (!prefab) return;
    GameObject* splatter = unit->world().Instantiate(prefab);
    Transform* t = splatter->transform();
    // Raised one unit off the surface along the capsule's axis, so that the projector has room to
    // shine down on the cell.
    t->SetPosition(hit.point + colliderUp);
    t->SetRotation(rotation);
    t->SetParent(cell, true);
    // The spin is applied after parenting because it replaces the local y angle, the one measured
    // in the cell's frame; x and z keep the downward tilt.
    const Vector3 euler = t->localEulerAngles();
    t->SetLocalEulerAngles(Vector3(euler.x, static_cast<float>(GameUtilsCore::Random(360)), euler.z));
    RandomizeProjectorSize(splatter);
    _bloodSplatters.emplace_back(t);
    OnNewBloodSplatter();
}

const korv::engine::GameObject* UnitsBloodManager::RandomPrefab() const {
    if (bloodSplatterPrefabs.empty()) return nullptr;
    // The index is used unchecked, so it depends on the integer Range leaving out its upper bound.
    const int index = korv::engine::Random::Range(0, static_cast<int>(bloodSplatterPrefabs.size()));
    return bloodSplatterPrefabs[static_cast<size_t>(index)].Object();
}

void UnitsBloodManager::RandomizeProjectorSize(GameObject* splatter) const {
    if (korv::engine::Projector* projector = splatter->GetComponent<korv::engine::Projector>())
        projector->orthographicSize = korv::engine::Random::Range(minOrthoSize, maxOrthoSize);
}

// Thins the crowd around the splatter just added. Neighbours are counted from the newest back, and
// the one that brings the count to densityMaxCount is removed. With 5, the fifth older neighbour
// goes and four stay beside the new one. At most one is removed per call.
void UnitsBloodManager::OnNewBloodSplatter() {
    if (_bloodSplatters.size() < 2) return;
    const Transform* newest = _bloodSplatters.back().get();
    if (!newest) return;
    const Vector3 p = newest->position();
    // Compared with squared distances, which saves the root: a radius of 1.5 becomes 2.25.
    const float limit = densityRadius * densityRadius;
    int32_t count = 0;
    // The decrement in the condition runs before the body, so the first index visited is size - 2
    // and the newest is not counted as its own neighbour.
    for (size_t i = _bloodSplatters.size() - 1; i-- > 0;) {
        const Transform* older = _bloodSplatters[i].get();
        if (!older || (older->position() - p).sqrMagnitude() >= limit) continue;
        if (++count >= densityMaxCount) {
            KillBloodSplatter(i);
            return;
        }
    }
}

// Takes the splatter off the list at once, while its object stays in the scene to play its
// removal. It therefore no longer counts for the cap, the thinning or a save.
void UnitsBloodManager::KillBloodSplatter(size_t index) {
    if (index >= _bloodSplatters.size()) return;
    // Fetched before the erase, which destroys the reference it comes from.
    Transform* t = _bloodSplatters[index].get();
    _bloodSplatters.erase(_bloodSplatters.begin() + static_cast<std::ptrdiff_t>(index));
    if (!t) return;
    if (auto* tween = t->GetComponent<korv::engine::TweenPosition>()) {
        // The tween starts at the current place and lifts the splatter 3 units along the cell's
        // local y axis.
        tween->from = t->localPosition();
        tween->to = t->localPosition() + Vector3(0, 3, 0);
        tween->SetEnabled(true);
    }
    if (auto* destroy = t->GetComponent<DestroyOnFinish>()) destroy->SetEnabled(true);
}

// Splatters already destroyed are left out. With none alive the text is the level name and '=',
// for example "fall_of_morvash=", which loads as an empty list.
std::string UnitsBloodManager::FloorSplattersToString() const {
    std::string text = ApplicationWrapper::loadedLevelName();
    for (const Ref<Transform>& ref : _bloodSplatters) {
        const Transform* t = ref.get();
        if (!t) continue;
        const Transform* cell = t->parent();
        text += _dataSeparatorChar;
        text += cell ? cell->gameObject()->name() : std::string();
        text += _keysSeparatorChar;
        text += VectorText(t->localPosition());
        text += _keysSeparatorChar;
        text += VectorText(t->localEulerAngles());
    }
    text += _dataSeparatorChar;
    return text;
}

void UnitsBloodManager::SaveBloodSplatters() {
    korv::Preferences& prefs = korv::Preferences::Current();
    prefs.SetString(PREFERENCE_KEY, FloorSplattersToString());
    prefs.Save();
}

// A battle entered any other way leaves the previously stored value untouched.
void UnitsBloodManager::OnApplicationQuit() {
    if (KorvaneServer::ServerRequest::isPlayingFromLobby) SaveBloodSplatters();
}

// Only the cell, position and angles are stored, so the prefab and the projector size are drawn
// anew for each restored splatter. Existing entries stay in the list. A value saved in another
// level is ignored.
void UnitsBloodManager::LoadBloodSplatters() {
    const std::string value = korv::Preferences::Current().GetString(PREFERENCE_KEY, "");
    if (value.empty()) return;
    const std::vector<std::string> pieces = Split(value, _dataSeparatorChar);
    if (pieces.size() < 2 || pieces.front() != ApplicationWrapper::loadedLevelName()) return;
    korv::engine::World& world = gameObject()->world();
    CellMap* map = world.FindObjectOfType<CellMap>();
    if (!map) return;
    // The last piece is the empty text after the final '=', hence the shortened bound. The first
    // is the level name, which has no '*' and so falls out at the field count.
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        const std::vector<std::string> fields = Split(pieces[i], _keysSeparatorChar);
        if (fields.size() < 3) continue;
        Transform* cell = map->transform()->Find(fields[0]);
        if (!cell) continue;
        Vector3 position, angles;
        // Both vectors are parsed before anything is instantiated, so a malformed record leaves no
        // half-placed object behind.
        try {
            position = UtilitesPlatform::Vector3FromString(fields[1]);
            angles = UtilitesPlatform::Vector3FromString(fields[2]);
        } catch (const korv::FormatException&) {
            continue;  // a malformed record is skipped; the others load
        }
        const GameObject* prefab = RandomPrefab();
        if (!prefab) return;
        GameObject* splatter = world.Instantiate(prefab);
        Transform* t = splatter->transform();
        t->SetPosition(Vector3::zero());
        t->SetRotation(Quaternion::identity());
        t->SetParent(cell, true);
        // The stored values are local to the cell, so they may be set only after the splatter has
        // its parent.
        t->SetLocalEulerAngles(angles);
        t->SetLocalPosition(position);
        RandomizeProjectorSize(splatter);
        _bloodSplatters.emplace_back(t);
    }
}
