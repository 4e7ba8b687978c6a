#pragma once
// A value derived from an object's other members, built on first use. A copy
// of the object starts without it, so that a copy whose members are changed
// never reads a value derived from the original's.

#include <optional>
#include <utility>

namespace korv {

template <class T>
class CachedValue {
public:
    CachedValue() = default;
    CachedValue(const CachedValue&) {}
    CachedValue& operator=(const CachedValue&) {
        value_.reset();
        return *this;
    }
    CachedValue& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }

    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const { return *value_; }

private:
    std::optional<T> value_;
};

}  // namespace korv
