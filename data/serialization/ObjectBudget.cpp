/*
 * Limits the bytes a message's objects may take in proportion to the elements the message holds.
 * ForMessage counts the elements and turns them into a limit, an ObjectBudget built with it is the
 * current one while it lives, and Refuse throws the error that names the limit.
 */
#include "data/serialization/ObjectBudget.h"

#include <string>
#include <vector>


namespace korv::serialization {

size_t ObjectBudget::ForMessage(const DataTable& table) {
    size_t elements = table.Count();
    // Count() covers the table's own entries and ElementCount what lies inside each value: a
    // number and an array of three numbers make 2 + 0 + 3 = 5 elements.
    for (const auto& [key, value] : table) elements += ElementCount(value);
    return kBaseBytes + kBytesPerElement * elements;
}

// previous_ saves the budget that was current before, and the destructor puts it back, so nested
// budgets must end in reverse order of their creation.
ObjectBudget::ObjectBudget(size_t bytes) : limit_(bytes), left_(bytes), previous_(current_) { current_ = this; }

ObjectBudget::~ObjectBudget() { current_ = previous_; }

void ObjectBudget::Refuse(const std::string& what) const {
    throw ObjectBudgetExceeded("The message's objects would take more than " + std::to_string(limit_) +
                               " bytes (the budget of its elements), refused at " + what);
}

void ChargeRoom(size_t count, size_t bytes) { ObjectBudget::ChargeRoom(count, bytes); }

size_t ElementCount(const Value& value) {
    size_t count = 0;
    // An explicit stack replaces recursion, so deeply nested input uses heap memory and not the
    // call stack.
    std::vector<const Value*> pending{&value};
    while (!pending.empty()) {
        const Value* next = pending.back();
        pending.pop_back();
        if (auto* array = next->As<ObjectArray>()) {
            count += array->size();
            for (const Value& element : *array) pending.push_back(&element);
        } else if (auto* table = next->As<DataTable>()) {
            count += table->Count();
            for (const auto& [key, element] : *table) pending.push_back(&element);
        } else if (auto* dictionary = next->As<ValueDictionary>()) {
            // Keys are values here and may be containers themselves, so an entry counts as two
            // elements and both halves are searched.
            count += 2 * dictionary->entries.size();
            for (const auto& [key, element] : dictionary->entries) {
                pending.push_back(&key);
                pending.push_back(&element);
            }
        }
    }
    return count;
}

}  // namespace korv::serialization
