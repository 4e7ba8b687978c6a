/*
 * Picks one operation for a unit by walking a tree of nodes, each reporting success or failure as
 * a bool. Composite nodes use that bool to decide which child runs next, while leaves read and
 * write the context shared by the whole walk. Leaves that read the context depend on earlier ones:
 * the attack leaf fails unless the card-gathering leaf has stored its cards, and a comparison
 * fails until both its variables are set. The chosen operation leaves through the context's
 * result, not through the bool.
 */
#include "rules/ai/BehaviourTree.h"

#include <algorithm>
#include <utility>

#include "core/Exceptions.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "data/tables/CardData.h"
#include "rules/ai/AbstractBehavior.h"
#include "rules/board/AreaFactory.h"
#include "rules/board/BulletTracer.h"
#include "rules/board/LevelData.h"
#include "rules/engine/UseCardRequest.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::AI::BehaviourTrees {

using CardsByIndex = New::AbstractBehavior::CardsByIndex;
using Context = BehaviourTree::TraverseContext;

// A later result replaces the earlier one even when the error is logged. A null result set earlier
// does not trigger the log.
void Context::SetTraverseResult(std::unique_ptr<Operation> result) {
    if (_traverseResult) Log::Error("You trying set result second time!");
    _traverseResult = std::move(result);
}

// The root's bool is dropped, so a null return covers both a chosen skip and a walk where nothing
// set a result.
std::unique_ptr<BehaviourTree::Operation> BehaviourTree::Traverse(ServerUnit* unit) const {
    Context context(unit);
    _root->update(context);
    return context.TakeTraverseResult();
}

// Child order is priority: children after the first success never run. With no children it fails.
bool SelectorNode::update(Context& context) {
    for (const auto& child : _children)
        if (child->update(context)) return true;
    return false;
}

// Stops at the first failure, but what earlier children wrote to the context stays. With no
// children it succeeds.
bool SequenceNode::update(Context& context) {
    for (const auto& child : _children)
        if (!child->update(context)) return false;
    return true;
}

// Only the first child counts; further ones are not run.
bool InverterNode::update(Context& context) {
    if (_children.empty()) throw korv::IndexOutOfRangeException("Index was outside the bounds of the array.");
    return !_children[0]->update(context);
}

bool RandomSelectorNode::update(Context& context) {
    // Each child index is entered once per unit of weight: weights 3 and 1 give 0, 0, 0, 1, so
    // after the shuffle child 0 is three times as likely to come first. A weight of zero or less
    // keeps a child out entirely.
    std::vector<size_t> order;
    for (size_t i = 0; i < _propabilities.size(); ++i)
        for (int32_t n = 0; n < _propabilities[i]; ++n) order.push_back(i);
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t j = static_cast<size_t>(GameUtilsCore::Random(static_cast<int32_t>(k + 1)));
        std::swap(order[k], order[j]);
    }
    // Repeated entries only affect the order; a child that failed is not run again in this update.
    std::vector<bool> tried(_propabilities.size(), false);
    for (size_t child : order) {
        if (tried[child]) continue;
        if (child >= _children.size())
            throw korv::IndexOutOfRangeException("Index was outside the bounds of the array.");
        tried[child] = true;
        if (_children[child]->update(context)) return true;
    }
    return false;
}

// The comparison is strict, so equal values fail, and a missing variable gives the same false as a
// larger left side.
bool ComporatorNode::update(Context& context) {
    const int32_t* left = context.intVariables.Find(leftVar);
    const int32_t* right = context.intVariables.Find(rightVar);
    return left && right && *left < *right;
}

bool StoreVarialbe::update(Context& context) {
    context.intVariables.Set(varName, varValue);
    return true;
}

// A comparison must name exactly this key to read the unit's effort.
bool StoreEffortVariable::update(Context& context) {
    context.intVariables.Set("effort", context.unit->GetEffort());
    return true;
}

// Failing on an empty set lets an enclosing sequence stop before the attack.
bool GetAttackCardsNode::update(Context& context) {
    CardsByIndex cards = New::AbstractBehavior::GetCardsForImmediateAttack(context.unit);
    if (cards.empty()) return false;
    context.data.Set(ContextAccessor::AttackCards, std::any(std::move(cards)));
    return true;
}

namespace {

// The first occupant of the card's area from the unit's front cells that is an
// enemy the AI may attack, with a clear line from the unit's cell.
const ServerUnit* FindTarget(const ServerUnit& unit, const GameData::CardData& card) {
    const GameData::LevelData* level = unit.GetLevelData();
    const GameData::CellData* cell = unit.GetCell();
    if (!level || !cell) return nullptr;
    std::unique_ptr<Areas::Area> area = Areas::AreaFactory::Create(card.areaType);
    if (!area) return nullptr;
    const GameData::CellMapData& map = level->map;
    const auto shootable = [&map](int32_t i, int32_t j) { return map.IsShootable(i, j); };
    for (const GameData::CellData* front : unit.GetFrontCells(cell)) {
        if (!front) continue;
        // One area object serves all front cells, so it is set up again for each. The line of fire
        // below is still traced from the unit's own cell.
        area->Init(front->i, front->j, unit.direction, card.MinRange(), card.MaxRange(), false);
        area->PrepareForIterate();
        int32_t i = 0, j = 0;
        while (area->GetNextCell(i, j)) {
            const GameData::CellData* position = map.GetCellData(i, j);
            const ServerUnit* occupant = position ? position->occupant() : nullptr;
            if (occupant && occupant != &unit && occupant->IsTargetable() && !occupant->IsDead() &&
                occupant->CanInteractWithAI() && BulletTracer::TraceWith(cell->i, cell->j, i, j, shootable) &&
                occupant->team != unit.team)
                return occupant;
        }
    }
    return nullptr;
}

}  // namespace

bool AttackRandomUnitNode::update(Context& context) {
    const std::any* entry = context.data.Find(ContextAccessor::AttackCards);
    // The pointer form of any_cast yields null for a missing entry or another type instead of
    // throwing.
    const CardsByIndex* cards = entry ? std::any_cast<CardsByIndex>(entry) : nullptr;
    if (!cards) return false;
    // The first card with a target wins; later cards are not compared with it.
    for (const auto& [index, card] : *cards) {
        const ServerUnit* target = FindTarget(*context.unit, *card);
        if (!target) continue;
        auto request = std::make_unique<GameOperations::UseCardRequest>();
        request->action = static_cast<uint8_t>(Operations::UseCardActionCodes::ACTION_USE);
        request->cardIndex = index;
        request->cardId = card->id;
        request->targetCellI = target->GetCell()->i;
        request->targetCellJ = target->GetCell()->j;
        // The draw is scaled in steps of 25, so a 2 becomes 50; without rage no number is drawn
        // and -1 is sent.
        request->qtePercent = context.unit->CanUseRage() ? GameUtilsCore::RandomRange(1, 4) * 25 : -1;
        context.SetTraverseResult(std::move(request));
        return true;
    }
    return false;
}

// Succeeds with a null result, so an enclosing selector stops here instead of trying its later
// children.
bool SkipTurnNode::update(Context& context) {
    context.SetTraverseResult(nullptr);
    return true;
}

}  // namespace KorvaneServer::AI::BehaviourTrees
