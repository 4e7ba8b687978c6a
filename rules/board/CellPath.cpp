#include "rules/board/CellPath.h"

#include <cstddef>
#include <memory>
#include <new>

namespace KorvaneServer::PathFind {

namespace {

// The turn count of a path of the steps up to previous (none: the start alone) and then last:
// the same float sum as walking the whole path from its start, the steps before adding in the
// same order, this step last.
float TurnsAfter(const CellPath* previous, const GameData::CellData* last) {
    float turns = previous ? previous->TurnsCount() : 0.0f;
    const CellPath* twoBack = previous ? previous->Previous() : nullptr;
    if (twoBack && last->i != twoBack->LastStep()->i && last->j != twoBack->LastStep()->j) turns += 0.01f;
    return turns;
}

}  // namespace

// The steps of a path made at once: they follow the block in its own allocation, which also
// holds the one count of holders for all of them (a kept step holds the block). A step hands
// out the steps before it as a path sharing the block's count.
class CellPath::Block : public std::enable_shared_from_this<CellPath::Block> {
public:
    Block() = default;
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    ~Block() { std::destroy_n(_steps, _count); }

    // The path of steps (at least one) in a block.
    static Ptr Make(std::span<const Step> steps);
    // A block of count steps (at least one), each made blank, for the maker to set up; where they are.
    static std::shared_ptr<Block> MakeBlank(size_t count, CellPath*& steps);
    // A hold on the block (it is held: a step of it is read).
    std::shared_ptr<const Block> Holder() const { return shared_from_this(); }

private:
    // Allocates the block's control block with room for the steps after it, and tells where
    // that room is.
    template <class T>
    class RoomAllocator {
    public:
        using value_type = T;
        RoomAllocator(size_t room, void** where) : _room(room), _where(where) {}
        template <class U>
        RoomAllocator(const RoomAllocator<U>& other) : _room(other._room), _where(other._where) {}
        T* allocate(size_t n) {
            const size_t head = Head(n);
            std::byte* memory = std::allocator<std::byte>().allocate(head + _room);
            *_where = memory + head;
            return reinterpret_cast<T*>(memory);
        }
        void deallocate(T* memory, size_t n) {
            std::allocator<std::byte>().deallocate(reinterpret_cast<std::byte*>(memory), Head(n) + _room);
        }
        template <class U>
        bool operator==(const RoomAllocator<U>& other) const {
            return _room == other._room;
        }

    private:
        template <class U>
        friend class RoomAllocator;
        static size_t Head(size_t n) {
            return (sizeof(T) * n + alignof(CellPath) - 1) / alignof(CellPath) * alignof(CellPath);
        }
        size_t _room;   // bytes after the control block
        void** _where;  // where allocate tells the room's address (read once, at the making)
    };

    CellPath* _steps = nullptr;
    size_t _count = 0;
};

CellPath::Ptr CellPath::Block::Make(std::span<const Step> steps) {
    void* room = nullptr;
    std::shared_ptr<Block> block =
        std::allocate_shared<Block>(RoomAllocator<Block>(steps.size() * sizeof(CellPath), &room));
    auto* const made = static_cast<CellPath*>(room);
    const CellPath* previous = nullptr;
    for (const Step& step : steps) {
        CellPath* next = ::new (static_cast<void*>(made + block->_count)) CellPath();
        ++block->_count;
        next->_lastStep = step.cell;
        next->_previous = previous;
        next->_block = block.get();
        next->_totalCost = step.totalCost;
        next->_turnsCount = TurnsAfter(previous, step.cell);
        previous = next;
    }
    block->_steps = made;
    return Ptr(std::move(block), previous);
}

std::shared_ptr<CellPath::Block> CellPath::Block::MakeBlank(size_t count, CellPath*& steps) {
    void* room = nullptr;
    std::shared_ptr<Block> block =
        std::allocate_shared<Block>(RoomAllocator<Block>(count * sizeof(CellPath), &room));
    auto* const made = static_cast<CellPath*>(room);
    for (; block->_count < count; ++block->_count) ::new (static_cast<void*>(made + block->_count)) CellPath();
    block->_steps = made;
    steps = made;
    return block;
}

CellPath::FromLast::FromLast(size_t count) : _count(count) {
    std::shared_ptr<Block> block = Block::MakeBlank(count, _steps);
    _block = block.get();
    _holder = std::move(block);
}

CellPath::CellPath(CellData* lastStep, Ptr previousSteps, int32_t totalCost)
    : _lastStep(lastStep), _previous(previousSteps.get()), _previousSteps(std::move(previousSteps)),
      _totalCost(totalCost) {
    CountTurns();
}

void CellPath::Setup(CellData* lastStep, Ptr previousSteps, int32_t totalCost) {
    _lastStep = lastStep;
    _previous = previousSteps.get();
    _previousSteps = std::move(previousSteps);
    _block = nullptr;
    _totalCost = totalCost;
    CountTurns();
}

CellPath::Ptr CellPath::PreviousSteps() const {
    if (!_block || !_previous) return _previousSteps;
    return Ptr(_block->Holder(), _previous);
}

void CellPath::CountTurns() { _turnsCount = TurnsAfter(_previous, _lastStep); }

CellPath::Ptr CellPath::AddStep(const Ptr& path, CellData* step, int32_t stepCost) {
    return std::make_shared<const CellPath>(step, path, path->_totalCost + stepCost);
}

CellPath::Ptr CellPath::FromSteps(std::span<const Step> steps) {
    if (steps.empty()) return nullptr;
    return Block::Make(steps);
}

bool CellPath::Contains(const CellData* n) const {
    for (const CellPath* p = this; p; p = p->_previous)
        if (p->_lastStep == n) return true;
    return false;
}

std::vector<CellPath::CellData*> CellPath::Cells() const {
    size_t count = 0;
    for (const CellPath* p = this; p; p = p->_previous) ++count;
    std::vector<CellData*> cells(count);
    for (const CellPath* p = this; p; p = p->_previous) cells[--count] = p->_lastStep;
    return cells;
}

}  // namespace KorvaneServer::PathFind
