#include "presentation/effects/EffectsTypes.h"

#include "hud/HUDTextColorTemplate.h"
#include "presentation/effects/DamageTextSpawner.h"
#include "presentation/effects/DestroyOnFinish.h"
#include "presentation/effects/Effect.h"
#include "presentation/effects/EffectsManager.h"
#include "presentation/effects/FloatingText.h"

void RegisterEffectsTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    Effect::RegisterType();
    EffectsManager::RegisterType();
    DestroyOnFinish::RegisterType();
    DamageTextSpawner::RegisterType();
    FloatingText::RegisterType();
    HUDTextColorTemplate::RegisterType();
}
