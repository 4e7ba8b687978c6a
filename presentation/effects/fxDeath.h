#pragma once
// A unit's death effect, played in place: each Play restarts the effect and
// its dynamic parts; switched off, the parts go off with it.

#include <vector>

#include "presentation/effects/fxBaseAnimation.h"

class fxDeath : public fxBaseAnimation {
public:
    static constexpr const char* TYPE_NAME = "fxDeath";

    korv::engine::Ref<korv::engine::GameObject> DinamicFxPart;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> DinamicParts;

    static void RegisterType();

    void Play() override;
    void Hide() override;

    void Start() override;
    void OnDisable() override;

private:
    void SetPartsActive(bool active);
};
