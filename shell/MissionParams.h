#pragma once
// A level's designer data for starting it directly, as a scene component placed
// in the level: it carries the local battle's record, which the set-up reads.

#include "engine/Component.h"
#include "protocol/session/MissionParams.h"

class MissionParams : public korv::engine::Behaviour, public KorvaneServer::MissionParams {
public:
    // Registers the component and the record's fields for scene data (once).
    static void RegisterType();

    const KorvaneServer::MissionParams& Params() const { return *this; }
};
