#pragma once
// The id of an effect template, by which card data and rules actions name it.

#include <cstdint>

#include "engine/Component.h"

class Effect : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "Effect";

    int32_t prefabId = 0;

    static void RegisterType();
};
