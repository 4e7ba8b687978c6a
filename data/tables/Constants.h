/*
 * Gathers named values in one class that is used without an object, as its members are static. The
 * constexpr members are settled at compile time, so a branch on one is decided in the build, while
 * the two inline variables are read at run time. Several values repeat or depend on each other by
 * hand, with no expression linking them, so a change to one has to be carried to the others.
 */
#pragma once
// The fixed values of the build: version texts, mission and challenge ids,
// timings and text prefixes. No data file changes them; only IS_OFFLINE_BUILD
// and SHOW_FPS are variables, and nothing sets them (an online build without a
// frame counter).

#include <string>

class Constants {
public:
    static constexpr bool IS_PREVIEW_BUILD = false;
    // An inline variable is one object shared by every source file that includes the header, so a
    // write in one place is seen in all.
    static inline bool IS_OFFLINE_BUILD = false;
    static inline bool SHOW_FPS = false;
    static constexpr bool GENERATE_OPTIONAL_MISSIONS = false;
    static constexpr bool FACEBOOK_AND_TWITTER_REWARDS = false;
    static constexpr int FREE_CARDS_DECK_ID = 3;
    static constexpr const char* FAKE_ACCOUNT_FILE = "fake_account_data";
    static constexpr const char* SAVE_GAME_SUFFIX = "saved_game";
    static constexpr bool MOBS_USE_AOE_BUFFS = true;
    static constexpr int VEXITES_CHAPTER_COMPLETED = 1;
    static constexpr int VEXITES_CHAPTER_INDEX = 5;
    // Equal to VEXITES_CHAPTER_INDEX but a separate literal; moving one chapter index does not
    // move the other.
    static constexpr int COMING_SOON_CHAPTER_INDEX = 5;
    static constexpr int LAST_CAMPAIGN_CHALLENGE = 1066;
    static constexpr int LAST_VEXITES_NOOB_MISSION_ID = 21;
    static constexpr int ZERO_VEXITES_CHALLENGE = 1164;
    // Lower than ZERO_VEXITES_CHALLENGE (1148 against 1164), so the two ids cannot serve as the
    // lower and upper ends of a range.
    static constexpr int LAST_VEXITES_CHALLENGE = 1148;
    static constexpr int LAST_VEXITES_MISSION_ID = 3129;
    static constexpr int TUTORIAL_REWARD_ID = 12;
    static constexpr int TUTORIAL_CHALLENGE_ID = 1059;
    // The index and card constants form pairs by their suffix: index 3 goes with card 5030, index
    // 4 with card 191200.
    static constexpr int CRAFT_TUTORIAL_INDEX1 = 3;
    static constexpr int CRAFT_TUTORIAL_CARD1 = 5030;
    static constexpr int CRAFT_TUTORIAL_INDEX2 = 4;
    static constexpr int CRAFT_TUTORIAL_CARD2 = 191200;
    static constexpr int CRAFT_GROUP_DEFAULT = 0;
    // Negative, so it stays apart from the default group 0 and the honored group 6.
    static constexpr int CRAFT_GROUP_NOT_CRAFTABLE = -1;
    static constexpr int CRAFT_GROUP_HONORED_CARDS = 6;
    static constexpr int RECONNECT_ATTEMPTS = 3;
    static constexpr float DEVICE_WAKEUP_FROM_SLEEP_TIMER = 5.0f;
    static constexpr int PVP_TURN_RESERVE_TIME = 5000;
    static constexpr int PVP_QTE_RESERVE_TIME = 10000;
    static constexpr int PVP_ROTATE_MIN_TIME = 1000;
    static constexpr int PVP_MOVE_MIN_TIME = 3000;
    static constexpr int PVP_START_DELAY = 5000;
    static constexpr int DEFAULT_PVP_MISSION_ID = 1069;
    // This name and the five after it carry their own value, so a changed number needs a new name
    // as well.
    static constexpr int PVP_MISSION_3098 = 3098;
    static constexpr int PVP_MISSION_3101 = 3101;
    static constexpr int PVP_MISSION_4139 = 4139;
    static constexpr int PVP_MISSION_3138 = 3138;
    static constexpr int PVP_MISSION_4148 = 4148;
    static constexpr int PVP_MISSION_5152 = 5152;
    static constexpr int DEFAULT_PVE_ARENA_ID = 3127;
    static constexpr int SKULLS_ARENA_ID = 4133;
    static constexpr int LAST_TUTORIAL_CHALLENGE_ID = 5142;
    static constexpr int GLOBAL_ACCOUNT_ID = 0;
    // The texts are const char pointers: compare them by content, since == would compare
    // addresses. The example on ToString quotes these values and has to follow them.
    static constexpr const char* BUILD_VERSION = "1.4.44";
    static constexpr const char* REQUIRED_BUILD_VERSION = "1.4.44";
    static constexpr const char* BETA_BUILD_VERSION = "1.4.45";
    // BUILD_VERSION with a fourth part, written out separately, so both change together.
    static constexpr const char* FULL_BUILD_VERSION = "1.4.44.0";
    static constexpr int MAX_CARDS_IN_DECK_NUM = 3;
    static constexpr float GLITCHES_TIME_DELTA_THRESHOLD = 0.05f;
    static constexpr float GLITCHES_WAIT_TIME_LIMIT = 1.0f;
    static constexpr const char* CARD_TEXT_SPECIAL_COLOR = "[70372F]";
    // The same colour as CARD_TEXT_SPECIAL_COLOR, 70372F, in a different markup; the two forms are
    // not interchangeable.
    static constexpr const char* CARD_NEW_TEXT_SPECIAL_COLOR = "<color=#70372F>";
    static constexpr const char* SQUAD_UPGRADE_HP_COLOR = "<color=#AA903A>";
    // The prefixes end in an underscore, so a key is formed by plain appending: "CardName_" and
    // "5030" give "CardName_5030".
    static constexpr const char* TEXT_PREFIX_CARD_NAME = "CardName_";
    static constexpr const char* TEXT_PREFIX_CARD_DESCR_TEMPLATE = "CardDescrTemplate_";
    static constexpr const char* TEXT_PREFIX_CARD_SECOND_NAME = "CardSecondName_";
    static constexpr const char* TEXT_PREFIX_CARD_BACKSIDE_TEXT = "CardBacksideText_";
    // A text key, unlike the numeric DEFAULT_PVE_ARENA_ID.
    static constexpr const char* PVE_ARENA_ID = "ArenaWave";
    static constexpr const char* SKULLS_ARENA_VAR_ID = "Skulls_counter";
    static constexpr const char* SKULLS_ARENA_KILLED_BY_TZ_VAR_ID = "Killed_by_TZ";
    static constexpr const char* RANDOM_NUMBER_ID = "Random";
    static constexpr const char* SKULLS_MULTIPLIER = "Skulls_multiplier";
    static constexpr int RANDOM_NUMBER_MIN = 1;
    static constexpr int RANDOM_NUMBER_MAX = 1000;
    static constexpr int RANDOM_NUMBERS_COUNT = 16;
    static constexpr int LEGENDARY_LEAGUE = 0;
    static constexpr int SKULLS_ARENA_REWARD_DELTA = 5;
    static constexpr const char* BUNDLES_LOADING_SCENE_ID = "BundlesLoadingScene";
    static constexpr bool DEBUG_LOG = false;
    static constexpr bool SHOW_DEBUG_UNIT_INFO = false;
    static constexpr int EDITOR_TEST_TARGET_FPS = 60;
    static constexpr int RELEASE_TARGET_FPS = 60;
    static constexpr int IP_V_6_SERVER_TIMEOUT_IN_MS = 5000;
    static constexpr int IP_V_4_SERVER_TIMEOUT_IN_MS = 10000;
    static constexpr int IPHONE_X_WIDTH = 2436;
    static constexpr int IPHONE_X_HEIGHT = 1125;
    static constexpr int IPHONE_X_ANCHOR_OFFSET = 100;
    // 2436 / 1125 is about 2.165, cut here to 2.16; compare a computed ratio with a tolerance, not
    // for equality.
    static constexpr float IPHONE_X_ASPECT = 2.16f;
    static constexpr const char* BUNDLES_INFO_FILE_NAME = "AssetBundlesFileSize";
    static constexpr const char* BUNDLES_INFO_BUNDLE = "info";
    static constexpr float HIDE_UNIT_MOVEMENT_SPEED = 50.0f;
    // Repeats CRAFT_GROUP_HONORED_CARDS; both must keep the same number.
    static constexpr int HONORED_CARDS_CRAFT_GROUP = 6;
    static constexpr int CAMERA_TRACK_PROBABILITY = 28;
    static constexpr bool CAMERA_USE_AUTOFOCUS = false;
    static constexpr float ONE_TIME_FACTOR = 1.0f;
    static constexpr int REWARDS_MAX_DEPTH = 10;
    static constexpr int SKULLS_BOXES_COUNT = 4;
    static constexpr int ASSAULT_WEAPON_ID = 2121;
    static constexpr float BOTTOM_SCROLL_TRESHOLD = 0.01f;
    static constexpr float TOP_SCROLL_TRESHOLD = 0.99f;

    // The three version texts on one line:
    // "BUILD_VERSION: 1.4.44; REQUIRED_BUILD_VERSION: 1.4.44; BETA_BUILD_VERSION: 1.4.45;".
    static std::string ToString();
};
