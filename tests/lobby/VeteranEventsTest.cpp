// The veteran info events: a congratulation shows once, and only to a player
// who became a veteran by days in the game and is not an old veteran; a
// reminder never shows.

#include <gtest/gtest.h>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/SessionAccount.h"
#include "core/Preferences.h"
#include "lobby/LobbyServicesUI.h"

namespace korvane_veteran_events_test {

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::AccountUtils;

// A case builds its own preferences and account, so the mark that a shown congratulation leaves
// behind cannot hide the one in the next case.
TEST(VeteranEventsTest, ACongratulationShowsOnceToANewVeteranWhoIsNotAnOldOne) {
    const std::string congrats = VeteranInfoEventsManager::CONGRATS_PREFIX + ".days";
    const std::string reminder = VeteranInfoEventsManager::REMINDER_PREFIX + ".days";
    struct Case {
        const char* name;
        std::string registered;
        std::string event;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"a new veteran on the last day that counts", AccountUtils::GetNewVeteranDate(), congrats, true},
        {"a new veteran of some years", "2016-01-01", congrats, true},
        {"an old veteran", AccountUtils::OLD_VETERAN_DATE, congrats, false},
        {"a player too new", "9999-12-31", congrats, false},
        {"no registration date", "", congrats, false},
        {"a reminder", "2016-01-01", reminder, false},
        {"not a veteran event", "2016-01-01", "info_event", false},
    };
    for (const Case& c : cases) {
        korv::MemoryPreferences preferences;
        korv::Preferences::SetCurrent(&preferences);
        AccountData account;
        account.registrationDate = c.registered;
        FixedSessionAccount provider{&account};
        ScopedSessionAccount scoped{provider};
        EXPECT_EQ(VeteranInfoEventsManager::NeedToShowVeteranInfoEvent(c.event), c.shown) << c.name;
        // The second question is the point of the row. For a shown event the first answer has
        // already stored the mark, so this one must be false; for a refused event both answers are
        // false.
        EXPECT_FALSE(VeteranInfoEventsManager::NeedToShowVeteranInfoEvent(c.event)) << c.name << ": never twice";
        // The default of -1 tells a key that was never written from a stored value: a shown event
        // leaves 1 under its own name, and a refusal must leave nothing.
        EXPECT_EQ(preferences.GetInt(c.event, -1), c.shown ? 1 : -1) << c.name;
        // The preferences die at the end of this iteration, so the global pointer is cleared
        // first. The checks above are EXPECT, not ASSERT, so a failing row still gets here.
        korv::Preferences::SetCurrent(nullptr);
    }
}

}  // namespace korvane_veteran_events_test
