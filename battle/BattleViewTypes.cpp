/*
 * Calls the static RegisterType of the battle scene's view classes one after another, then five
 * functions that register whole groups: effects, audio, unit animation, camera and weapons. One
 * function does all the work behind one flag, so its callers need not agree on who calls first. A
 * class added to the list needs its header included here as well, because the call needs the
 * complete class.
 */
#include "battle/BattleViewTypes.h"

#include "battle/GameLogic.h"
#include "battle/input/InputManager.h"
#include "battle/logic/QuickTimeEventManager.h"
#include "battle/logic/UIQuickTimeEvent.h"
#include "battle/scene/AIHasteManager.h"
#include "battle/scene/ActivateGameObjects.h"
#include "battle/scene/GameSpeed.h"
#include "battle/scene/LaserGate.h"
#include "battle/scene/ScriptedQuestObjects.h"
#include "battle/scene/SimpleQuestObjects.h"
#include "battle/scene/SpawnObjectManager.h"
#include "battle/scene/Spawner.h"
#include "battle/scene/UnitsManager.h"
#include "battle/units/Cell.h"
#include "battle/units/CellGenerator.h"
#include "battle/units/CellMap.h"
#include "battle/units/Health.h"
#include "battle/units/MaterialManager.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitAccessories.h"
#include "battle/units/UnitColliders.h"
#include "battle/units/UnitHUD.h"
#include "battle/units/UnitParams.h"
#include "battle/units/UnitSounds.h"
#include "presentation/animation/UnitAnimationTypes.h"
#include "presentation/audio/AudioTypes.h"
#include "presentation/camera/CameraTypes.h"
#include "presentation/effects/EffectsTypes.h"
#include "battle/weapons/WeaponTypes.h"

void RegisterBattleViewTypes() {
    static bool done = false;
    if (done) return;
    // The flag is set before the first registration, so a call that comes back in from one of the
    // functions below returns at once instead of registering twice. It also means that after a
    // registration throws, a later call does not try again. The flag has no lock, so the first
    // calls must not come from two threads at the same time.
    done = true;
    korv::client::GameLogic::RegisterType();
    QuestObjects::QuestObject::RegisterType();
    Cell::RegisterType();
    CellMap::RegisterType();
    CellGenerator::RegisterType();
    MaterialManager::RegisterType();
    Unit::RegisterType();
    Health::RegisterType();
    UnitHUD::RegisterType();
    UnitAccessories::RegisterType();
    UnitColliders::RegisterType();
    UnitSounds::RegisterType();
    UnitParams::RegisterType();
    SpawnObjectManager::RegisterType();
    UnitsManager::RegisterType();
    GameSpeed::RegisterType();
    AIHasteManager::RegisterType();
    QuickTimeEventManager::RegisterType();
    UIQuickTimeEvent::RegisterType();
    InputManager::RegisterType();
    Spawner::RegisterType();
    PlayerSpawner::RegisterType();
    QuestObjects::ActivateGameObject::RegisterType();
    QuestObjects::TriggerZone::RegisterType();
    DisableGameObject::RegisterType();
    QuestObjects::Visual::ActivateGameObjects::RegisterType();
    QuestObjects::Visual::SkipAnimation::RegisterType();
    QuestObjects::Visual::ActivateScripts::RegisterType();
    QuestObjects::Visual::ActivateBossTheme::RegisterType();
    QuestObjects::Visual::ChangeAmbientTheme::RegisterType();
    QuestObjects::Visual::ChangeMecanimProperty::RegisterType();
    QuestObjects::Visual::fcLaserGateActivator::RegisterType();
    QuestObjects::Visual::LavaQuestObject::RegisterType();
    QuestObjects::Visual::PlayCameraTrack::RegisterType();
    PyramidObeliskQuestObject::RegisterType();
    fxGateController::RegisterType();
    RegisterEffectsTypes();
    RegisterAudioTypes();
    RegisterUnitAnimationTypes();
    RegisterCameraTypes();
    RegisterWeaponTypes();
}
