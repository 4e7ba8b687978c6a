#pragma once
// A card action's few ints (its parameter set, a target's working copy): up to
// three, as the card tables hold them, kept in place; a longer set on the heap.
// A card use makes such sets for every action and target.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace KorvaneServer::Actions {

class ActionInts {
public:
    ActionInts() = default;
    explicit ActionInts(std::span<const int32_t> values) { assign(values); }

    void assign(std::span<const int32_t> values) {
        _size = values.size();
        if (_size <= IN_PLACE) {
            _heap.clear();
            // Set by hand: a copy of a size known only here would call out to copy a few bytes.
            static_assert(IN_PLACE == 3, "one case for each size kept in place");
            switch (_size) {
                case 3: _inPlace[2] = values[2]; [[fallthrough]];
                case 2: _inPlace[1] = values[1]; [[fallthrough]];
                case 1: _inPlace[0] = values[0]; [[fallthrough]];
                default: break;
            }
        } else {
            _heap.assign(values.begin(), values.end());
        }
    }
    void clear() {
        _size = 0;
        _heap.clear();
    }
    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    int32_t* data() { return _size > IN_PLACE ? _heap.data() : _inPlace.data(); }
    const int32_t* data() const { return _size > IN_PLACE ? _heap.data() : _inPlace.data(); }
    int32_t& operator[](size_t k) { return data()[k]; }
    const int32_t& operator[](size_t k) const { return data()[k]; }
    const int32_t* begin() const { return data(); }
    const int32_t* end() const { return data() + _size; }

private:
    static constexpr size_t IN_PLACE = 3;
    std::array<int32_t, IN_PLACE> _inPlace{};
    std::vector<int32_t> _heap;
    size_t _size = 0;
};

}  // namespace KorvaneServer::Actions
