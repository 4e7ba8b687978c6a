// The PvP rating configuration as the resource loader reads it: every look-up
// takes the first entry of its key, none (or an entry without a picture) is no
// answer, and a bad asset is refused with an error naming its file. The
// sample's asset loads with the leagues' pictures and the end screens' timing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/Files.h"
#include "core/Log.h"
#include "engine/Resources.h"
#include "progression/PvpRatingConfig.h"
#include "shell/ShellWorld.h"
#include "support/TempDir.h"

namespace pvp_rating_config_test {

namespace engine = korv::engine;
using KorvaneCommon::PvpRatingConfig;
using KorvaneCommon::PvpRatingSectionType;

// A private resource folder for a test that writes its own asset. The members are built in the
// order they are declared: the two temporary folders must exist before their paths are handed to
// the folder override, and they are destroyed after it.
struct ConfigFolder {
    korv::test::TempDir resources;
    korv::test::TempDir persistent;
    korv::Files::ScopedFolders folders{resources.Path().string(), persistent.Path().string()};
    shell_test::ShellWorld shell;

    ConfigFolder() { PvpRatingConfig::RegisterType(); }
    // Writes the text where the loader looks for it and loads it at once. The resource path leaves
    // out the ".asset.json" ending of the file, and a refused asset comes back as null.
    const PvpRatingConfig* Load(const std::string& json) {
        std::filesystem::create_directories(resources.Path() / "Configs");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the file.
        std::ofstream(resources.Path() / "Configs/PvpRatingConfig.asset.json") << json;
        return engine::Resources::Load<PvpRatingConfig>("Configs/PvpRatingConfig");
    }
};

TEST(PvpRatingConfig, LookUpsTakeTheFirstEntryOfTheirKeyAndNoneIsNoAnswer) {
    ConfigFolder f;
    // League 2 is listed twice to show that the first entry wins, and league 3 has an entry with
    // an empty picture. The remaining lists hold one entry each, so a neighbouring key serves as
    // the missing case.
    const PvpRatingConfig* config = f.Load(R"({"type": "PvpRatingConfig", "fields": {
        "_leagueIcons": [{"_league": 2, "_sprite": "L/bronze"}, {"_league": 2, "_sprite": "L/other"},
                         {"_league": 3, "_sprite": ""}],
        "_rankIcons": [{"_rank": 1, "_sprite": "R/first"}],
        "_leagueGradients": [{"_league": 4, "_gradientType": 1, "_gradientOffset": 0.25}],
        "_rankGradients": [{"_rank": 2, "_gradientBlendMode": 2}],
        "_leagueShortLablesKeys": [{"_league": 5, "_textKey": "league_short_5"}],
        "_textKeys": {"_sectionButtonKeys": [{"_sectionType": 2, "_textKey": "section_top"}],
                      "_endMatchRatingTextKey": "end_rating", "_endMissionNoRewardTextKey": "end_none"},
        "_endMatchPositiveDeltaRatingColor": "#00FF00FF",
        "_ratingChangeAnimationDelay": 0.5, "_ratingChangeAnimationDuration": 1.5}})");
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->LeagueSprite(2), nullptr);
    EXPECT_EQ(*config->LeagueSprite(2), "L/bronze");
    EXPECT_EQ(config->LeagueSprite(3), nullptr) << "an entry without a picture";
    EXPECT_EQ(config->LeagueSprite(1), nullptr);
    EXPECT_EQ(config->LeagueSprite(9), nullptr);
    ASSERT_NE(config->RankSprite(1), nullptr);
    EXPECT_EQ(*config->RankSprite(1), "R/first");
    EXPECT_EQ(config->RankSprite(2), nullptr);
    ASSERT_NE(config->LeagueGradient(4), nullptr);
    // The asset stores enumerations as numbers: gradient type 1 reads as Vertical, and further
    // down blend mode 2 reads as Multiply and section type 2 as TopPlayers.
    EXPECT_EQ(config->LeagueGradient(4)->GradientType(), KorvaneCommon::PvpGradientSettings::Type::Vertical);
    EXPECT_FLOAT_EQ(config->LeagueGradient(4)->GradientOffset(), 0.25f);
    EXPECT_EQ(config->LeagueGradient(5), nullptr);
    ASSERT_NE(config->RankGradient(2), nullptr);
    EXPECT_EQ(config->RankGradient(2)->GradientBlendMode(), KorvaneCommon::PvpGradientSettings::BlendMode::Multiply);
    ASSERT_NE(config->LeagueShortLableKey(5), nullptr);
    EXPECT_EQ(*config->LeagueShortLableKey(5), "league_short_5");
    EXPECT_EQ(config->LeagueShortLableKey(4), nullptr);
    ASSERT_NE(config->TextKeys().SectionButtonKey(PvpRatingSectionType::TopPlayers), nullptr);
    EXPECT_EQ(*config->TextKeys().SectionButtonKey(PvpRatingSectionType::TopPlayers), "section_top");
    EXPECT_EQ(config->TextKeys().SectionButtonKey(PvpRatingSectionType::Tiers), nullptr);
    EXPECT_EQ(config->TextKeys().EndMatchRatingTextKey(), "end_rating");
    EXPECT_EQ(config->TextKeys().EndMissionNoRewardTextKey(), "end_none");
    // This key is absent from the asset. A plain text key then reads as an empty string, unlike
    // the keyed look-ups, which answer with null.
    EXPECT_EQ(config->TextKeys().EndMatchDeltaRatingTextKey(), "");
    // The colour is written as red, green, blue and alpha bytes: 00 FF 00 FF becomes 0, 1, 0, 1.
    EXPECT_EQ(config->EndMatchPositiveDeltaRatingColor(), (engine::Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(config->RatingChangeAnimationDelay(), 0.5f);
    EXPECT_FLOAT_EQ(config->RatingChangeAnimationDuration(), 1.5f);
}

TEST(PvpRatingConfig, ABadAssetIsRefusedWithAnErrorNamingItsFile) {
    // Three ways to be bad: a word where a league number belongs, a number where an object
    // belongs, and text that is not JSON at all.
    for (const char* json : {R"({"type": "PvpRatingConfig", "fields": {"_leagueIcons": [{"_league": "gold"}]}})",
                             R"({"type": "PvpRatingConfig", "fields": {"_textKeys": 3}})", "{not json"}) {
        // A new folder and a new log for each text, so an error left by one case cannot satisfy
        // the next.
        ConfigFolder f;
        CapturingLogSink log;
        EXPECT_EQ(f.Load(json), nullptr) << json;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Configs/PvpRatingConfig")) << json;
    }
}

TEST(PvpRatingConfig, TheSamplesAssetNamesEveryLeaguesBadgeAndTheEndScreensCount) {
    korv::test::TempDir persistent;
    // The resources come from the build folder here, so this reads the sample's real asset; the
    // persistent folder is still a temporary one.
    korv::Files::ScopedFolders folders{KORVANE_BINARY_DIR, persistent.Path().string()};
    shell_test::ShellWorld shell;
    PvpRatingConfig::RegisterType();
    const auto* config = engine::Resources::Load<PvpRatingConfig>("Configs/PvpRatingConfig");
    ASSERT_NE(config, nullptr);
    for (int32_t league = 1; league <= 5; ++league) {
        const std::string* sprite = config->LeagueSprite(league);
        ASSERT_NE(sprite, nullptr) << league;
        // The configuration names a picture without its extension, so ".png" is added to find the
        // file on disk.
        EXPECT_TRUE(std::filesystem::exists(std::string(KORVANE_BINARY_DIR) + "/" + *sprite + ".png")) << *sprite;
        EXPECT_NE(config->LeagueGradient(league), nullptr) << league;
    }
    EXPECT_FLOAT_EQ(config->RatingChangeAnimationDelay(), 0.5f);
    EXPECT_FLOAT_EQ(config->RatingChangeAnimationDuration(), 1.5f);
    // The end screens' texts are in both of the sample's languages.
    for (const char* language : {"English", "German"}) {
        // The whole file is read into one string. A file that cannot be opened gives an empty
        // string, and the searches below then fail.
        std::ifstream file(std::string(KORVANE_SOURCE_DIR) + "/content/sample/data/" + language + ".txt");
        const std::string texts((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // A key must start a line and be followed by " = ", so a longer key that merely ends in
        // the same words does not count. The leading line break also means that an entry on the
        // very first line of the file would not be found.
        for (const std::string& key : {config->TextKeys().EndMatchRatingTextKey(),
                                       config->TextKeys().EndMatchDeltaRatingTextKey(),
                                       config->TextKeys().EndMissionNoRewardTextKey()})
            EXPECT_NE(texts.find("\n" + key + " = "), std::string::npos) << language << ": " << key;
    }
}

}  // namespace pvp_rating_config_test
