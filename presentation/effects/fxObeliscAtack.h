#pragma once
// An obelisk that attacks whenever its object is enabled: the attack of the
// controller without its states; once it is over, every frame holds the
// resting values.

#include "presentation/effects/ObeliskAttackEffect.h"

class fxObeliscAtack : public ObeliskAttackEffect {
public:
    static constexpr const char* TYPE_NAME = "fxObeliscAtack";

    static void RegisterType();

    void OnEnable() override { BeginAttack(); }
    void Start() override { TakeStartValues(); }
    void Update() override;
};
