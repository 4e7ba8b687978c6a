/*
 * Declares the integer parameters as process-wide static fields and gives them a table interface
 * for loading and saving. One macro list is the single source: the class expands it into fields,
 * and the .cpp expands it into the key table and the reset code. A pair from a file or a
 * design-table row reaches the static AddItem, which finds the field by key and overwrites it;
 * code elsewhere simply reads the field. The only derived state is the free-deck cache. If a deck
 * lookup has already happened, Clear must run after new values arrive and before the next lookup,
 * or the old ids are returned.
 */
#pragma once
// The game's tunable integer parameters. Every parameter is a static field with
// a built-in default; the "GameParameters" file assigns values by key:
//   int32 count, then count x (string key, int32 value).
// Loading only assigns known keys, in file order (a repeated key ends with its
// last value), and never resets a parameter the file does not name.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/Stream.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/IDatabase.h"

// Every parameter once, in declaration order: X(field, "key in the file", default)
// for the keyed ones, X_UNKEYED(field, default) for those no file sets.
#define KORV_GAME_PARAMETERS(X, X_UNKEYED) \
    X(minDeckSize, "min_deck_size", 0) \
    X(maxDeckSize, "max_deck_size", 0) \
    X(mate1Prefab, "mate1_prefab", 0) \
    X(mate2Prefab, "mate2_prefab", 0) \
    X(mate3Prefab, "mate3_prefab", 0) \
    X(mate4Prefab, "mate4_prefab", 0) \
    X(mate5Prefab, "mate5_prefab", 0) \
    X(mate6Prefab, "mate6_prefab", 0) \
    X(mate7Prefab, "mate7_prefab", 0) \
    X(mate8Prefab, "mate8_prefab", 0) \
    X(mate9Prefab, "mate9_prefab", 0) \
    X(mate10Prefab, "mate10_prefab", 0) \
    X(mate11Prefab, "mate11_prefab", 0) \
    X(mate12Prefab, "mate12_prefab", 0) \
    X(mate13Prefab, "mate13_prefab", 0) \
    X(mate14Prefab, "mate14_prefab", 0) \
    X(prefabPowerArmor, "prefab_powerarmor", 0) \
    X(prefabJuggernaut, "prefab_juggernaut", 0) \
    X(prefabScout, "prefab_scout", 0) \
    X(prefabSkyleader, "prefab_skyleader", 0) \
    X(freeDeckPowerArmor, "free_deck_powerarmor", 0) \
    X(freeDeckJuggernaut, "free_deck_juggernaut", 0) \
    X(freeDeckScout, "free_deck_scout", 0) \
    X(freeDeckSkyleader, "free_deck_skyleader", 0) \
    X(craft1Cost, "craft1_cost", 0) \
    X(craft2Cost, "craft2_cost", 0) \
    X(craft3Cost, "craft3_cost", 0) \
    X(craft4Cost, "craft4_cost", 0) \
    X(boosterCardsCount, "booster_cards_count", 0) \
    X(randomMissionsPerChapter, "random_missions_per_chapter", 0) \
    X(boostersPack1Count, "boosters_pack1_count", 0) \
    X(boostersPack2Count, "boosters_pack2_count", 0) \
    X(boostersPack3Count, "boosters_pack3_count", 0) \
    X(boostersPack4Count, "boosters_pack4_count", 0) \
    X(boostersPack5Count, "boosters_pack5_count", 0) \
    X(craftRunesPack1Size, "craft_runes_pack1_count", 0) \
    X(craftRunesPack2Size, "craft_runes_pack2_count", 0) \
    X(craftRunesPack3Size, "craft_runes_pack3_count", 0) \
    X(reviveRunesPack1Size, "revive_runes_pack1_count", 0) \
    X(reviveRunesPack2Size, "revive_runes_pack2_count", 0) \
    X(reviveRunesPack3Size, "revive_runes_pack3_count", 0) \
    X(boostersPack1Price, "boosters_pack1_price", 0) \
    X(boostersPack2Price, "boosters_pack2_price", 0) \
    X(boostersPack3Price, "boosters_pack3_price", 0) \
    X(boostersPack4Price, "boosters_pack4_price", 0) \
    X(boostersPack5Price, "boosters_pack5_price", 0) \
    X(craftRunesPack1Price, "craft_runes_pack1_price", 0) \
    X(craftRunesPack2Price, "craft_runes_pack2_price", 0) \
    X(craftRunesPack3Price, "craft_runes_pack3_price", 0) \
    X(reviveRunesPack1Price, "revive_runes_pack1_price", 0) \
    X(reviveRunesPack2Price, "revive_runes_pack2_price", 0) \
    X(reviveRunesPack3Price, "revive_runes_pack3_price", 0) \
    X(tutorialMissionId, "tutorial_mission_id", 0) \
    X(newTutorialMissionId, "new_tutorial_mission_id", 4150) \
    X(newSecondTutorialMissionId, "new_second_tutorial_mission_id", 4151) \
    X(firstCompletedChallengeId, "first_completed_challenge_id", 1059) \
    X(newFirstCompletedChallengeId, "new_first_completed_challenge_id", 4134) \
    X(tutorialCompletedChallenge, "tutorial_completed_challenge", 1048) \
    X(newTutorialCompletedChallenge, "new_tutorial_completed_challenge", 4135) \
    X(newTutorialRegDay, "new_tutorial_user_reg_day", 0) \
    X(minUserGroupForTutorial, "min_user_group_for_tutorial", 5) \
    X(disassembleCardCoeff, "disassemble_card_coeff", 0) \
    X(upgradeCardCoeff, "upgrade_card_coeff", 0) \
    X(rageHealthPercent, "rage_health_percent", 0) \
    X(mateRestTimeCoeff1, "mate_rest_time_coeff1", 0) \
    X(mateRestTimeCoeff2, "mate_rest_time_coeff2", 0) \
    X(mateRestTimeLevelCoeff1, "mate_rest_time_level_coeff1", 0) \
    X(armorUnlockPrice, "armor_unlock_price", 0) \
    X(addonUnlockPrice, "addon_unlock_price", 0) \
    X(instantRestPricesCoeff, "instant_rest_price_coeff", 0) \
    X(instantRestPricesStep, "instant_rest_price_step", 0) \
    X(mateLevelUpPriceCoeff, "mate_level_up_price_coeff", 0) \
    X(heroMaxLevel, "hero_max_level", 0) \
    X(mateMaxLevel, "mate_max_level", 0) \
    X(accountCash0, "account_credits", 0) \
    X(accountCash1, "account_parts", 0) \
    X(accountCash2, "account_life_runes", 0) \
    X(accountCash3, "account_iron_runes", 0) \
    X(accountCash4, "account_boosters", 0) \
    X(accountXp, "account_exp", 0) \
    X(mateCardUpgradeLevelCoeff, "mate_card_upgrade_level_coeff", 0) \
    X(mateCardUpgradeCoeff, "mate_card_upgrade_coeff", 0) \
    X(mateCardUpgradeCoeff2, "mate_card_upgrade_coeff2", 0) \
    X(DAYS_UNTIL_PROMPT, "rate_us_days_until_prompt", 0) \
    X(USES_UNTIL_PROMPT, "rate_us_uses_until_prompt", 0) \
    X(DAYS_BEFORE_REMINDING, "rate_us_days_until_remind", 0) \
    X(freeCardsDeckId, "free_cards_deck_id", 0) \
    X(pvpTurnTime, "pvp_turn_time", 0) \
    X(pvpAfkTurnTime, "pvp_afk_turn_time", 0) \
    X(promoSiteRewardId, "promo_site_reward_id", 0) \
    X(levelUpBoostersCount, "level_up_boosters_count", 0) \
    X(pvpMinimumGroupId, "pvp_minimum_group_id", 0) \
    X(pvpMaxStartWaitingTime, "pvp_max_start_waiting_time", 0) \
    X(pvpMaxTurnsSkip, "pvp_max_turns_skip", 0) \
    X(pvpMaxRatingChange, "pvp_max_rating_change", 0) \
    X(pvpMaxGroupsRange, "pvp_max_groups_range", 0) \
    X(pvpMaxMmrRange, "pvp_max_mmr_range", 0) \
    X(pvpMaxMatchMakingTime, "pvp_max_matchmaking_time", 0) \
    X(pvpMatchMakingRadiusGrowTime, "pvp_matchmaking_radius_grow_time", 0) \
    X(pvpMatchMakingMaxRadius, "pvp_matchmaking_max_radius", 0) \
    X(pvpMatchMakingOffsetRightMax, "pvp_matchmaking_offset_right_max", 0) \
    X(pvpMatchMakingOffsetLeftMax, "pvp_matchmaking_offset_left_max", 0) \
    X(pvpMatchMakingAbsStreakMax, "pvp_matchmaking_abs_streak_max", 0) \
    X(pvpMatchMakingBotKoeffFromX1000, "pvp_matchmaking_bot_koeff_from_x1000", 0) \
    X(pvpMatchMakingBotKoeffToX1000, "pvp_matchmaking_bot_koeff_to_x1000", 0) \
    X(pvpMatchMakingFailKoeffFromX1000, "pvp_matchmaking_fail_koeff_from_x1000", 0) \
    X(pvpMatchMakingFailKoeffToX1000, "pvp_matchmaking_fail_koeff_to_x1000", 0) \
    X(maxMateLevelAvailable, "max_mate_level_available", 0) \
    X(rewardedVideoRewardId, "rewarded_video_reward_id", 0) \
    X(rewardedVideoSequenceSize, "rewarded_video_sequence_size", 0) \
    X(rewardVideoCoolDownSeconds, "rewarded_video_cooldown_seconds", 0) \
    X(rewardedVideoAlterProviderCount, "rewarded_video_alter_provider_count", 0) \
    X(disassembleCardCoeffDecrease, "disassemble_card_coeff_decrease", 95) \
    X(applicationBlockTime, "application_block_time", 3000) \
    X(pvpAverageMatchMakingTime, "pvp_average_matchmaking_time", 0) \
    X(veteranDaysInGame, "veteran_days_in_game", 100) \
    X(vexitesSkilledRewardId, "vexites_skilled_reward_id", 0) \
    X(vexitesUnlockHeroLevel, "vexites_unlock_hero_level", 13) \
    X(vexitesUnlockHeroXp, "vexites_unlock_hero_xp", 0) \
    X(vexitesUnlockNoobOfferEndDay, "vexites_unlock_noob_offer_end_day", 0) \
    X(pvpRatingEloExponentBase, "pvp_rating_elo_exponent_base", 10) \
    X(pvpRatingEloExponentNormalizer, "pvp_rating_elo_exponent_normalizer", 1000) \
    X(pvpRatingEloLeftRatingThresholdForInterpolation, "pvp_rating_elo_left_threshold_for_interpolation", 1000) \
    X(pvpRatingEloRightRatingThresholdForInterpolation, "pvp_rating_elo_right_threshold_for_interpolation", 3000) \
    X(pvpRatingEloLeftRatingValueForInterpolation, "pvp_rating_elo_left_value_for_interpolation", 30) \
    X(pvpRatingEloRightRatingValueForInterpolation, "pvp_rating_elo_right_value_for_interpolation", 5) \
    X(pvpRatingEloLoseKoeffX1000, "pvp_rating_elo_lose_koeff_x1000", 500) \
    X(pvpRatingUserWinTheBotKoeffX1000, "pvp_rating_user_win_the_bot_koeff_x1000", 500) \
    X(pvpRatingUserLoseTheBotKoeffX1000, "pvp_rating_user_lose_the_bot_koeff_x1000", 1000) \
    X(pvpRatingUserWinTheRealPlayerKoeffX1000, "pvp_rating_user_win_the_real_player_koeff_x1000", 1000) \
    X(pvpRatingUserLooseTheRealPlayerKoeffX1000, "pvp_rating_user_loose_the_real_player_koeff_x1000", 500) \
    X(isDailyRewardAvailable, "is_daily_reward_available", 0) \
    X(logTestPurchases, "log_test_purchases", 0) \
    X(logMission, "log_mission", 0) \
    X(singleHawkTypeInDeck, "single_hawk_type_in_deck", 0) \
    X(revolverSuggestionsPerDay, "revolver_suggestions_per_day", 3) \
    X(freeRevolverSuggestionsPerDay, "free_revolver_suggestions_per_day", 1) \
    X(serverRequestRepeatPeriod, "server_request_repeat_period_ms", 1000) \
    X(pvpRatingSigmaCurveKoeffX1000, "pvp_rating_sigma_curve_koeff_x1000", 3) \
    X(pvpRatingSigmaMinRating, "pvp_rating_sigma_min_rating", 0) \
    X(pvpRatingSigmaMinRatingDelta, "pvp_rating_sigma_min_rating_delta", 1) \
    X(pvpRatingSigmaMaxRatingDelta, "pvp_rating_sigma_max_rating_delta", 100) \
    X(pvpRatingSigmaRatingDeltaForEqualPlayers, "pvp_rating_sigma_equal_players_rating_delta", 10) \
    X(cardsTexturesPoolSize, "cards_textures_pool_size", 80) \
    X(showOffersChallengeId, "show_offers_challenge_id", 1048) \
    X(analyticsEnabledByDefault, "analytics_enabled_by_default", 1) \
    X(analyticsAllowBasicEventsForNonTarget, "analytics_allow_basic_events_for_non_target", 1) \
    X(ingameHintMoveLastChallengeId, "ingame_hint_move_last_challenge_id", 1072) \
    X(ingameHintSkipTurnLastChallengeId, "ingame_hint_skip_turn_last_challenge_id", 1072) \
    X(contentAccessArmorChallengeId, "content_access_armor_challenge_id", 1072) \
    X(contentAccessMatesChallengeId, "content_access_mates_challenge_id", 1072) \
    X(contentAccessPvpChallengeId, "content_access_pvp_challenge_id", 1072) \
    X(contentAccessSurvivalModeChallengeId, "content_access_survival_mode_challenge_id", 1072) \
    X(contentAccessSmartAIChallengeId, "content_access_smart_ai_challenge_id", 1072) \
    X(contentAccessVexitesForNoobsChallengeId, "content_access_vexites_for_noobs_challenge_id", 1072) \
    X(showFeedbackForm, "show_feedback_form", 1) \
    X(saveEpicCardProduct, "save_epic_card_inapp_id", 0) \
    X(saveLegendaryCardProduct, "save_legendary_card_inapp_id", 0) \
    X(skullsMatchesCountPerSeason, "skulls_matches_count_per_season", 4) \
    X(skullsPvpWinsCountPerMatch, "skulls_pvp_wins_count_per_match", 3) \
    X(skullsStartDay, "skulls_start_day", 0) \
    X(skullsSeasonDaysCount, "skulls_season_days_count", 7) \
    X(skullsBonusMultiplier, "skulls_bonus_multiplier", 2) \
    X(testRewardsEnabled, "test_rewards_enabled", 0) \
    X(skullsPvpWinsCost, "skulls_pvp_wins_cost", 1000) \
    X(tutorialLogEnabled, "tutorial_log_enabled", 0) \
    X(newPlayersCanSaveCards, "new_palyers_can_save_cards", 0) \
    X(resetDailyRewardAfter24h, "reset_daily_reward_after_24h", 0) \
    X(pvpEventEndDay, "pvp_event_end_day", 0) \
    X(minRate, "rate_min", 4) \
    X(rateReward, "rate_reward", 3178) \
    X(showRateAfterMissionFreq, "rate_us_show_after_mission", 1) \
    X(showRateAfterBuyFreq, "rate_us_show_after_buy", 1) \
    X(showRateAfterPVPWins, "rate_us_show_after_pvp_win", 3) \
    X(startRateCooldown, "rate_us_start_cooldown", 10) \
    X(rateGameplayTime, "rate_us_show_after_gameplay_min", 30) \
    X(rateUsReqChallengeId, "rate_us_challenge_id", 1049) \
    X(rateUsMinUserEnters, "rate_us_min_game_enters", 10) \
    X(rateUsForcedCooldown, "rate_us_forced_cooldown", 180) \
    X(useCustomRateDialog, "rate_us_use_custom_dialog", 1) \
    X(isOfferwallEnabled, "offerwall_enabled", 1) \
    X(offerwallChallengeFrom, "offerwall_challenge_from", 1049) \
    X(isOfferwallForPayUsers, "offerwall_for_pay_users", 1) \
    X(suggestionShowCooldownMinutes, "suggestion_show_cooldown_minutes", 120) \
    X(suggestionButtonImage, "suggestion_button_image", 0) \
    X(ratingTableRadius, "rating_table_radius", 5) \
    X(globalAssetBundlesDownloadEnabled, "global_asset_bundles_download_enabled", 1) \
    X(piggybanksSystemIsActivated, "piggybanks_system_is_activated", 0) \
    X(usingCoroutineInPiggybankDialogActivation, "using_coroutine_in_piggybank_dialog_activation", 1) \
    X(notNewbiePlayerChallengeId, "not_newbie_player_challenge_id", 46) \
    X(maxPiggybanksAmount, "max_piggybanks_amount", 1) \
    X(shardsToForge, "shards_to_forge", 100) \
    X(isCheckResponses, "check_responses", 0) \
    X(oldUsersLastActiveDay, "old_users_last_active_day", 30) \
    X(interstitialIntervalSec, "interstitial_interval_sec", 300) \
    X(interstitialMissionInterval, "interstitial_mission_interval", 0) \
    X(interstitialShowForPayed, "interstitial_show_for_payed", 0) \
    X(interstitialRequiredChallenge, "interstitial_required_challenge", 1072) \
    X(stupidAiPveMaxChapter, "stupid_ai_pve_max_chapter", 1) \
    X(stupidAiPveMinChapter, "stupid_ai_pve_min_chapter", 0) \
    X(alterRewardChallenge, "alter_reward_challenge", 5142) \
    X(deckLimitRewardFirstChallenge, "deck_limit_reward_first_challenge", 5142) \
    X(deckLimitRewardSecondChallenge, "deck_limit_reward_second_challenge", 38) \
    X(missionLockChallenge, "mission_lock_challenge", 5142) \
    X(subsoffersSystemIsActivated, "subsoffers_system_is_activated", 0) \
    X(segmentedHealthStep, "segmented_health_step", 500) \
    X(segmentedMaxHealth, "segmented_max_health", 6000) \
    X(dailyRewardIsHiddenInBattle, "daily_reward_is_hidden_in_battle", 0) \
    X(initiativeBarIsActivated, "initiative_bar_is_activated", 1) \
    X(initiativeBarUnitInfoPanelIsActivated, "initiative_bar_unit_info_panel_is_activated", 1) \
    X(newBattleInfoPanelIsActivated, "new_battle_info_panel_is_activated", 1) \
    X(teamUnitPanelsAreActive, "team_unit_panels_are_active", 1) \
    X(craftLevel, "default_craft_level", 0) \
    X(additionalCraftChance, "additional_craft_chance", 1) \
    X(cardLevelUpChance_1, "card_levelup_chance_1", 250) \
    X(cardLevelUpChance_2, "card_levelup_chance_2", 125) \
    X(maxCardToDouble, "card_max_double_times", 1) \
    X(defaultRagePercent, "default_rage_percent", 75) \
    X(newRevolverOffersPerTime, "new_revolver_offers_per_time", 3) \
    X(newRevolverOffersCooldownInMinutes, "new_revolver_offers_cooldown_minutes", 1440) \
    X(ironRuneStartAmount, "iron_rune_start_amount", 5) \
    X(iceRuneStartAmount, "ice_rune_start_amount", 5) \
    X(fireRuneStartAmount, "fire_rune_start_amount", 5) \
    X(showAdsToUndefinedCountries, "show_ads_to_undefined_countries", 0) \
    X(allowDeleteAccount, "allow_delete_account", 1) \
    X(deletingAccountProcessDuration, "deleting_account_process_duration", 30) \
    X(noDeckFillChallenge, "no_deck_fill_challenge", 5142) \
    X(newSettingsMenuIsActivated, "new_settings_menu_is_activated", 0) \
    X(maxEnergy, "max_energy", 100) \
    X(energyCooldownTimeInSeconds, "energy_cooldown_time_seconds", 10) \
    X(energyMaxTimeThreshold, "energy_max_threshold_time", 1000) \
    X(fillEnergyPerTime, "fill_energy_per_time", 1) \
    X(maxDecksAmount, "max_decks_amount", 5) \
    X(defaultFreeDeckSlotsAmount, "default_free_deck_slots_amount", 3) \
    X(levelPowerCoefficient, "level_power_coefficient", 100) \
    X(cardLevelPowerMultiplier, "card_level_power_multiplier", 10) \
    X(showDisassembleCardUsedByDecksWarning, "show_disassemble_card_used_by_decks_warning", 1) \
    X(pvpSeasonMatchesForLeagueIdentification, "pvp_season_matches_for_league_identification", 0) \
    X(startAccountPvpRatingValue, "start_account_pvp_rating_value", 0) \
    X(minAccountPvpRatingValue, "min_account_pvp_rating_value", 0) \
    X(startAccountPvpLeague, "start_account_pvp_league", 0) \
    X(minPlayersAmountForLeagues, "min_players_amount_for_leagues", 0) \
    X(pvpSeasonTimeInDays, "pvp_season_time_days", 60) \
    X(pvpLeaguesTesterIsOn, "pvp_leagues_tester_is_on", 0) \
    X(pvpTokensMaxTimeThreshold, "pvp_tokens_max_threshold_time", 1000) \
    X(pvpTokensCooldownTimeInSeconds, "pvp_tokens_cooldown_time_seconds", 10) \
    X(maxTokens, "max_tokens", 100) \
    X(unidentifiedLeaguePlayersAreSeasonlyRewarded, "unidentified_league_players_are_seasonly_rewarded", 0) \
    X(pvpUnidentifiedLeagueBotSearchDuration, "pvp_unidentified_league_bot_search_duration_ms", 0) \
    X(minPlayersAmountForHighestLeagueActivation, "min_players_amount_for_highest_league_activation", 0) \
    X(pvpTestBotsAmount, "pvp_test_bots_amount", 0) \
    X(battlePassDurationDays, "battle_pass_duration_days", 28) \
    X(forceRefillCurrentBattlePassDbOnRewardsError, "refill_current_battlepass_on_rewards_error", 0) \
    X(premiumBattlePassPurchaseInappId, "premium_battlepass_purchase_inapp_id", 0) \
    X(premiumBattlePassWithLevelsPurchaseInappId, "premium_battlepass_with_levels_purchase_inapp_id", 0) \
    X(oneBattlePassLevelPurchaseInappId, "one_battlepass_level_purchase_inapp_id", 0) \
    X(fewBattlePassLevelsPurchaseInappId, "few_battlepass_levels_purchase_inapp_id", 0) \
    X(commonDailyTasksCount, "common_daily_tasks_count", 5) \
    X(premiumDailyTasksCount, "premium_daily_tasks_count", 2) \
    X(challengeForBattlePass, "challenge_for_battle_pass", 5142) \
    X(overwatchAdditionalTime, "overwatch_additional_time", 4000) \
    X(personalTournamentsPerTime, "personal_tournaments_per_time", 1) \
    X(personalTournamentsEndTimeSec, "personal_tournaments_end_time_sec", 86400) \
    X(personalTournamentsPointsInappId, "personal_tournaments_points_inapp_id", 344) \
    X(ChapterOneKillLimit, "chapter_1_kill_limit", 15) \
    X(ChapterTwoKillLimit, "chapter_2_kill_limit", 20) \
    X(ChapterThreeKillLimit, "chapter_3_kill_limit", 30) \
    X(ChapterFourKillLimit, "chapter_4_kill_limit", 30) \
    X(ChapterFiveKillLimit, "chapter_5_kill_limit", 60) \
    X(JuggernautDefensePercent, "juggernaut_defense_percent", 65) \
    X_UNKEYED(armorDeckScreenIsActivated, 1) \
    X_UNKEYED(matesDeckScreenIsActive, 1) \
    X_UNKEYED(currentBattlePassLastDayIdInVariablesDb, 0) \
    X_UNKEYED(currentBattlePassSeasonNumberIdInVariablesDb, 2) \
    X_UNKEYED(nextBattlePassStartDayIdInVariablesDb, 3) \
    X_UNKEYED(currentStartBpSeasonPosterBgKeyIdInVariablesDb, 4) \
    X_UNKEYED(currentStartBpSeasonPosterTextKeyIdInVariablesDb, 5) \
    X_UNKEYED(nextBattlePassSeasonNumberIdInVariablesDb, 6) \
    X_UNKEYED(nextBattlePassSeasonPosterBgKeyIdInVariablesDb, 7) \
    X_UNKEYED(nextBattlePassSeasonPosterTextKeyIdInVariablesDb, 8)

