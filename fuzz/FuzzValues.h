#pragma once
// Protocol values from fuzz input, and a text that tells two values apart bit
// for bit (so that NaN equals itself and -0 differs from 0).
//
// Input layout of a value: a kind byte (a Value::Kind, taken modulo the kinds),
// then its content: scalars little-endian, a string or array as a count byte and
// its elements, a table as a count byte and key byte-value pairs, a dictionary
// as a count byte and pairs of scalar or string values. Input that runs out
// reads as zero bytes; nesting deeper than a fixed limit reads as null.

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/serialization/Value.h"

namespace korv::fuzz {

class ValueInput {
public:
    ValueInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    Value ReadValue() { return Read(0); }
    DataTable ReadTable() { return ReadTableAt(0); }

private:
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    template <class T>
    T Scalar();
    Value Read(int depth);
    Value ReadSimple();
    Value SimpleOfKind(Value::Kind kind);
    DataTable ReadTableAt(int depth);

    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

std::string Fingerprint(const Value& value);

}  // namespace korv::fuzz
