// The options store: defaults, the "1 is on" rule, the music option's first
// copy of the sound option, and the writers that save at once.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Preferences.h"
#include "protocol/session/ClientServices.h"
#include "ui/SettingsUI.h"

namespace {

using Settings = KorvaneCommon::UI::SettingsUI;

// Counts the saves of a memory store.
class CountingPreferences : public korv::MemoryPreferences {
public:
    // Does not pass the call on: the values live in memory and can be read back without a save, so
    // the count is all a test needs.
    void Save() override { ++saves; }
    int saves = 0;
};

// One row of the table that the defaults test walks through: a stored key, its readers and the
// value expected when nothing is stored.
struct Option {
    // A reference to the settings' own key, not a copy, so the key must outlive the row.
    const std::string& key;
    std::function<bool()> read;
    std::function<bool()> readOlder;  // the older panel's reader, where it has one
    // What the readers return while the key is absent from the store.
    bool missing;
};

// A nullptr gives an empty function, which the test checks before calling. The music option is
// left out because its reader stores a value, which would break the rule that readers save
// nothing.
std::vector<Option> Options() {
    return {
        {Settings::MUTE_SOUND, Settings::IsSoundMuted, ::SettingsUI::IsSoundMuted, false},
        {Settings::VISIBLE_GRID, Settings::IsVisibleGrid, ::SettingsUI::IsVisibleGrid, false},
        {Settings::IS_HD, Settings::IsHDEnabled, ::SettingsUI::IsHDEnabled, false},
        {Settings::HASTE_AI, Settings::IsHasteAI, ::SettingsUI::IsHasteAI, false},
        {Settings::END_TURN_CONFIRM, Settings::IsShowEndTurnConfirmation, ::SettingsUI::IsShowEndTurnConfirmation, true},
        {Settings::INITIATIVE_BAR_VISIBILITY, Settings::InitiativeBarIsVisible, nullptr, true},
        {Settings::TEAM_SIDE_PANELS_VISIBILITY, Settings::TeamPanelsAreVisible, nullptr, true},
        {Settings::EFFECTS_BAR_VISIBILITY, Settings::EffectsBarVisible, nullptr, false},
    };
}

TEST(SettingsUI, EveryDefaultThenOnlyOneReadsAsOn) {
    for (const Option& option : Options()) {
        SCOPED_TRACE(option.key);
        // A new store for each option, so the first read finds no key and has to give the default.
        CountingPreferences preferences;
        korv::ScopedPreferences scoped(preferences);
        EXPECT_EQ(option.read(), option.missing);
        if (option.readOlder) {
            EXPECT_EQ(option.readOlder(), option.missing);
        }
        // The values 2 and -1 tell "equal to 1" apart from "not zero" and "above zero": both must
        // read as off, even for options whose default is on.
        for (const auto& [stored, on] : {std::pair{1, true}, std::pair{0, false}, std::pair{2, false}, std::pair{-1, false}}) {
            preferences.SetInt(option.key, stored);
            EXPECT_EQ(option.read(), on) << stored;
            if (option.readOlder) {
                EXPECT_EQ(option.readOlder(), on) << stored;
            }
        }
        EXPECT_EQ(preferences.saves, 0) << "readers store nothing";
    }
}

TEST(SettingsUI, TheMusicOptionCopiesTheSoundOptionOnceAndKeepsIt) {
    CountingPreferences preferences;
    korv::ScopedPreferences scoped(preferences);
    preferences.SetInt(Settings::MUTE_SOUND, 1);
    EXPECT_TRUE(Settings::IsMusicMuted());
    // The fallback of -1 can be neither copy of the sound option, so a result of 1 proves that the
    // key was really stored.
    EXPECT_EQ(preferences.GetInt(Settings::MUTE_MUSIC, -1), 1);
    EXPECT_EQ(preferences.saves, 1);
    // Sound and music now differ, so the next read shows which of the two keys is used.
    preferences.SetInt(Settings::MUTE_SOUND, 0);
    EXPECT_TRUE(::SettingsUI::IsMusicMuted()) << "the stored copy, not the sound option";
    EXPECT_EQ(preferences.saves, 1) << "copied once";
    // Removes the music copy as well, so the next read makes a first copy again, this time from
    // the sound default, which is stored as 0.
    preferences.DeleteAll();
    EXPECT_FALSE(Settings::IsMusicMuted()) << "nothing stored: sound is on, and so is music";
    EXPECT_EQ(preferences.GetInt(Settings::MUTE_MUSIC, -1), 0);
}

TEST(SettingsUI, TheEndTurnQuestionIsStoredAndSavedAtOnce) {
    CountingPreferences preferences;
    korv::ScopedPreferences scoped(preferences);
    // The argument is the opposite of what is stored: "don't show" as true writes 0, and the
    // question then reads as off.
    Settings::OnDontShowEndTurnDialogClick(true);
    EXPECT_EQ(preferences.GetInt(Settings::END_TURN_CONFIRM, -1), 0);
    EXPECT_FALSE(Settings::IsShowEndTurnConfirmation());
    EXPECT_EQ(preferences.saves, 1);
    ::SettingsUI::OnDontShowEndTurnDialogClick(false);
    // The older panel works on the same key: its false turns the question on again, and its own
    // save brings the count to two.
    EXPECT_TRUE(::SettingsUI::IsShowEndTurnConfirmation());
    EXPECT_EQ(preferences.saves, 2);
}

TEST(SettingsUI, BothPanelsOpenTheStorePageOfTheSetting) {
    KorvaneServer::RecordingTextsAndUrls opener;
    KorvaneServer::ScopedUrlOpener scoped(opener);
    // The address is a static that outlives the test, so it is kept here and put back at the end.
    // The checks in between are EXPECTs, which do not leave the test early.
    const std::string saved = ::SettingsUI::gameStorePageUrl;
    ::SettingsUI::gameStorePageUrl = "https://store.example/korvane";
    // The address was set on the older panel alone, yet the newer one must open it too.
    Settings::OpenGameStorePage();
    ::SettingsUI::OpenGameStorePage();
    EXPECT_EQ(opener.openedUrls, (std::vector<std::string>{"https://store.example/korvane", "https://store.example/korvane"}));
    ::SettingsUI::gameStorePageUrl = saved;
}

}  // namespace
