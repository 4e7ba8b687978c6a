#pragma once
// The lobby's feature gate: each feature opens once the signed-in account has
// completed the challenge a game parameter names. Two preference keys per
// feature remember the player: "unlocked_<feature>_message" (its unlock
// dialog was shown or its button used) and "unlocked_<feature>_marker" (its
// button was used), the feature's member name in lower case.

#include <cstdint>
#include <string>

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
    static std::string GetMessagePrefsString(BlockableContent content);
    static std::string GetMarkerPrefsString(BlockableContent content);
    // Why a locked feature is locked: "content_is_blocked_by_challenge" and the
    // opening challenge's mission name, localised, a blank line apart; empty
    // when the challenge has no row.
    static std::string CreateBlockerText(BlockableContent content);
};
