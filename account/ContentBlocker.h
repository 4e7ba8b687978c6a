#pragma once
// The lobby's feature gate: each feature opens once the signed-in account has
// completed the challenge a game parameter names. Two preference keys per
// feature remember the player: "unlocked_<feature>_message" (its unlock
// dialog was shown or its button used) and "unlocked_<feature>_marker" (its
// button was used), the feature's member name in lower case.

#include <cstdint>
#include <string>

#include "core/EnumNames.h"

// The lobby controller as the gate sees it: it shows a feature's unlock dialog.
class IContentUnlockDialogs {
public:
    virtual ~IContentUnlockDialogs() = default;
    // False, showing nothing, when the lobby already asked for an information dialog in this visit.
    virtual bool ShowContentUnlockedDialog(const std::string& title, const std::string& message,
                                           const std::string& imageUrl, const std::string& callbackFunctionName) = 0;
};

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

    // Features with an unlock dialog: mates, PvP, survival and skulls mode.
    static bool ShouldNotifyByMessage(BlockableContent content);
    // The lobby operation the unlock dialog's link opens; empty without a lobby or a dialog.
    static std::string GetMessageCallbackName(BlockableContent content);
    // Offers the unlock dialog of each open feature, in member order (the lobby shows at most one per visit).
    static void UpdateContentAccess();
    // Shows the feature's unlock dialog unless it has none or it was shown or used before.
    static void ShowContentUnlockedDialog(BlockableContent content);

    // The lobby controller while one exists (not owned; null: none); returns the previous one.
    static IContentUnlockDialogs* SetUnlockDialogs(IContentUnlockDialogs* dialogs);
    static IContentUnlockDialogs* UnlockDialogs();
};
