/*
 * Searches a transform tree level by level and cuts a text into pieces of equal length on demand.
 * The Parts range checks its arguments when reading begins, not when it is created.
 */
#include "shell/TransformUtils.h"

#include <deque>

#include "core/Exceptions.h"

namespace engine = korv::engine;

engine::Transform* TransformUtils::FindDeepChild(engine::Transform* parent, const std::string& name) {
    if (!parent) return nullptr;
    std::deque<engine::Transform*> queue{parent};
    while (!queue.empty()) {
        engine::Transform* next = queue.front();
        queue.pop_front();
        // The parent itself is tested too, and a match nearer to it wins over a deeper one.
        if (next->name() == name) return next;
        for (engine::Transform* child : next->children()) queue.push_back(child);
    }
    return nullptr;
}

StringExtensions::Parts::iterator StringExtensions::Parts::begin() const {
    if (!text_) throw korv::ArgumentNullException("Value cannot be null. (Parameter 's')");
    if (partLength_ < 1) throw korv::ArgumentException("Part length has to be positive. (Parameter 'partLength')");
    return iterator(text_, 0, static_cast<size_t>(partLength_));
}

StringExtensions::Parts::iterator StringExtensions::Parts::end() const {
    // Does not throw, as begin does the checking. Iterators compare by position alone: "abcdefg"
    // in threes stops at 0, 3 and 6, then at 7, the end, giving "abc", "def" and "g".
    return iterator(text_, text_ ? text_->size() : 0, static_cast<size_t>(partLength_ < 1 ? 1 : partLength_));
}

std::vector<std::string> StringExtensions::Parts::ToList() const {
    std::vector<std::string> out;
    for (const std::string& part : *this) out.push_back(part);
    return out;
}
