// The class-id registry: the protocol's fixed table of class names and ids, and
// the classes bound to them. Every sendable class binds itself once, in
// RegisterSendableClasses(), which runs before the first use of the registry;
// afterwards the registry is only read (tests rebind ids with BindClassForTests).

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "data/serialization/Serializer.h"

namespace KorvaneServer::Utils {
using korv::ClassInfo;

namespace {

constexpr int kClassCount = 52;

// The ids of the bound classes in an open-addressed table of their infos'
// addresses, filled again from the map after each binding: a writer's look-up
// of an object's class id is a hash and a probe or two.
class IdsByClass {
public:
    void Fill(const std::unordered_map<const ClassInfo*, int>& ids) {
        slots_.fill({});
        for (const auto& [type, id] : ids) {
            size_t at = SlotOf(type);
            while (slots_[at].type) at = (at + 1) % kSlots;
            slots_[at] = {type, id};
        }
    }
    int Find(const ClassInfo* type) const {
        for (size_t at = SlotOf(type);; at = (at + 1) % kSlots) {
            if (slots_[at].type == type) return slots_[at].id;
            if (!slots_[at].type) return -1;
        }
    }

private:
    // More slots than ids, so that a probe always meets an empty one.
    static constexpr size_t kSlots = 256;
    static_assert(kSlots > 2 * kClassCount);
    static size_t SlotOf(const ClassInfo* type) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(type) >> 3) * 0x9E3779B97F4A7C15ull >> 56);
    }
    struct Slot {
        const ClassInfo* type = nullptr;
        int id = 0;
    };
    std::array<Slot, kSlots> slots_{};
};

struct Registry {
    std::array<const ClassInfo*, kClassCount + 1> byId{};  // index 0 unused
    // Order is never observed: only looked up.
    std::unordered_map<const ClassInfo*, int> ids;
    IdsByClass idsByClass;  // the same as ids
};

Registry& State() {
    static Registry registry;
    return registry;
}

std::once_flag g_built;
// Set once the registration has run: later look-ups pass the once-flag by.
std::atomic<Registry*> g_ready{nullptr};
// True on the thread that runs RegisterSendableClasses(), whose RegisterClass()
// calls must not wait for the registration they are part of.
thread_local bool t_building = false;

Registry& Built() {
    if (Registry* ready = g_ready.load(std::memory_order_acquire)) [[likely]]
        return *ready;
    if (!t_building) {
        std::call_once(g_built, [] {
            t_building = true;
            try {
                RegisterSendableClasses();
            } catch (...) {
                t_building = false;
                throw;
            }
            t_building = false;
            g_ready.store(&State(), std::memory_order_release);
        });
    }
    return State();
}

void CheckId(int id) {
    if (id < 1 || id > kClassCount)
        throw korv::ArgumentOutOfRangeException("Serializer: class id " + std::to_string(id) + " is outside 1.." +
                                                std::to_string(kClassCount));
}

const ClassInfo* Bind(Registry& r, int id, const ClassInfo* type) {
    const ClassInfo* previous = r.byId[id];
    if (previous) {
        auto it = r.ids.find(previous);
        if (it != r.ids.end() && it->second == id) r.ids.erase(it);
    }
    r.byId[id] = type;
    if (type) r.ids[type] = id;
    r.idsByClass.Fill(r.ids);
    return previous;
}

}  // namespace

const std::vector<std::string>& Serializer::FixedClassNames() {
    static const std::vector<std::string> names = {
        // 1-30: card actions
        "AddActionPointsAction", "AddDefenceIfMoreLessParamAction", "AddHealthForEffortAction", "ChanceDamageAction",
        "ChangeRageAction", "DamageAction", "DecreaseDefenceReceiveHealthAction", "DefenceAction",
        "DestroyEquipmentAction", "DrawCardsAction", "DropCardsFromHand", "EffortAction", "EffortForDefenceAction",
        "HealAction", "KillUnitsOfTypeAction", "ModifyParamAction", "NoneAction", "RewardAction", "SpawnUnitAction",
        "StatusAction", "AddHealthForDamageAction", "DealDamageIfCardsNotUsedAction", "DamageForEffortAction",
        "DealPercentDamageIfCardsNotUsedAction", "ClearNegativeStatusChanceAction", "UseCardAction",
        "SelectiveDamageAction", "UseTriggerCardAction", "StatusesImmuneAction", "ClearStatusByTypeAction",
        // 31-52: server events
        "CardsDroppedEvent", "CardUsedEvent", "GameEndedEvent", "GameReadyEvent", "KillUnitsEvent",
        "MessageFromServerEvent", "MissionCompletedEvent", "OverwatchUsedEvent", "MeleeOverwatchUsedEvent",
        "PlayerReservedQteTimeEvent", "RemoveStatusEvent", "SpawnedUnitEvent", "SpawnEvent", "TurnTimeEndedEvent",
        "UnitChangedDirectionEvent", "UnitDiedEvent", "UnitPassedTurnEvent", "UnitTurnEvent", "AchievementEvent",
        "UnitsTurnQueueInitializationEvent", "AbstractEvent", "AbstractGameEvent"};
    return names;
}

int Serializer::FixedClassId(const std::string& className) {
    const auto& names = FixedClassNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == className) return static_cast<int>(i) + 1;
    return -1;
}

void Serializer::RegisterClass(const ClassInfo& type) {
    int id = FixedClassId(type.name);
    if (id < 0)
        throw korv::ArgumentException("Serializer: class " + type.fullName + " has no id in the class table");
    Registry& r = Built();
    const ClassInfo* bound = r.byId[id];
    if (bound == &type) return;
    if (bound)
        throw korv::InvalidOperationException("Serializer: class id " + std::to_string(id) + " is already bound to " +
                                              bound->fullName + ", cannot bind " + type.fullName);
    Bind(r, id, &type);
}

const ClassInfo* Serializer::BindClassForTests(int id, const ClassInfo* type) {
    CheckId(id);
    return Bind(Built(), id, type);
}

namespace {
[[noreturn, gnu::noinline, gnu::cold]] void FailUnknownId(int id) {
    throw korv::KeyNotFoundException("Serializer: no class is registered for class id " + std::to_string(id));
}
}  // namespace

const ClassInfo& Serializer::GetClassTypeById(int id) {
    const Registry& r = Built();
    if (id < 1 || id > kClassCount || !r.byId[id]) [[unlikely]]
        FailUnknownId(id);
    return *r.byId[id];
}

int Serializer::GetClassId(const ClassInfo& type) {
    return Built().idsByClass.Find(&type);
}

}  // namespace KorvaneServer::Utils
