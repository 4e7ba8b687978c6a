#pragma once
// The shapes of card areas: given an origin, the user's facing and a minimum
// and maximum range, a shape tells whether a grid position is inside and lists
// its positions one by one (a position need not hold a cell). Call Init, then
// IsInside at will; to list, PrepareForIterate once after the last Init and
// GetNextCell until it gives false.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "rules/units/UnitDirection.h"

namespace KorvaneServer::Areas {

class Area {
public:
    using Direction = UnitDirection;

    virtual ~Area() = default;
    // The shapes that hold a list of positions add to it when additional is set.
    void Init(int32_t i, int32_t j, Direction direction, int32_t minRange, int32_t maxRange, bool additional);
    // Back to a new area's listing state (Init keeps it): GetNextCell refuses until PrepareForIterate.
    void ResetListing() { _preparedForIterate = false; }
    virtual bool IsInside(int32_t i, int32_t j) const = 0;
    virtual void PrepareForIterate() = 0;
    // False after the last position, and (with an error logged, i = j = -1) before PrepareForIterate.
    virtual bool GetNextCell(int32_t& i, int32_t& j) = 0;
    // The positions PrepareForIterate and GetNextCell list, in the same order, in
    // one pass that leaves their iteration as it was.
    using Visit = std::function<void(int32_t i, int32_t j)>;
    virtual void ForEachPosition(const Visit& visit) const = 0;
    // Where the listing puts a position: keys order positions as the listing
    // does (a position listed twice by its first place); none for a position the
    // shape does not hold.
    using Place = std::pair<int64_t, int64_t>;
    virtual std::optional<Place> PlaceInListing(int32_t i, int32_t j) const = 0;

protected:
    virtual void Build(bool additional) = 0;
    // Logs "<shape>: Call GetNextCell without prepare." and gives false when not prepared.
    bool CheckPrepared(const char* shape, int32_t& i, int32_t& j) const {
        return _preparedForIterate || NotPrepared(shape, i, j);
    }

    int32_t _startI = 0;
    int32_t _startJ = 0;
    Direction _direction = Direction::Up;
    int32_t _minRange = 0;
    int32_t _maxRange = 0;
    bool _preparedForIterate = false;

private:
    bool NotPrepared(const char* shape, int32_t& i, int32_t& j) const;
};

// A diamond ring: minRange <= distance <= maxRange; with minimum 0 the origin is inside.
class AreaRound final : public Area {
public:
    bool IsInside(int32_t i, int32_t j) const override;
    void PrepareForIterate() override;
    bool GetNextCell(int32_t& i, int32_t& j) override;
    void ForEachPosition(const Visit& visit) const override;
    std::optional<Place> PlaceInListing(int32_t i, int32_t j) const override;

protected:
    void Build(bool) override {}

private:
    int32_t _iterateI = 0;
    int32_t _iterateJ = 0;
};

// A square of half-side maxRange without its centre.
class AreaSquare final : public Area {
public:
    bool IsInside(int32_t i, int32_t j) const override;
    void PrepareForIterate() override;
    bool GetNextCell(int32_t& i, int32_t& j) override;
    void ForEachPosition(const Visit& visit) const override;
    std::optional<Place> PlaceInListing(int32_t i, int32_t j) const override;

protected:
    void Build(bool) override {}

private:
    int32_t _iterateI = 0;
    int32_t _iterateJ = 0;
};

// A shape that holds its positions as a list, listed in order.
class AreaWithCells : public Area {
public:
    bool IsInside(int32_t i, int32_t j) const override;
    void PrepareForIterate() override;
    bool GetNextCell(int32_t& i, int32_t& j) override;
    void ForEachPosition(const Visit& visit) const override;
    std::optional<Place> PlaceInListing(int32_t i, int32_t j) const override;

protected:
    explicit AreaWithCells(const char* shape) : _shape(shape) {}
    // Appends the positions from distance `from` to `to` ahead of the origin (i, j) in the direction.
    void AppendRay(int32_t i, int32_t j, Direction direction, int32_t from, int32_t to);
    // max(1, minRange).
    int32_t MinRangeAtLeastOne() const { return _minRange > 1 ? _minRange : 1; }

    std::vector<std::pair<int32_t, int32_t>> _cells;
    size_t _iterator = 0;

private:
    const char* _shape;
};

// The eight compass rays from max(1, minRange) to maxRange.
class AreaStar : public AreaWithCells {
public:
    AreaStar() : AreaWithCells("AreaStar") {}
    virtual int32_t GetMinRange() const { return MinRangeAtLeastOne(); }

protected:
    void Build(bool additional) override;
};

// A straight ray ahead.
class AreaLine : public AreaWithCells {
public:
    AreaLine() : AreaWithCells("AreaLine") {}
    virtual int32_t GetMinRange() const { return MinRangeAtLeastOne(); }

protected:
    void Build(bool additional) override;
};

// Parallel rays side by side, from the most negative side offset to the most positive.
class AreaRangedLine : public AreaLine {
public:
    static constexpr int32_t AREA_WIDTH = 3;
    virtual int32_t GetLinesCount() const { return AREA_WIDTH; }
    int32_t GetCurrentLine() const { return _linesIterator; }

protected:
    void Build(bool additional) override;

    int32_t _linesIterator = 0;
};

// A widening cone: the line at side offset t starts at |t| x step + 1.
class AreaSector : public AreaRangedLine {
public:
    int32_t GetMinRange() const override;
    int32_t GetLinesCount() const override;
    virtual int32_t GetStep() const { return 1; }
};

// A narrower cone.
class AreaFlamer : public AreaSector {
public:
    int32_t GetStep() const override { return 2; }
};

// A thick plus: three rays side by side in each of the four directions.
class AreaRangedPlus : public AreaWithCells {
public:
    static constexpr int32_t AREA_WIDTH = 3;
    AreaRangedPlus() : AreaWithCells("AreaRangedPlus") {}
    virtual int32_t GetLinesCount() const { return AREA_WIDTH; }
    virtual int32_t GetMinRange() const { return MinRangeAtLeastOne(); }
    int32_t GetCurrentLine() const { return _linesIterator; }

protected:
    void Build(bool additional) override;

private:
    int32_t _linesIterator = 0;
};

}  // namespace KorvaneServer::Areas
