#include "rules/board/CellPath.h"

namespace KorvaneServer::PathFind {

CellPath::CellPath(CellData* lastStep, Ptr previousSteps, int32_t totalCost)
    : _lastStep(lastStep), _previousSteps(std::move(previousSteps)), _totalCost(totalCost) {
    CountTurns();
}

void CellPath::Setup(CellData* lastStep, Ptr previousSteps, int32_t totalCost) {
    _lastStep = lastStep;
    _previousSteps = std::move(previousSteps);
    _totalCost = totalCost;
    CountTurns();
}

// The same float sum as walking the whole path from its start: the steps
// before add in the same order, this step last.
void CellPath::CountTurns() {
    _turnsCount = _previousSteps ? _previousSteps->_turnsCount : 0.0f;
    const CellPath* twoBack = _previousSteps ? _previousSteps->_previousSteps.get() : nullptr;
    if (twoBack && _lastStep->i != twoBack->_lastStep->i && _lastStep->j != twoBack->_lastStep->j)
        _turnsCount += 0.01f;
}

CellPath::Ptr CellPath::AddStep(const Ptr& path, CellData* step, int32_t stepCost) {
    return std::make_shared<const CellPath>(step, path, path->_totalCost + stepCost);
}

bool CellPath::Contains(const CellData* n) const {
    for (const CellPath* p = this; p; p = p->_previousSteps.get())
        if (p->_lastStep == n) return true;
    return false;
}

std::vector<CellPath::CellData*> CellPath::Cells() const {
    size_t count = 0;
    for (const CellPath* p = this; p; p = p->_previousSteps.get()) ++count;
    std::vector<CellData*> cells(count);
    for (const CellPath* p = this; p; p = p->_previousSteps.get()) cells[--count] = p->_lastStep;
    return cells;
}

}  // namespace KorvaneServer::PathFind
