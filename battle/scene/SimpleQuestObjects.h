#pragma once
// The quest-object kinds that switch something at once: their own object, a
// list of objects, a list of components, an animator parameter, the boss
// theme and the ambient music; and the trigger zone, whose data the rules read
// from the level file (switching it does nothing). A restore changes nothing
// for them.

#include <string>
#include <vector>

#include "battle/scene/QuestObject.h"
#include "battle/units/Cell.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "presentation/audio/SoundManagerEnums.h"

namespace QuestObjects {

// Its own object on and off.
class ActivateGameObject : public QuestObject {
public:
    static constexpr const char* TYPE_NAME = "QuestObjects.ActivateGameObject";
    static void RegisterType();
    void ActivateQuestObject(bool activate) override;
};

// Level-editor data of a trigger zone.
class TriggerZone : public QuestObject {
public:
    static constexpr const char* TYPE_NAME = "QuestObjects.TriggerZone";
    std::vector<korv::engine::Ref<Cell>> cells;
    bool reactOnLastStep = false;
    static void RegisterType();
};

namespace Visual {

// Every listed component enabled (on) or disabled (off).
class ActivateScripts : public QuestObject {
public:
    static constexpr const char* TYPE_NAME = "QuestObjects.Visual.ActivateScripts";
    std::vector<korv::engine::Ref<korv::engine::Behaviour>> scripts;
    static void RegisterType();
    void ActivateQuestObject(bool activate) override;
};

// The boss theme on and off; the scene's audio manager plays it.
class ActivateBossTheme : public QuestObject {
public:
    static constexpr const char* TYPE_NAME = "QuestObjects.Visual.ActivateBossTheme";
    static void RegisterType();
};

// On: the level's location becomes newLocationType, and its ambient music
// plays unless a battle or boss theme does; the scene's audio manager plays it.
class ChangeAmbientTheme : public QuestObject {
public:
    static constexpr const char* TYPE_NAME = "QuestObjects.Visual.ChangeAmbientTheme";
    SoundManagerEnums::LocationType newLocationType = SoundManagerEnums::LocationType::Jungle;
    static void RegisterType();
};

// On: the animator's parameter takes the value of its type.
class ChangeMecanimProperty : public QuestObject {
public:
    static constexpr const char* TYPE_NAME = "QuestObjects.Visual.ChangeMecanimProperty";
    KORV_NESTED_ENUM(PropertyType, int32_t, Int = 0, Float = 1, Boolean = 2)

    korv::engine::Ref<korv::engine::Animator> animator;
    std::string propertyName;
    PropertyType type = PropertyType::Int;
    float floatValue = 0;
    int32_t intValue = 0;
    bool boolValue = false;

    static void RegisterType();
    void ActivateQuestObject(bool activate) override;
};

}  // namespace Visual
}  // namespace QuestObjects

// Every listed object on (on) or off (off).
class DisableGameObject : public QuestObjects::QuestObject {
public:
    static constexpr const char* TYPE_NAME = "DisableGameObject";
    std::vector<korv::engine::Ref<korv::engine::GameObject>> GameObjects;
    static void RegisterType();
    void ActivateQuestObject(bool activate) override;
};
