/*
 * A clock and the cursor curShot walk through fxList. Start and setActionFx put the cursor back to
 * 0, and Update moves it on until it reaches shotCount, after which Update does nothing.
 */
#include "presentation/effects/fxShield.h"

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/maths/Random.h"

void fxShield::RegisterType() {
    korv::engine::ComponentTypes::Register<fxShield>(TYPE_NAME)
        .Field("fxList", &fxShield::fxList)
        .Field("shotCount", &fxShield::shotCount)
        .Field("delayShot", &fxShield::delayShot)
        .Field("scaleMin", &fxShield::scaleMin)
        .Field("scaleMax", &fxShield::scaleMax)
        .Message("setActionFx", &fxShield::setActionFx);
}

void fxShield::setActionFx() {
    for (const auto& fx : fxList)
        if (fx) fx->SetActive(false);
    curShot = 0;
}

void fxShield::Update() {
    if (curShot >= shotCount) return;
    localTime += korv::engine::Time::deltaTime();
    if (localTime < delayShot) return;
    // The surplus is dropped, not carried over: with a 0.5 second delay and 0.2 second frames,
    // shots come 0.6 seconds apart.
    localTime = 0;
    if (curShot >= static_cast<int>(fxList.size())) {
        // A template with fewer objects than shots ends at its list's end.
        Log::Error("fxShield has " + std::to_string(fxList.size()) + " objects for " + std::to_string(shotCount) +
                   " shots: " + name());
        // Ends the run through the test at the top of Update, so the error is logged once per run
        // and not every frame.
        curShot = shotCount;
        return;
    }
    if (korv::engine::GameObject* fx = fxList[static_cast<size_t>(curShot)].get()) {
        const float scale = korv::engine::Random::Range(scaleMin, scaleMax);
        fx->transform()->SetLocalScale(korv::engine::Vector3(scale, scale, scale));
        fx->SetActive(true);
    }
    // An empty entry still uses up its turn and its delay.
    ++curShot;
}
