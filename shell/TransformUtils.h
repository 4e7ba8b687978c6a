#pragma once
// Small searches and text splitting of the view code.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Transform.h"

class TransformUtils {
public:
    // Breadth first over the parent and its descendants: the first object of exactly that name, or null.
    static korv::engine::Transform* FindDeepChild(korv::engine::Transform* parent, const std::string& name);
};

class StringExtensions {
public:
    // Consecutive pieces of partLength characters (the last shorter), produced as
    // they are read. Reading a null text raises ArgumentNullException naming "s";
    // a part length below 1 raises ArgumentException "Part length has to be positive."
    // naming "partLength".
    class Parts {
    public:
        class iterator {
        public:
            iterator(const std::string* text, size_t at, size_t length) : text_(text), at_(at), length_(length) {}
            std::string operator*() const { return text_->substr(at_, length_); }
            iterator& operator++() {
                at_ = std::min(at_ + length_, text_->size());
                return *this;
            }
            bool operator==(const iterator& other) const { return at_ == other.at_; }
            bool operator!=(const iterator& other) const { return at_ != other.at_; }

        private:
            const std::string* text_;
            size_t at_, length_;
        };
        Parts(const std::string* text, int partLength) : text_(text), partLength_(partLength) {}
        iterator begin() const;
        iterator end() const;
        std::vector<std::string> ToList() const;

    private:
        const std::string* text_;
        int partLength_;
    };

    static Parts SplitInParts(const std::string* s, int partLength) { return Parts(s, partLength); }
};
