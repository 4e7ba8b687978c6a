#pragma once
// The battle scene's floor blood: a hit drops a splatter (a projector looking
// down) onto the cell under the unit, the splatters are capped and thinned
// where they crowd, and they are kept in the preference "blood" so that a
// resumed battle shows the same stains. Blood is made only in the level
// "fall_of_morvash"; saving and loading work in any level.
//
// The stored value: the level's scene name, then for every splatter, oldest
// first, '=' and its cell's name, '*', its local position, '*', its local
// Euler angles, each as "(x, y, z)" with two decimals; then a final '='.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/weapons/PrefabLink.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/animation/UnitAnimation.h"
#include "shell/SceneSingleton.h"

class UnitsBloodManager : public SceneSingleton<UnitsBloodManager> {
public:
    using GameObject = korv::engine::GameObject;
    using Transform = korv::engine::Transform;
    using Vector3 = korv::engine::Vector3;

    static constexpr const char* SINGLETON_NAME = "UnitsBloodManager";
    static constexpr const char* BLOOD_LEVEL_NAME = "fall_of_morvash";
    static constexpr const char* PREFERENCE_KEY = "blood";
    static constexpr char _dataSeparatorChar = '=';
    static constexpr char _keysSeparatorChar = '*';

    // ---- set on the scene object ----
    // Soft cap: the oldest goes once the list holds more than this.
    int32_t maxFloorBloodSplattersCount = 100;
    // Each carries a projector; may carry a position tween and a DestroyOnFinish for its removal.
    std::vector<PrefabLink<GameObject>> bloodSplatterPrefabs;
    float minOrthoSize = 0.85f;
    float maxOrthoSize = 1.8f;
    // Half-width of the random scatter of the ray's origin on each axis.
    float accuracyRadius = 2;
    float densityRadius = 1.5f;
    int32_t densityMaxCount = 5;
    std::vector<UnitAnimation::UnitType> unitsNoBlood;

    static void RegisterType();

    // The loaded level is the one that shows blood.
    static bool CanWork();
    // The whole reaction to one hit: body blood of the struck side and a floor splatter.
    void GenerateBloodSplatters(GameObject* receiver, Vector3 attackerPosition, int32_t damageSide);
    void GenerateFloorBloodSplatter(GameObject* unit, Vector3 attackerPosition);
    // Restores the stored splatters of this level (neither capped nor thinned).
    void LoadBloodSplatters();
    // Stores the splatters under "blood" and flushes the preferences.
    void SaveBloodSplatters();

    // At quit, while the battle was entered from the lobby, the splatters are saved.
    void OnApplicationQuit() override;

    // The live splatters, oldest first.
    const std::vector<korv::engine::Ref<Transform>>& bloodSplatters() const { return _bloodSplatters; }
    std::string FloorSplattersToString() const;

private:
    void KillBloodSplatter(size_t index);
    void RandomizeProjectorSize(GameObject* splatter) const;
    void OnNewBloodSplatter();
    // A template chosen at random; none without templates.
    const GameObject* RandomPrefab() const;

    std::vector<korv::engine::Ref<Transform>> _bloodSplatters;
};
