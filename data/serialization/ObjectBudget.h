#pragma once
// How much memory the objects read from one received message may take. A
// message's values hold at most their element budget (ValueWire.h), but an
// object read from a table can be far larger than the table's bytes (an empty
// table, two bytes on the wire, becomes an object of hundreds): while a budget
// lives on a thread, every object the serializer builds there from a table on
// its own is charged its class's size, and every list or dictionary the room of
// its elements (objects held in it by value included), and the one past the
// budget refuses the whole message (ObjectBudgetExceeded, which no field's
// conversion logs and skips) before it is made. The network's readers of
// answers and events give each message a budget of kBytesPerElement for each of
// its elements (each at least a byte on the wire) and kBaseBytes, so that what
// a message grows to stays within a small multiple of its bytes. Without a
// budget (local messages, copies, files) objects are built without limit.

#include <cstddef>
#include <string>

#include "core/Exceptions.h"
#include "data/serialization/Serializable.h"
#include "data/serialization/Value.h"

namespace korv::serialization {

class ObjectBudgetExceeded : public InvalidDataException {
public:
    explicit ObjectBudgetExceeded(const std::string& message) : InvalidDataException(message) {}
    const char* TypeName() const override { return "ObjectBudgetExceeded"; }
};

class ObjectBudget {
public:
    static constexpr size_t kBytesPerElement = 32;
    static constexpr size_t kBaseBytes = size_t{1} << 20;

    // The bytes of the budget of a received message whose values are the table's.
    static size_t ForMessage(const DataTable& table);

    explicit ObjectBudget(size_t bytes);
    ~ObjectBudget();
    ObjectBudget(const ObjectBudget&) = delete;
    ObjectBudget& operator=(const ObjectBudget&) = delete;

    // The bytes charged so far.
    size_t Used() const { return limit_ - left_; }

    // Charges an object of the class made on its own, or the room of a container's
    // elements, to the thread's budget (nothing without one).
    static void Charge(const ClassInfo& type) {
        if (current_ && !current_->Take(type.objectBytes)) current_->Refuse("a " + type.name);
    }
    static void ChargeRoom(size_t count, size_t bytes) {
        if (!current_) return;
        // Compared by division: a count read from the wire could wrap the product.
        if (bytes != 0 && count > current_->left_ / bytes) current_->Refuse("a list of " + std::to_string(count));
        current_->left_ -= count * bytes;
    }

private:
    bool Take(size_t bytes) {
        if (bytes > left_) return false;
        left_ -= bytes;
        return true;
    }
    [[noreturn]] void Refuse(const std::string& what) const;

    size_t limit_;
    size_t left_;
    ObjectBudget* previous_;
    static inline constinit thread_local ObjectBudget* current_ = nullptr;
};

// The elements a value holds at every level (array elements, table entries,
// dictionary keys and values), as the wire reader's element budget counts them.
size_t ElementCount(const Value& value);

}  // namespace korv::serialization
