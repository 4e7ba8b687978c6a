#pragma once
// A small kit for writing unit AI as a behaviour tree: a tree is traversed once
// per command for one unit and yields the command to play, or none. Nothing
// builds a tree yet; the brain always uses its behaviours.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "rules/engine/AbstractGameOperation.h"

namespace KorvaneServer {
class ServerUnit;
}

namespace KorvaneServer::AI::BehaviourTrees {

// Keys of the values nodes share in a traversal.
enum class ContextAccessor : int32_t {
    AttackCards = 0,  // korv::Dictionary<int32_t, const CardData*>: card index -> card
    StackInt = 1,
};

class AbstractNode;

class BehaviourTree {
public:
    using Operation = GameOperations::AbstractGameOperation;

    // Everything of one traversal.
    class TraverseContext {
    public:
        explicit TraverseContext(ServerUnit* unit) : unit(unit) {}
        const Operation* traverseResult() const { return _traverseResult.get(); }
        // Setting a result a second time logs "You trying set result second time!" and keeps the new one.
        void SetTraverseResult(std::unique_ptr<Operation> result);
        std::unique_ptr<Operation> TakeTraverseResult() { return std::move(_traverseResult); }

        ServerUnit* unit;
        korv::Dictionary<ContextAccessor, std::any> data;
        korv::Dictionary<std::string, int32_t> intVariables;

    private:
        std::unique_ptr<Operation> _traverseResult;
    };

    explicit BehaviourTree(std::shared_ptr<AbstractNode> root) : _root(std::move(root)) {}
    // Updates the root in a fresh context and gives the command it set, if any.
    std::unique_ptr<Operation> Traverse(ServerUnit* unit) const;

private:
    std::shared_ptr<AbstractNode> _root;
};

class AbstractNode {
public:
    using Children = std::vector<std::shared_ptr<AbstractNode>>;

    AbstractNode() = default;
    explicit AbstractNode(Children children) : _children(std::move(children)) {}
    virtual ~AbstractNode() = default;
    // True for success.
    virtual bool update(BehaviourTree::TraverseContext& context) = 0;

protected:
    Children _children;
};

// Succeeds at the first child that succeeds; fails when all fail or there are none.
class SelectorNode : public AbstractNode {
public:
    explicit SelectorNode(Children children) : AbstractNode(std::move(children)) {}
    bool update(BehaviourTree::TraverseContext& context) override;
};

// Fails at the first child that fails; succeeds when all succeed or there are none.
class SequenceNode : public AbstractNode {
public:
    explicit SequenceNode(Children children) : AbstractNode(std::move(children)) {}
    bool update(BehaviourTree::TraverseContext& context) override;
};

// The opposite of its first child; without children it throws IndexOutOfRangeException.
class InverterNode : public AbstractNode {
public:
    explicit InverterNode(Children children) : AbstractNode(std::move(children)) {}
    bool update(BehaviourTree::TraverseContext& context) override;
};

// Tries its children, each at most once, in a random order weighted by one weight per child.
class RandomSelectorNode : public AbstractNode {
public:
    RandomSelectorNode(Children children, std::vector<int32_t> propabilities)
        : AbstractNode(std::move(children)), _propabilities(std::move(propabilities)) {}
    bool update(BehaviourTree::TraverseContext& context) override;

private:
    std::vector<int32_t> _propabilities;
};

// Succeeds when both variables are set and the left one is less than the right one.
class ComporatorNode : public AbstractNode {
public:
    bool update(BehaviourTree::TraverseContext& context) override;
    std::string leftVar;
    std::string rightVar;
};

// Stores varValue under varName; succeeds.
class StoreVarialbe : public AbstractNode {
public:
    bool update(BehaviourTree::TraverseContext& context) override;
    std::string varName;
    int32_t varValue = 0;
};

// Stores the unit's effort under "effort"; succeeds.
class StoreEffortVariable : public AbstractNode {
public:
    bool update(BehaviourTree::TraverseContext& context) override;
};

// Stores the unit's attack cards under AttackCards; fails when it has none.
class GetAttackCardsNode : public AbstractNode {
public:
    bool update(BehaviourTree::TraverseContext& context) override;
};

// Attacks the first enemy in the area of the first stored attack card that finds one.
// The command leaves unitId at -1 and cardsInHand empty.
class AttackRandomUnitNode : public AbstractNode {
public:
    bool update(BehaviourTree::TraverseContext& context) override;
};

// Yields no command; succeeds.
class SkipTurnNode : public AbstractNode {
public:
    bool update(BehaviourTree::TraverseContext& context) override;
};

}  // namespace KorvaneServer::AI::BehaviourTrees
