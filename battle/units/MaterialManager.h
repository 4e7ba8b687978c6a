#pragma once
// The catalogue of highlight materials: one per cell highlight and the two of
// the selection ring under units. Placed in a level scene and found on first
// use; it then leaves its parent and survives scene changes. Without a grid
// material it uses a copy of the resource "cell_grid_def". The arrow
// materials are its own copies, so that changing them changes no other user.

#include <memory>
#include <vector>

#include "battle/units/Cell.h"
#include "engine/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "shell/SceneSingleton.h"

class MaterialManager : public SceneSingleton<MaterialManager> {
public:
    using MaterialRef = korv::engine::Ref<korv::engine::Material>;

    static constexpr const char* SINGLETON_NAME = "MaterialManager";
    static constexpr const char* DEFAULT_GRID_MATERIAL = "cell_grid_def";

    korv::engine::Ref<korv::engine::Texture2D> cardEmptyTexture;
    MaterialRef cellMoveNormal;
    MaterialRef cellMoveSelected;
    MaterialRef cellMoveEnd;
    MaterialRef cellTargetNormal;
    MaterialRef cellTargetSelected;
    MaterialRef cellTargetSelectedFriend;
    MaterialRef cellTargetRange;
    MaterialRef cellTargetRadius;
    MaterialRef cellTargetRadiusFriend;
    MaterialRef cellArrowUp;
    MaterialRef cellArrowUpSelected;
    MaterialRef cellArrowRight;
    MaterialRef cellArrowRightSelected;
    MaterialRef cellArrowDown;
    MaterialRef cellArrowDownSelected;
    MaterialRef cellArrowLeft;
    MaterialRef cellArrowLeftSelected;
    MaterialRef cellExtendedRange;
    MaterialRef highlightAlly;
    MaterialRef highlightEnemy;
    MaterialRef cellGrid;

    static void RegisterType();

    // The material of a cell highlight; none for a value outside 0..18 or an unset field.
    korv::engine::Material* CellMaterial(Cell::Materials matId) const;

    // Copies the arrow materials.
    void Awake() override;

protected:
    // Leaves the parent, survives scene loads, takes the default grid material when none is set.
    void OnSingletonInit() override;

private:
    korv::engine::Material* Keep(const korv::engine::Material& original);

    std::vector<std::unique_ptr<korv::engine::Material>> _copies;
};
