/*
 * Switches a portrait slot between its filled and empty look.
 */
#include "legacy/lobby/SelectMatePortraitUI.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"

namespace engine = korv::engine;

void SelectMatePortraitUI::RegisterType() {
    using S = SelectMatePortraitUI;
    engine::ComponentTypes::Register<S>("OldToolkit.SelectMatePortraitUI")
        .Field("levelLabel", &S::levelLabel)
        .Field("portrait", &S::portrait)
        .Field("icon", &S::icon)
        .Field("levelPanel", &S::levelPanel)
        .Field("noPortraitVisual", &S::noPortraitVisual);
}

// Both sides are set on every call, so the slot can change either way without a reset. The level
// label and panel are not touched here; unset references are skipped.
void SelectMatePortraitUI::SetNoPortrait(bool isNoPortrait) {
    if (portrait) portrait->SetActive(!isNoPortrait);
    if (icon) icon->SetActive(!isNoPortrait);
    if (noPortraitVisual) noPortraitVisual->SetActive(isNoPortrait);
}
