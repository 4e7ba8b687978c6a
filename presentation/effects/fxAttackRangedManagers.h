#pragma once
// The ranged-attack managers on the art's test models: their clips call
// SwitchFX with the clip's name to restart the matching effect and play the
// model's clip; setCameraActive is called by the same clips and does nothing.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

class fxManagerControlAttackRanged : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxManagerControlAttackRanged";
    static constexpr const char* GUN_CLIP = "Quellshade_AttackGun";

    korv::engine::Ref<korv::engine::GameObject> fxRange;
    // Carries the clip player.
    korv::engine::Ref<korv::engine::GameObject> VexiteModel;

    static void RegisterType();

    void SwitchFX(const std::string& s);
    void setCameraActive(const std::string& s) { (void)s; }
};

class fxRangedManager : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "fxRangedManager";

    korv::engine::Ref<korv::engine::GameObject> fxRanged1;
    korv::engine::Ref<korv::engine::GameObject> fxRanged2;
    korv::engine::Ref<korv::engine::GameObject> fxRanged3;
    // Carries the clip player.
    korv::engine::Ref<korv::engine::GameObject> VexiteModel;

    static void RegisterType();

    void SwitchFX(const std::string& s);
    void setCameraActive(const std::string& s) { (void)s; }
};
