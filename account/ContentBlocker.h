#pragma once
// The lobby's feature gate: each feature opens once the signed-in account has
// completed the challenge a game parameter names.

#include <cstdint>

#include "core/EnumNames.h"

class ContentBlocker {
public:
    KORV_NESTED_ENUM(BlockableContent, int32_t,
        Armor = 0,
        Mates = 1,
        PvP = 2,
        SurvivalMode = 3,
        SmartAI = 4,
        VexitesForNoobs = 5,
        SkullsMode = 6,
        Count = 7,
    )

    // The challenge that opens the feature; -1 for any other value.
    static int32_t GetAccessChallengeId(BlockableContent content);
    // False when no account is signed in.
    static bool IsContentAvailable(BlockableContent content);
};
