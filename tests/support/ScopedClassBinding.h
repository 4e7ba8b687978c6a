#pragma once
// Binds a class to a protocol class id for the lifetime of a scope and then
// restores whatever was bound there before.

#include "data/serialization/Serializer.h"

namespace korv::testing {

class ScopedClassBinding {
public:
    ScopedClassBinding(int id, const ClassInfo& type)
        : id_(id), previous_(KorvaneServer::Utils::Serializer::BindClassForTests(id, &type)) {}
    ~ScopedClassBinding() { KorvaneServer::Utils::Serializer::BindClassForTests(id_, previous_); }
    ScopedClassBinding(const ScopedClassBinding&) = delete;
    ScopedClassBinding& operator=(const ScopedClassBinding&) = delete;

private:
    int id_;
    const ClassInfo* previous_;
};

}  // namespace korv::testing
