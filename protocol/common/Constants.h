/*
 * Gathers fixed values under one class name, along with two writable settings and a text form of
 * the versions. The constexpr members are compiled into the code that uses them, so changing one
 * means rebuilding everything that includes this header.
 */
#pragma once
// The common library's build constants. These are older values than the
// client's own (the global Constants); only INVALID_REQUEST_UID, IS_OFFLINE_BUILD
// and the version texts of ToString are read at run time.

#include <cstdint>
#include <string>

namespace KorvaneCommon::Utils {

class Constants {
public:
    // Not const, unlike the constexpr members below: code can assign these two at run time, and
    // inline gives the whole program one shared copy of each.
    static inline int64_t INVALID_REQUEST_UID = -1;
    static inline bool IS_OFFLINE_BUILD = false;

    static constexpr bool IS_PREVIEW_BUILD = false;
    static constexpr bool GENERATE_OPTIONAL_MISSIONS = false;
    static constexpr bool FACEBOOK_AND_TWITTER_REWARDS = false;
    static constexpr int32_t FREE_CARDS_DECK_ID = 3;
    static constexpr const char* FAKE_ACCOUNT_FILE = "fake_account_data";
    static constexpr const char* SAVE_GAME_SUFFIX = "saved_game";
    static constexpr bool MOBS_USE_AOE_BUFFS = true;
    // One past the highest chapter in the ChapterUtils table, which ends at 3.
    static constexpr int32_t COMING_SOON_CHAPTER_INDEX = 4;
    static constexpr int32_t TUTORIAL_REWARD_ID = 12;
    static constexpr int32_t CRAFT_TUTORIAL_INDEX1 = 3;
    static constexpr int32_t CRAFT_TUTORIAL_CARD1 = 5030;
    static constexpr int32_t CRAFT_TUTORIAL_INDEX2 = 4;
    static constexpr int32_t CRAFT_TUTORIAL_CARD2 = 191200;
    static constexpr int32_t CRAFT_GROUP_DEFAULT = 0;
    static constexpr int32_t CRAFT_GROUP_NOT_CRAFTABLE = -1;
    static constexpr int32_t MOVE_HINT_MISSIONS_NUM = 3;
    static constexpr int32_t RECONNECT_ATTEMPTS = 3;
    static constexpr float DEVICE_WAKEUP_FROM_SLEEP_TIMER = 5.0f;
    static constexpr int32_t PVP_TURN_RESERVE_TIME = 5000;
    static constexpr int32_t PVP_QTE_RESERVE_TIME = 10000;
    static constexpr int32_t PVP_ROTATE_MIN_TIME = 1000;
    static constexpr int32_t PVP_MOVE_MIN_TIME = 3000;
    static constexpr int32_t PVP_START_DELAY = 5000;
    // The same number stands in the ChapterUtils table, at chapter 2, position 4.
    static constexpr int32_t DEFAULT_PVP_MISSION_ID = 1069;
    // This name and the next contain their values, so a new value needs a new name.
    static constexpr int32_t PVP_MISSION_3098 = 3098;
    static constexpr int32_t PVP_MISSION_3101 = 3101;
    static constexpr int32_t DEFAULT_PVE_ARENA_ID = 3127;
    // These are texts, so comparing them as strings does not order versions: "1.1.10" sorts before
    // "1.1.9".
    static constexpr const char* BUILD_VERSION = "1.1.9";
    static constexpr const char* REQUIRED_BUILD_VERSION = "1.1.8";
    static constexpr const char* BETA_BUILD_VERSION = "1.1.9";
    static constexpr int32_t MAX_CARDS_IN_DECK_NUM = 3;
    static constexpr float GLITCHES_TIME_DELTA_THRESHOLD = 0.05f;
    static constexpr float GLITCHES_WAIT_TIME_LIMIT = 1.0f;
    // The square brackets are part of the value.
    static constexpr const char* CARD_TEXT_SPECIAL_COLOR = "[70372F]";
    static constexpr const char* SQUAD_UPGRADE_HP_COLOR = "[AA903A]";
    // These prefixes end in an underscore, so a suffix is appended directly: "CardName_" and "12"
    // give "CardName_12".
    static constexpr const char* TEXT_PREFIX_CARD_NAME = "CardName_";
    static constexpr const char* TEXT_PREFIX_CARD_DESCR_TEMPLATE = "CardDescrTemplate_";
    static constexpr const char* TEXT_PREFIX_CARD_SECOND_NAME = "CardSecondName_";
    static constexpr const char* TEXT_PREFIX_CARD_BACKSIDE_TEXT = "CardBacksideText_";
    // A text, not interchangeable with the integer DEFAULT_PVE_ARENA_ID.
    static constexpr const char* PVE_ARENA_ID = "ArenaWave";
    static constexpr const char* RANDOM_NUMBER_ID = "Random";
    static constexpr int32_t RANDOM_NUMBER_MIN = 1;
    // CommonUtils::RandomRange leaves out its upper bound, so drawing 1000 as well takes
    // RANDOM_NUMBER_MAX + 1 as the second argument.
    static constexpr int32_t RANDOM_NUMBER_MAX = 1000;
    static constexpr int32_t LEGENDARY_LEAGUE = 0;
    static constexpr const char* BUNDLES_LOADING_SCENE_ID = "BundlesLoadingScene";
    static constexpr const char* MAT_FIRST_TUTORIAL_MESSAGE = "TutorialTooltip_CardMove_Text";
    static constexpr const char* MAT_LAST_TUTORIAL_MESSAGE = "tutorial_armory_07";
    // The number also stands at chapter 1, position 2 of the ChapterUtils table.
    static constexpr int32_t MAT_IMPORTANT_CHALLENGE_ID = 1048;

    // "BUILD_VERSION: 1.1.9; REQUIRED_BUILD_VERSION: 1.1.8; BETA_BUILD_VERSION: 1.1.9;"
    static std::string ToString();
};

}  // namespace KorvaneCommon::Utils
