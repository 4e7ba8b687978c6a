/*
 * Writes one sprite name to each assigned sprite in the list, on top of what the base button
 * registers; empty references are skipped and the name is taken as given.
 */
#include "legacy/lobby/UpgradeButtonUI.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldWidgets.h"

namespace engine = korv::engine;

void UpgradeButtonUI::RegisterType() {
    engine::ComponentTypes::Register<UpgradeButtonUI>("OldToolkit.UpgradeButtonUI")
        .Base<GameButtonUI>()
        .Field("sprites", &UpgradeButtonUI::sprites);
}

void UpgradeButtonUI::SetImage(const std::string& imageName) {
    for (const auto& sprite : sprites)
        if (sprite) sprite->spriteName = imageName;
}
