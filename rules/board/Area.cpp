/*
 * Works out which positions a shape covers around a start cell. The round and square shapes
 * compute them from their ranges on demand, while the others write them into a list in Build,
 * which Init calls. Stepping with GetNextCell needs PrepareForIterate first and keeps its place in
 * the object; ForEachPosition needs neither. Membership test, both walks and PlaceInListing must
 * agree on positions and order, so change them together. Nothing here checks that a position lies
 * on the board.
 */
#include "rules/board/Area.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/Log.h"

namespace KorvaneServer::Areas {

namespace {

using Direction = UnitDirection;

std::pair<int32_t, int32_t> Forward(Direction d) {
    switch (d) {
        case Direction::Up: return {0, 1};
        case Direction::Down: return {0, -1};
        case Direction::Right: return {1, 0};
        case Direction::Left: return {-1, 0};
    }
    return {0, 0};
}

// One step along the side axis: i for Up and Down, j for Right and Left.
std::pair<int32_t, int32_t> Side(Direction d) {
    // Opposite directions share one axis, so parallel lines are listed by growing coordinate
    // whichever way they face.
    return d == Direction::Up || d == Direction::Down ? std::pair{1, 0} : std::pair{0, 1};
}

}  // namespace

// The fields are set before Build, which reads them. With additional set, the line shapes append
// to the cells they already hold.
void Area::Init(int32_t i, int32_t j, Direction direction, int32_t minRange, int32_t maxRange, bool additional) {
    _startI = i;
    _startJ = j;
    _direction = direction;
    _minRange = minRange;
    _maxRange = maxRange;
    Build(additional);
}

// Returning false ends the caller's loop as if the shape were used up.
bool Area::NotPrepared(const char* shape, int32_t& i, int32_t& j) const {
    Log::Error(std::string(shape) + ": Call GetNextCell without prepare.");
    i = j = -1;
    return false;
}

// ---- round ----

bool AreaRound::IsInside(int32_t i, int32_t j) const {
    // Distance is counted in steps along both axes, which makes a diamond: with ranges 2 to 3,
    // offset (1, 1) is inside and (1, 0) is not. The 64-bit sums cannot overflow.
    const int64_t d = std::abs(static_cast<int64_t>(i) - _startI) + std::abs(static_cast<int64_t>(j) - _startJ);
    return _minRange <= d && d <= _maxRange;
}

void AreaRound::PrepareForIterate() {
    _preparedForIterate = true;
    _iterateJ = _startJ + _maxRange;
    _iterateI = _startI - (_maxRange - std::abs(_iterateJ - _startJ));
}

// Row by row from the top, each from left to right: every position of a row is
// within maxRange, so only the ring's hole (distance below minRange) is left
// out, stepped over at once.
bool AreaRound::GetNextCell(int32_t& i, int32_t& j) {
    if (!CheckPrepared("AreaRound", i, j)) return false;
    while (_iterateJ >= _startJ - _maxRange) {
        const int32_t rowDistance = std::abs(_iterateJ - _startJ);
        const int32_t width = _maxRange - rowDistance;
        // With ranges 2 to 3, the middle row has hole 2: offsets -3 and -2 are given, then -1
        // jumps to 2. Two rows away the hole is 0 and nothing is skipped.
        const int64_t hole = static_cast<int64_t>(_minRange) - rowDistance;  // |i - startI| below it is inside
        const int64_t offset = static_cast<int64_t>(_iterateI) - _startI;
        bool rowLeft = true;
        if (offset > -hole && offset < hole) {
            const int64_t pastHole = static_cast<int64_t>(_startI) + hole;
            // Happens when minRange exceeds maxRange: the hole swallows the row, and so the whole
            // area is empty.
            if (pastHole > static_cast<int64_t>(_startI) + width) rowLeft = false;
            else _iterateI = static_cast<int32_t>(pastHole);
        }
        if (rowLeft && _iterateI <= _startI + width) {
            i = _iterateI++;
            j = _iterateJ;
            return true;
        }
        --_iterateJ;
        _iterateI = _startI - (_maxRange - std::abs(_iterateJ - _startJ));
    }
    return false;
}

// Same order and same hole rule as GetNextCell, but with local counters, so a running iteration is
// not disturbed.
void AreaRound::ForEachPosition(const Visit& visit) const {
    for (int32_t j = _startJ + _maxRange; j >= _startJ - _maxRange; --j) {
        const int32_t rowDistance = std::abs(j - _startJ);
        const int32_t width = _maxRange - rowDistance;
        const int64_t hole = static_cast<int64_t>(_minRange) - rowDistance;
        for (int32_t i = _startI - width; i <= _startI + width; ++i) {
            const int64_t offset = static_cast<int64_t>(i) - _startI;
            if (offset > -hole && offset < hole) {
                const int64_t pastHole = static_cast<int64_t>(_startI) + hole;
                if (pastHole > static_cast<int64_t>(_startI) + width) break;
                i = static_cast<int32_t>(pastHole);
            }
            visit(i, j);
        }
    }
}

std::optional<Area::Place> AreaRound::PlaceInListing(int32_t i, int32_t j) const {
    if (!IsInside(i, j)) return std::nullopt;
    // The negated j puts higher rows first: (3, 7) gives {-7, 3}, ahead of {-6, 3} for (3, 6).
    return Place{-static_cast<int64_t>(j), i};  // rows from the top, each from the left
}

// ---- square ----

bool AreaSquare::IsInside(int32_t i, int32_t j) const {
    // The start cell is never part of the square, and minRange is not read: maxRange 1 gives the
    // eight neighbours.
    if (i == _startI && j == _startJ) return false;
    return std::abs(static_cast<int64_t>(i) - _startI) <= _maxRange &&
           std::abs(static_cast<int64_t>(j) - _startJ) <= _maxRange;
}

void AreaSquare::PrepareForIterate() {
    _preparedForIterate = true;
    _iterateJ = _startJ - _maxRange;
    _iterateI = _startI - _maxRange;
}

bool AreaSquare::GetNextCell(int32_t& i, int32_t& j) {
    if (!CheckPrepared("AreaSquare", i, j)) return false;
    while (_iterateJ <= _startJ + _maxRange) {
        while (_iterateI <= _startI + _maxRange) {
            // Advanced before the start cell is tested, so skipping that cell cannot loop forever.
            const int32_t candidate = _iterateI++;
            if (candidate == _startI && _iterateJ == _startJ) continue;
            i = candidate;
            j = _iterateJ;
            return true;
        }
        ++_iterateJ;
        _iterateI = _startI - _maxRange;
    }
    return false;
}

void AreaSquare::ForEachPosition(const Visit& visit) const {
    for (int32_t j = _startJ - _maxRange; j <= _startJ + _maxRange; ++j)
        for (int32_t i = _startI - _maxRange; i <= _startI + _maxRange; ++i)
            if (i != _startI || j != _startJ) visit(i, j);
}

std::optional<Area::Place> AreaSquare::PlaceInListing(int32_t i, int32_t j) const {
    if (!IsInside(i, j)) return std::nullopt;
    return Place{j, i};  // rows from the bottom, each from the left
}

// ---- shapes held as lists ----

bool AreaWithCells::IsInside(int32_t i, int32_t j) const {
    return std::find(_cells.begin(), _cells.end(), std::pair{i, j}) != _cells.end();
}

void AreaWithCells::PrepareForIterate() {
    _preparedForIterate = true;
    _iterator = 0;
}

bool AreaWithCells::GetNextCell(int32_t& i, int32_t& j) {
    if (!CheckPrepared(_shape, i, j)) return false;
    if (_iterator >= _cells.size()) return false;
    i = _cells[_iterator].first;
    j = _cells[_iterator].second;
    ++_iterator;
    return true;
}

void AreaWithCells::ForEachPosition(const Visit& visit) const {
    for (const auto& [i, j] : _cells) visit(i, j);
}

std::optional<Area::Place> AreaWithCells::PlaceInListing(int32_t i, int32_t j) const {
    const auto at = std::find(_cells.begin(), _cells.end(), std::pair{i, j});
    if (at == _cells.end()) return std::nullopt;
    // The index in the list is the order; for a position listed twice, the first entry counts.
    return Place{at - _cells.begin(), 0};
}

// Both ends are included, and from above to adds nothing. Up from (4, 4) with 1 to 3 adds (4, 5),
// (4, 6) and (4, 7).
void AreaWithCells::AppendRay(int32_t i, int32_t j, Direction direction, int32_t from, int32_t to) {
    const auto [di, dj] = Forward(direction);
    for (int32_t r = from; r <= to; ++r) _cells.emplace_back(i + di * r, j + dj * r);
}

// Ignores the flag and starts afresh. Diagonal arms move r on both axes, so r = 2 reaches offset
// (2, 2).
void AreaStar::Build(bool) {
    _cells.clear();
    const int32_t oi = _startI;
    const int32_t oj = _startJ;
    for (int32_t r = GetMinRange(); r <= _maxRange; ++r) {
        _cells.emplace_back(oi - r, oj);
        _cells.emplace_back(oi + r, oj);
        _cells.emplace_back(oi, oj + r);
        _cells.emplace_back(oi, oj - r);
        _cells.emplace_back(oi - r, oj - r);
        _cells.emplace_back(oi + r, oj - r);
        _cells.emplace_back(oi - r, oj + r);
        _cells.emplace_back(oi + r, oj + r);
    }
}

void AreaLine::Build(bool additional) {
    if (!additional) _cells.clear();
    AppendRay(_startI, _startJ, _direction, GetMinRange(), _maxRange);
}

void AreaRangedLine::Build(bool additional) {
    const int32_t lines = GetLinesCount();
    const auto [si, sj] = Side(_direction);
    const int32_t originI = _startI;
    const int32_t originJ = _startJ;
    // AreaLine::Build starts from the start fields, so they are moved from line to line and put
    // back at the end. Facing Up from i = 5 with 3 lines, the lines start at i = 4, 5 and 6; an
    // even count has one more on the lower side.
    _startI -= si * (lines / 2);
    _startJ -= sj * (lines / 2);
    if (!additional) _cells.clear();
    for (int32_t k = 0; k < lines; ++k) {
        // Set before the line is built, since AreaSector::GetMinRange depends on it.
        _linesIterator = k;
        AreaLine::Build(true);
        _startI += si;
        _startJ += sj;
    }
    _startI = originI;
    _startJ = originJ;
}

int32_t AreaSector::GetLinesCount() const {
    const int32_t step = GetStep();
    if (step < 1) return _maxRange;
    // Divided as doubles so that a partial step still counts: maxRange 5 with step 2 gives 2 * 3 -
    // 1 = 5 lines, where integer division would give 3.
    return 2 * static_cast<int32_t>(std::ceil(static_cast<double>(_maxRange) / step)) - 1;
}

int32_t AreaSector::GetMinRange() const {
    const int32_t offset = _linesIterator - GetLinesCount() / 2;
    // Lines start farther out the farther they lie from the middle: 5 lines with step 2 start at
    // 5, 3, 1, 3, 5, unless the minimum range raises that.
    return std::max(std::abs(offset) * GetStep() + 1, MinRangeAtLeastOne());
}

void AreaRangedPlus::Build(bool additional) {
    if (!additional) _cells.clear();
    const int32_t lines = GetLinesCount();
    // The facing direction is not used. The list was cleared once above, so the four arms add up.
    for (Direction d : {Direction::Up, Direction::Down, Direction::Right, Direction::Left}) {
        const auto [si, sj] = Side(d);
        for (int32_t k = 0; k < lines; ++k) {
            _linesIterator = k;
            const int32_t offset = k - lines / 2;
            AppendRay(_startI + si * offset, _startJ + sj * offset, d, GetMinRange(), _maxRange);
        }
    }
}

}  // namespace KorvaneServer::Areas
