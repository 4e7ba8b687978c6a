/*
 * Maps cell highlights to materials and holds private copies of those that must not be shared.
 * Awake replaces the arrow materials with copies, and OnSingletonInit fills in a missing grid
 * material; they touch different fields, so neither depends on the other having run. Both store
 * their copies through Keep, and CellMaterial then hands out plain pointers that the caller does
 * not own.
 */
#include "battle/units/MaterialManager.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/AssetFields.h"

using korv::engine::Material;

// A new highlight needs a value in Cell::Materials, a field listed here and a case in
// CellMaterial.
void MaterialManager::RegisterType() {
    korv::engine::ComponentTypes::Register<MaterialManager>(SINGLETON_NAME)
        .Field("cardEmptyTexture", &MaterialManager::cardEmptyTexture)
        .Field("cellMoveNormal", &MaterialManager::cellMoveNormal)
        .Field("cellMoveSelected", &MaterialManager::cellMoveSelected)
        .Field("cellMoveEnd", &MaterialManager::cellMoveEnd)
        .Field("cellTargetNormal", &MaterialManager::cellTargetNormal)
        .Field("cellTargetSelected", &MaterialManager::cellTargetSelected)
        .Field("cellTargetSelectedFriend", &MaterialManager::cellTargetSelectedFriend)
        .Field("cellTargetRange", &MaterialManager::cellTargetRange)
        .Field("cellTargetRadius", &MaterialManager::cellTargetRadius)
        .Field("cellTargetRadiusFriend", &MaterialManager::cellTargetRadiusFriend)
        .Field("cellArrowUp", &MaterialManager::cellArrowUp)
        .Field("cellArrowUpSelected", &MaterialManager::cellArrowUpSelected)
        .Field("cellArrowRight", &MaterialManager::cellArrowRight)
        .Field("cellArrowRightSelected", &MaterialManager::cellArrowRightSelected)
        .Field("cellArrowDown", &MaterialManager::cellArrowDown)
        .Field("cellArrowDownSelected", &MaterialManager::cellArrowDownSelected)
        .Field("cellArrowLeft", &MaterialManager::cellArrowLeft)
        .Field("cellArrowLeftSelected", &MaterialManager::cellArrowLeftSelected)
        .Field("cellExtendedRange", &MaterialManager::cellExtendedRange)
        .Field("highlightAlly", &MaterialManager::highlightAlly)
        .Field("highlightEnemy", &MaterialManager::highlightEnemy)
        .Field("cellGrid", &MaterialManager::cellGrid);
}

Material* MaterialManager::CellMaterial(Cell::Materials matId) const {
    switch (matId) {
        // None still has a material, the grid tile, which a cell without a highlight shows while
        // the grid is visible.
        case Cell::Materials::None: return cellGrid.get();
        case Cell::Materials::MoveNormal: return cellMoveNormal.get();
        case Cell::Materials::MoveSelected: return cellMoveSelected.get();
        case Cell::Materials::MoveEnd: return cellMoveEnd.get();
        case Cell::Materials::TargetNormal: return cellTargetNormal.get();
        case Cell::Materials::TargetSelected: return cellTargetSelected.get();
        case Cell::Materials::TargetSelectedFriend: return cellTargetSelectedFriend.get();
        case Cell::Materials::TargetRadius: return cellTargetRadius.get();
        case Cell::Materials::TargetRadiusFriend: return cellTargetRadiusFriend.get();
        case Cell::Materials::TargetRange: return cellTargetRange.get();
        case Cell::Materials::ArrowUp: return cellArrowUp.get();
        case Cell::Materials::ArrowUpSelected: return cellArrowUpSelected.get();
        case Cell::Materials::ArrowRight: return cellArrowRight.get();
        case Cell::Materials::ArrowRightSelected: return cellArrowRightSelected.get();
        case Cell::Materials::ArrowDown: return cellArrowDown.get();
        case Cell::Materials::ArrowDownSelected: return cellArrowDownSelected.get();
        case Cell::Materials::ArrowLeft: return cellArrowLeft.get();
        case Cell::Materials::ArrowLeftSelected: return cellArrowLeftSelected.get();
        case Cell::Materials::ExtendedRange: return cellExtendedRange.get();
    }
    // Reached by a number cast to the enum that matches no case. Leaving out a default lets
    // compilers warn when a new value has no case.
    return nullptr;
}

// Stores a copy that lives as long as this manager and returns a pointer to it. Each copy has its
// own allocation, so the pointers handed out earlier stay valid when the vector grows.
Material* MaterialManager::Keep(const Material& original) {
    _copies.push_back(std::make_unique<Material>(original));
    return _copies.back().get();
}

void MaterialManager::Awake() {
    // Goes through pointers to the fields so that each one can be replaced in place. Two arrows
    // set to the same material end up with separate copies, and an unset arrow stays unset. The
    // other highlights keep pointing at the shared materials, so a change to one of those reaches
    // its other users.
    for (MaterialRef* arrow : {&cellArrowUp, &cellArrowUpSelected, &cellArrowRight, &cellArrowRightSelected,
                               &cellArrowDown, &cellArrowDownSelected, &cellArrowLeft, &cellArrowLeftSelected})
        if (*arrow) *arrow = Keep(**arrow);
}

void MaterialManager::OnSingletonInit() {
    // Leaves the parent first, so that the object is a root of its own when it is marked to
    // survive and does not go away with a parent from the level.
    transform()->SetParent(nullptr);
    korv::engine::World& world = gameObject()->world();
    world.DontDestroyOnLoad(gameObject());
    // A grid material set in the scene is used as it is, without a copy; just the loaded default
    // is copied. If the resource cannot be loaded, the field stays unset and CellMaterial returns
    // none for None.
    if (!cellGrid)
        if (Material* grid = korv::engine::Resources::Load<Material>(DEFAULT_GRID_MATERIAL)) cellGrid = Keep(*grid);
}