// Objects of this class hold no parameter data of their own; an instance only supplies the
// IDatabase interface, and every instance works on the same static fields. The key, not the field
// name, ties a parameter to its file, and the two can differ: accountCash0 is stored as
// "account_credits" and craftRunesPack1Size as "craft_runes_pack1_count". Renaming a field
// therefore affects code only. Changing a key cuts off existing files: their old key is logged as
// unknown, and the field keeps the value it had. A new keyed parameter needs just one entry in the
// list to be declared, loaded, saved and reset.
class GameParameters : public KorvaneServer::GameData::IDatabase {
public:
// Turns one list entry into one field: X(minRate, "rate_min", 4) becomes static inline int32_t
// minRate = 4, and the key is ignored at this point. Being inline, the field is defined right here
// and shared by every source file that includes the header, so no separate definition is needed in
// a .cpp. The defaults are integer constants, so the fields are initialised before any constructor
// of a global object runs, and such code already sees the default. The fields are ordinary
// writable integers: a value assigned directly in code is also what the next Save writes.
#define KORV_DECLARE_KEYED_PARAMETER(field, key, value) static inline int32_t field = value;
// Gives the same kind of field as a keyed entry, but the field never enters the key table. AddItem
// cannot reach it, not even by its field name: "matesDeckScreenIsActive" would be logged as
// unknown and the field would stay 1. Save leaves it out as well, so the count at the head of a
// saved file covers the keyed entries alone. ResetForTests still restores it, because that
// expansion handles both kinds. To let files set such a parameter, change its entry to X and give
// it a key; the table, Save and the reset then pick it up with no other edit.
#define KORV_DECLARE_UNKEYED_PARAMETER(field, value) static inline int32_t field = value;
    // All fields come from this one line, so a compile error in an entry may be reported here.
    // Every entry but the last must end in a backslash, since a line without one ends the list. Do
    // not put a // comment inside the list: lines are joined before comments are removed, so it
    // would swallow every entry after it. A repeated field name fails to compile, while a repeated
    // key is not caught by the compiler. The helper macros are undefined straight afterwards, but
    // KORV_GAME_PARAMETERS has to stay defined because the .cpp expands it again.
    KORV_GAME_PARAMETERS(KORV_DECLARE_KEYED_PARAMETER, KORV_DECLARE_UNKEYED_PARAMETER)
#undef KORV_DECLARE_KEYED_PARAMETER
#undef KORV_DECLARE_UNKEYED_PARAMETER

