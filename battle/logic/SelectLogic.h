#pragma once
// Choosing where an action goes on the board: a cell, a unit, or the facing a
// unit takes after a move. A selection marks the cells in reach with cell
// highlights, takes taps from the touch input, marks the tapped choice and is
// confirmed by a second tap on the same choice. It holds no rules state: it
// reads the scene's board, the level and the card.
//
// Calling order: create, Init, PrepareCellMaterials, PrepareShowRange (not
// for the facing), the step once a frame until it answers false, then
// GetTarget and GetTargets, and Clear when done (also on cancel).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/units/Cell.h"
#include "data/tables/CardData.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "rules/board/Area.h"

class CellMap;
class Unit;

namespace KorvaneServer::GameData {
class LevelData;
}

class SelectLogic {
public:
    using CardData = KorvaneServer::GameData::CardData;
    using CellData = KorvaneServer::GameData::CellData;
    using LevelData = KorvaneServer::GameData::LevelData;
    using Area = KorvaneServer::Areas::Area;

    virtual ~SelectLogic() = default;

    void Init(Unit* unit);
    void PrepareCellMaterials(Cell::Materials normal, Cell::Materials selected, Cell::Materials range, Cell::Materials radius);
    void PrepareShowRange(const CardData* card, int32_t minRange, int32_t maxRange, bool showSelected, bool unobstructed,
                          bool isAttack, bool checkJump);
    void SetShowExtendedRange(bool show) { _showExtendedRange = show; }

    virtual void OnInit() {}
    virtual void OnPrepaired() {}
    virtual void Clear() = 0;
    // The frame's step: true while the selection is open, false once confirmed.
    virtual bool Update() = 0;
    virtual void SetTargetCell(Cell* cell) { (void)cell; }
    virtual Cell* GetTarget() = 0;
    virtual std::vector<Unit*> GetTargets() { return {}; }

    // Draws (or clears) the range, the extended range first.
    void ShowRange(bool show);
    void ShowExtendedRange(bool show);
    void ShowSelected(Cell* cell, bool selected);
    int32_t GetCardAffectRadius() const;
    bool CanShootTarget(const Cell* cell) const;
    // The middle one of the area's cells in the unit's facing, at distances below the larger of the
    // card's maximum range and the move points of card and unit; none without unit, area, card, board or level.
    Cell* MiddleAreaCell() const;
    // The camera rig glides to MiddleAreaCell; nothing without a rig. No selection calls it.
    void FocusCameraOnMiddleAreaCell();

    const std::vector<korv::engine::Ref<Cell>>& validCells() const { return _validCells; }
    const Area* area() const { return _area.get(); }

protected:
    // The board, level and unit's cell, when all are there (else null).
    CellMap* Board() const;
    LevelData* Level() const;
    Unit* GetUnit() const { return _unit.get(); }
    Cell* UnitCell() const;
    bool IsValidCell(const Cell* cell) const;
    // Hides the range and draws it again with the material in place of the range material.
    void SetRangeMaterial(Cell::Materials material);

    korv::engine::Ref<Unit> _unit;
    const CardData* _card = nullptr;
    bool _showRange = false;
    bool _showExtendedRange = false;
    bool _showSelected = false;
    bool _isAttack = false;
    int32_t _range = 0;
    std::unique_ptr<Area> _area;
    std::vector<korv::engine::Ref<Cell>> _validCells;
    bool _unobstructed = false;
    bool _checkJump = false;
    Cell::Materials _noneMaterial = Cell::Materials::None;
    Cell::Materials _normalMaterial = Cell::Materials::None;
    Cell::Materials _selectedMaterial = Cell::Materials::None;
    Cell::Materials _rangeMaterial = Cell::Materials::None;
    Cell::Materials _radiusMaterial = Cell::Materials::None;
    bool _isShowRange = false;
    bool _isShowExtendedRange = false;

private:
    void SetUnobstructedMaterial(Cell::Materials material, CellMap& map, LevelData& level);
    void SetWalkMaterial(Cell::Materials material, CellMap& map, Cell& start);
    void Mark(Cell& cell, Cell::Materials material, bool alwaysShowBusy);
};

class CellSelectLogic : public SelectLogic {
public:
    void OnPrepaired() override;
    void Clear() override;
    bool Update() override;
    Cell* GetTarget() override { return _target.get(); }

private:
    bool CanTarget(Cell& cell) const;

    korv::engine::Ref<Cell> _target;
};

class UnitSelectLogic : public SelectLogic {
public:
    // A selection that handed its targets to the HUD takes them back, so that the HUD keeps no
    // callback to a selection that is gone.
    ~UnitSelectLogic() override;
    void OnPrepaired() override;
    void Clear() override;
    bool Update() override;
    void SetTargetCell(Cell* cell) override;
    Cell* GetTarget() override;
    std::vector<Unit*> GetTargets() override;
    // A tap on a target's portrait.
    void UnitSelected(int32_t targetIndex);

    const std::vector<korv::engine::Ref<Unit>>& targets() const { return _targets; }
    const std::vector<korv::engine::Ref<Unit>>& allTargets() const { return _allTargets; }
    Unit* target() const { return _target.get(); }
    bool canSelectAnyCell() const { return _canSelectAnyCell; }

private:
    void ShowTargets(bool show);
    void SetTarget(Unit* unit);
    void SelectUnit(Unit* unit, bool selected);
    void UpdateAllTargets(Unit* chosen);
    bool IsOffered(const Unit* unit) const;

    korv::engine::Ref<Unit> _target;
    std::vector<korv::engine::Ref<Unit>> _targets;
    std::vector<korv::engine::Ref<Unit>> _allTargets;
    bool _targetSelected = false;
    bool _showTargets = false;
    CellMap* _map = nullptr;
    bool _canSelectAnyCell = false;
    bool _targetsHanded = false;
};

class DirectionSelectLogic : public SelectLogic {
public:
    // The render and pick layer of the arrows.
    static constexpr int32_t DIRECTION_LAYER = 16;
    static constexpr float FADE_TIME = 0.2f;

    ~DirectionSelectLogic() override;
    void OnInit() override;
    void Clear() override;
    bool Update() override;
    Cell* GetTarget() override { return _target.get(); }
    const std::array<korv::engine::Ref<Cell>, 4>& GetDirections() const { return _directions; }
    // The arrow the unit faces now becomes the choice, when none was made.
    void EmergencyStop();

private:
    Cell::Materials ArrowMaterial(const Cell& arrow, bool selected) const;
    void ShowDirections(bool show);
    void SetTarget(Cell* arrow);
    korv::engine::Routine FadeIn();
    void DestroyArrows();

    korv::engine::Ref<Cell> _target;
    bool _showDirections = false;
    std::array<korv::engine::Ref<Cell>, 4> _directions;
    std::array<std::unique_ptr<CellData>, 4> _directionData;
};

class SelfSelectLogic : public SelectLogic {
public:
    void Clear() override {}
    bool Update() override { return false; }
    Cell* GetTarget() override;
};

struct SelectLogicFactory {
    static std::unique_ptr<SelectLogic> Create(KorvaneServer::GameData::CardData::SelectionType type);
    static std::unique_ptr<DirectionSelectLogic> CreateDirectionSelectLogic();
};