    // Sets the parameter whose key is name; an unknown key is logged and changes nothing.
    static void AddItem(const std::string& name, int32_t value);
    // The static file forms take a reader or writer, since they cannot share the
    // stream signature of the IDatabase members (which wrap them).
    // Reads a parameters file; each pair goes through AddItem.
    static void Load(korv::BinaryReader& reader);
    // Writes every keyed parameter, in declaration order, with its current value.
    static void Save(korv::BinaryWriter& writer);

    // The id of the free deck of a hero armour (0 to 3), from the parameters as
    // they were at the first call since the last Clear.
    static int32_t GetArmorFreeDeckId(int armorType);

    // Restores every built-in default and drops the free-deck cache.
    static void ResetForTests();

    // This name goes to GetColumn together with the column name when a design-table row is read;
    // it is not the name that GetFileName returns, so the two must not be swapped. A row with
    // "name" max_energy and "value" 120 passes through the map form of AddItem to the static one
    // and changes maxEnergy from its default 100 to 120. Rows build on what is already there: if a
    // later set of rows has no max_energy, the field stays at 120, even when Clear was called in
    // between, as Clear does not touch parameter values.
    std::string GetTableName() override { return "game_parameters"; }
    // Drops only the free-deck cache; the parameter values stay.
    void Clear() override;
    // A design-table row with the columns "name" (string) and "value" (int).
    void AddItem(const ValuesMap& map) override;
    // Wraps the caller's stream in a BinaryWriter for the length of the call and hands over to the
    // static form. The result is a full snapshot, not a list of changes: if only maxEnergy was
    // altered, rate_min is still written with its default 4. Loading such a file later assigns
    // every key it holds, so a default that has since been changed in the list is overridden by
    // the saved value. The free-deck cache is not written, as it can be rebuilt from the four
    // free-deck parameters, which are.
    void Save(korv::Stream& stream) override;
    // Wraps the stream in a BinaryReader and hands over to the static form. Pairs take effect one
    // by one as they are read: if reading throws in the third pair, the first two stay assigned.
    // Files therefore layer: when one file sets rate_min to 5 and the next does not name it,
    // minRate stays 5 and does not go back to 4. Loading does not touch the free-deck cache
    // either. Once GetArmorFreeDeckId has run, a new free_deck_scout changes freeDeckScout at
    // once, but the lookup returns the old id until Clear is called.
    void Load(korv::Stream& stream) override;
    // Names the parameters file, whereas GetTableName names the design table. Neither Load nor
    // Save uses this name: both work on a stream that the caller has already opened, so changing
    // the string alters nothing in how the content is read or written. The text parameters live in
    // a separate class with its own keys, and a text key in this file would only be logged as
    // unknown.
    std::string GetFileName() override { return "GameParameters"; }

private:
    using FieldTable = korv::Dictionary<std::string, int32_t*>;
    // Key -> parameter, for the keyed parameters in declaration order; built on first use.
    static const FieldTable& DataFields();

    // Free deck per armour type, indexed by the type's value; empty until first use.
    static inline std::vector<int32_t> _heroFreeDecks;
};
