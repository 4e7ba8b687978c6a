#include "data/tables/DataTableRegistry.h"

#include "data/economy/AchievementsByStoreDB.h"
#include "data/economy/AchievementsDB.h"
#include "data/economy/BattlePassLevelsDB.h"
#include "data/economy/BattlePassRewardsDB.h"
#include "data/economy/DailyRewardsDB.h"
#include "data/economy/DailyTaskRulesDB.h"
#include "data/economy/DailyTasksDB.h"
#include "data/economy/InappsDB.h"
#include "data/economy/LootboxCategoriesDB.h"
#include "data/economy/LootboxPricesDB.h"
#include "data/economy/LootboxesDB.h"
#include "data/economy/NewRevolverOffersDB.h"
#include "data/economy/OfferVariantItemsDB.h"
#include "data/economy/OfferVariantsDB.h"
#include "data/economy/PayingUserGroupsDB.h"
#include "data/economy/PersonalTournamentsDB.h"
#include "data/economy/PersonalTournamentsRulesDB.h"
#include "data/economy/PersonalTournamentsSlotsConnectionsDB.h"
#include "data/economy/PersonalTournamentsSlotsDB.h"
#include "data/economy/PiggybankItemsDB.h"
#include "data/economy/PiggybanksDB.h"
#include "data/economy/PvpGroupsDB.h"
#include "data/economy/PvpLeaguesDB.h"
#include "data/economy/PvpSeasonPlaceRewardsDB.h"
#include "data/economy/RevolverSuggestionsCountDB.h"
#include "data/economy/RevolverSuggestionsDB.h"
#include "data/economy/ShopCardIconsDB.h"
#include "data/economy/ShopCategoriesDB.h"
#include "data/economy/ShopItemsTestDB.h"
#include "data/economy/ShopResourcesDB.h"
#include "data/economy/ShopSubCategoriesDB.h"
#include "data/economy/SkullsBoxesDB.h"
#include "data/economy/SubscriptionOfferItemsDB.h"
#include "data/economy/SubscriptionOffersDB.h"
#include "data/economy/SuggestionsDB.h"
#include "data/economy/TournamentGroupRewardsDB.h"
#include "data/economy/TournamentGroupsDB.h"
#include "data/economy/TournamentRulesDB.h"
#include "data/economy/TournamentsDB.h"
#include "data/economy/TournamentsPlaceRewardsDB.h"
#include "data/tables/AIDataDB.h"
#include "data/tables/AmmoDB.h"
#include "data/tables/ArmorTraitsDB.h"
#include "data/tables/BuffGroupsDB.h"
#include "data/tables/BuffsDB.h"
#include "data/tables/CardTypesGroupedDB.h"
#include "data/tables/CardsDB.h"
#include "data/tables/ChallengesDB.h"
#include "data/tables/CharactersDB.h"
#include "data/tables/ColorsDB.h"
#include "data/tables/CoolDownDB.h"
#include "data/tables/CraftChancesDB.h"
#include "data/tables/CraftGroupsDB.h"
#include "data/tables/CraftRunesSettingsDB.h"
#include "data/tables/DeckSlotsDB.h"
#include "data/tables/DecksDB.h"
#include "data/tables/DoubleCardDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/GameParametersStr.h"
#include "data/tables/LanguagesDB.h"
#include "data/tables/LevelExperienceDB.h"
#include "data/tables/LevelPricesDB.h"
#include "data/tables/MatesDataDB.h"
#include "data/tables/MissionsDB.h"
#include "data/tables/PowerConfigRarityDB.h"
#include "data/tables/RageDB.h"
#include "data/tables/RewardsDB.h"
#include "data/tables/RewardsForBuysDB.h"
#include "data/tables/RunesDB.h"
#include "data/tables/SaveCardDB.h"
#include "data/tables/StatusesDB.h"
#include "data/tables/SurvivalWavesInfoDB.h"
#include "data/tables/UnitsDB.h"
#include "data/tables/UpgradeGroupsDB.h"
#include "data/tables/UpgradeSlotsDB.h"
#include "data/tables/UpgradesDB.h"
#include "data/tables/WeaponsDB.h"
#include "data/tables/WeaponsVisualDB.h"

using KorvaneServer::GameData::AIDataDB;
using KorvaneServer::GameData::AchievementsByStoreDB;
using KorvaneServer::GameData::AchievementsDB;
using KorvaneServer::GameData::AmmoDB;
using KorvaneServer::GameData::ArmorTraitsDB;
using KorvaneServer::GameData::BattlePassLevelsDB;
using KorvaneServer::GameData::BattlePassRewardsDB;
using KorvaneServer::GameData::BuffGroupsDB;
using KorvaneServer::GameData::BuffsDB;
using KorvaneServer::GameData::CardTypesGroupedDB;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::ChallengesDB;
using KorvaneServer::GameData::CharactersDB;
using KorvaneServer::GameData::ColorsDB;
using KorvaneServer::GameData::CoolDownDB;
using KorvaneServer::GameData::CraftChancesDB;
using KorvaneServer::GameData::CraftGroupsDB;
using KorvaneServer::GameData::CraftRunesSettingsDB;
using KorvaneServer::GameData::DailyRewardsDB;
using KorvaneServer::GameData::DailyTaskRulesDB;
using KorvaneServer::GameData::DailyTasksDB;
using KorvaneServer::GameData::DeckSlotsDB;
using KorvaneServer::GameData::DecksDB;
using KorvaneServer::GameData::DoubleCardDB;
using KorvaneServer::GameData::IDatabase;
using KorvaneServer::GameData::InappsDB;
using KorvaneServer::GameData::LanguagesDB;
using KorvaneServer::GameData::LevelExperienceDB;
using KorvaneServer::GameData::LevelPricesDB;
using KorvaneServer::GameData::LootboxCategoriesDB;
using KorvaneServer::GameData::LootboxPricesDB;
using KorvaneServer::GameData::LootboxesDB;
using KorvaneServer::GameData::MatesDataDB;
using KorvaneServer::GameData::MissionsDB;
using KorvaneServer::GameData::NewRevolverOffersDB;
using KorvaneServer::GameData::OfferVariantItemsDB;
using KorvaneServer::GameData::OfferVariantsDB;
using KorvaneServer::GameData::PayingUserGroupsDB;
using KorvaneServer::GameData::PersonalTournamentsDB;
using KorvaneServer::GameData::PersonalTournamentsRulesDB;
using KorvaneServer::GameData::PersonalTournamentsSlotsConnectionsDB;
using KorvaneServer::GameData::PersonalTournamentsSlotsDB;
using KorvaneServer::GameData::PiggybankItemsDB;
using KorvaneServer::GameData::PiggybanksDB;
using KorvaneServer::GameData::PowerConfigRarityDB;
using KorvaneServer::GameData::PvpGroupsDB;
using KorvaneServer::GameData::PvpLeaguesDB;
using KorvaneServer::GameData::PvpSeasonPlaceRewardsDB;
using KorvaneServer::GameData::RageDB;
using KorvaneServer::GameData::RevolverSuggestionsCountDB;
using KorvaneServer::GameData::RevolverSuggestionsDB;
using KorvaneServer::GameData::RewardsDB;
using KorvaneServer::GameData::RewardsForBuysDB;
using KorvaneServer::GameData::RunesDB;
using KorvaneServer::GameData::SaveCardDB;
using KorvaneServer::GameData::ShopCardIconsDB;
using KorvaneServer::GameData::ShopCategoriesDB;
using KorvaneServer::GameData::ShopItemsTestDB;
using KorvaneServer::GameData::ShopResourcesDB;
using KorvaneServer::GameData::ShopSubCategoriesDB;
using KorvaneServer::GameData::SkullsBoxesDB;
using KorvaneServer::GameData::StatusesDB;
using KorvaneServer::GameData::SubscriptionOfferItemsDB;
using KorvaneServer::GameData::SubscriptionOffersDB;
using KorvaneServer::GameData::SuggestionsDB;
using KorvaneServer::GameData::SurvivalWavesInfoDB;
using KorvaneServer::GameData::TournamentGroupRewardsDB;
using KorvaneServer::GameData::TournamentGroupsDB;
using KorvaneServer::GameData::TournamentRulesDB;
using KorvaneServer::GameData::TournamentsDB;
using KorvaneServer::GameData::TournamentsPlaceRewardsDB;
using KorvaneServer::GameData::UnitsDB;
using KorvaneServer::GameData::UpgradeGroupsDB;
using KorvaneServer::GameData::UpgradeSlotsDB;
using KorvaneServer::GameData::UpgradesDB;
using KorvaneServer::GameData::WeaponsDB;
using KorvaneServer::GameData::WeaponsVisualDB;

namespace {

// A generic table: its singleton.
template <class Table>
IDatabase* Singleton() {
    return &Table::Instance();
}

// The row class of a generic table, found through its AbstractDB base.
template <class ThisType, class DataType>
const korv::ClassInfo& RowClassOf(const KorvaneServer::GameData::AbstractDB<ThisType, DataType>*) {
    return DataType::StaticClassInfo();
}
template <class Table>
const korv::ClassInfo& RowClass() {
    return RowClassOf(static_cast<const Table*>(nullptr));
}

// The rows a table holds.
template <class Table>
int32_t RowCount() {
    return static_cast<int32_t>(Table::Count());
}

// A table with its own file format keeps its data in static members, so any
// object of its class loads them.
template <class Table>
IDatabase* Stateless() {
    static Table table;
    return &table;
}

}  // namespace

// A generic table's line reads
//   {n, "XxxDB", "table_name", "XxxDB", version, &Singleton<XxxDB>, &RowClass<XxxDB>, &RowCount<XxxDB>},
// and a table with its own file format
//   {n, "XxxDB", "table_name", "FileName", std::nullopt, &Stateless<XxxDB>, nullptr, &RowCount<XxxDB>},
const std::vector<DataTableEntry>& DataTables() {
    static const std::vector<DataTableEntry> tables = {
        {1, "LanguagesDB", "languages", "LanguagesDB", 1, &Singleton<LanguagesDB>, &RowClass<LanguagesDB>, &RowCount<LanguagesDB>},
        {2, "GameParameters", "game_parameters", "GameParameters", std::nullopt, &Stateless<GameParameters>},
        {3, "GameParametersStr", "game_parameters_str", "GameParametersStr", std::nullopt, &Stateless<GameParametersStr>},
        {4, "PvpGroupsDB", "pvp_groups", "PvpGroupsDB", 1, &Singleton<PvpGroupsDB>, &RowClass<PvpGroupsDB>, &RowCount<PvpGroupsDB>},
        {5, "BuffsDB", "buffs", "BuffsDB", 1, &Singleton<BuffsDB>, &RowClass<BuffsDB>, &RowCount<BuffsDB>},
        {6, "UpgradesDB", "upgrades", "UpgradesDB", 1, &Singleton<UpgradesDB>, &RowClass<UpgradesDB>, &RowCount<UpgradesDB>},
        {7, "UpgradeSlotsDB", "upgrades_slots", "UpgradeSlotsDB", 1, &Singleton<UpgradeSlotsDB>, &RowClass<UpgradeSlotsDB>, &RowCount<UpgradeSlotsDB>},
        {8, "CraftChancesDB", "craft_chances", "CraftChancesDB", 1, &Singleton<CraftChancesDB>, &RowClass<CraftChancesDB>, &RowCount<CraftChancesDB>},
        {9, "RewardsDB", "rewards_view", "RewardsDB", 1, &Singleton<RewardsDB>, &RowClass<RewardsDB>, &RowCount<RewardsDB>},
        {10, "DailyRewardsDB", "progressive_rewards", "DailyRewardsDB", 1, &Singleton<DailyRewardsDB>, &RowClass<DailyRewardsDB>, &RowCount<DailyRewardsDB>},
        {11, "WeaponsVisualDB", "weapons_visual", "WeaponsVisualDB", 1, &Singleton<WeaponsVisualDB>, &RowClass<WeaponsVisualDB>, &RowCount<WeaponsVisualDB>},
        {12, "ColorsDB", "colors", "ColorsDB", 1, &Singleton<ColorsDB>, &RowClass<ColorsDB>, &RowCount<ColorsDB>},
        {13, "MissionsDB", "missions_view", "MissionsDB", 2, &Singleton<MissionsDB>, &RowClass<MissionsDB>, &RowCount<MissionsDB>},
        {14, "CharactersDB", "characters_view", "CharactersDB", 1, &Singleton<CharactersDB>, &RowClass<CharactersDB>, &RowCount<CharactersDB>},
        {15, "ChallengesDB", "challenges", "ChallengesDB", 1, &Singleton<ChallengesDB>, &RowClass<ChallengesDB>, &RowCount<ChallengesDB>},
        {16, "LevelExperienceDB", "level_experience", "LevelExperienceDB", 1, &Singleton<LevelExperienceDB>, &RowClass<LevelExperienceDB>, &RowCount<LevelExperienceDB>},
        {17, "InappsDB", "inapps", "InappsDB", 1, &Singleton<InappsDB>, &RowClass<InappsDB>, &RowCount<InappsDB>},
        {18, "WeaponsDB", "weapons", "WeaponsDB", 1, &Singleton<WeaponsDB>, &RowClass<WeaponsDB>, &RowCount<WeaponsDB>},
        {19, "UnitsDB", "units_view", "Units", std::nullopt, &Stateless<UnitsDB>, nullptr, &RowCount<UnitsDB>},
        {20, "CardsDB", "cards", "Cards", std::nullopt, &Stateless<CardsDB>, nullptr, &RowCount<CardsDB>},
        {21, "DecksDB", "decks_view", "Decks", std::nullopt, &Stateless<DecksDB>, nullptr, &RowCount<DecksDB>},
        {22, "AchievementsDB", "achievements", "AchievementsDB", 1, &Singleton<AchievementsDB>, &RowClass<AchievementsDB>, &RowCount<AchievementsDB>},
        {23, "AchievementsByStoreDB", "achievements_by_store", "AchievementsByStoreDB", 1, &Singleton<AchievementsByStoreDB>, &RowClass<AchievementsByStoreDB>, &RowCount<AchievementsByStoreDB>},
        {24, "SuggestionsDB", "suggestions", "SuggestionsDB", 1, &Singleton<SuggestionsDB>, &RowClass<SuggestionsDB>, &RowCount<SuggestionsDB>},
        {25, "RevolverSuggestionsDB", "revolver_suggestions", "RevolverSuggestionsDB", 1, &Singleton<RevolverSuggestionsDB>, &RowClass<RevolverSuggestionsDB>, &RowCount<RevolverSuggestionsDB>},
        {26, "AIDataDB", "ai_data", "AIDataDB", 1, &Singleton<AIDataDB>, &RowClass<AIDataDB>, &RowCount<AIDataDB>},
        {27, "CoolDownDB", "cooldown", "CoolDownDB", 1, &Singleton<CoolDownDB>, &RowClass<CoolDownDB>, &RowCount<CoolDownDB>},
        {28, "CraftGroupsDB", "craft_groups", "CraftGroupsDB", 1, &Singleton<CraftGroupsDB>, &RowClass<CraftGroupsDB>, &RowCount<CraftGroupsDB>},
        {29, "RageDB", "rage", "RageDB", 1, &Singleton<RageDB>, &RowClass<RageDB>, &RowCount<RageDB>},
        {30, "AmmoDB", "ammo", "AmmoDB", 1, &Singleton<AmmoDB>, &RowClass<AmmoDB>, &RowCount<AmmoDB>},
        {31, "ShopItemsTestDB", "shop_items_test", "ShopItemsTestDB", 1, &Singleton<ShopItemsTestDB>, &RowClass<ShopItemsTestDB>, &RowCount<ShopItemsTestDB>},
        {32, "PayingUserGroupsDB", "paying_user_groups", "PayingUserGroupsDB", 1, &Singleton<PayingUserGroupsDB>, &RowClass<PayingUserGroupsDB>, &RowCount<PayingUserGroupsDB>},
        {33, "RevolverSuggestionsCountDB", "revolver_suggestions_count", "RevolverSuggestionsCountDB", 1, &Singleton<RevolverSuggestionsCountDB>, &RowClass<RevolverSuggestionsCountDB>, &RowCount<RevolverSuggestionsCountDB>},
        {34, "SkullsBoxesDB", "skulls_boxes", "SkullsBoxesDB", 1, &Singleton<SkullsBoxesDB>, &RowClass<SkullsBoxesDB>, &RowCount<SkullsBoxesDB>},
        {35, "SaveCardDB", "card_save_price", "SaveCardDB", 1, &Singleton<SaveCardDB>, &RowClass<SaveCardDB>, &RowCount<SaveCardDB>},
        {36, "ShopCategoriesDB", "shop_categories", "ShopCategoriesDB", 1, &Singleton<ShopCategoriesDB>, &RowClass<ShopCategoriesDB>, &RowCount<ShopCategoriesDB>},
        {37, "ShopSubCategoriesDB", "shop_subcategories", "ShopSubCategoriesDB", 1, &Singleton<ShopSubCategoriesDB>, &RowClass<ShopSubCategoriesDB>, &RowCount<ShopSubCategoriesDB>},
        {38, "ShopResourcesDB", "shop_resources", "ShopResourcesDB", 1, &Singleton<ShopResourcesDB>, &RowClass<ShopResourcesDB>, &RowCount<ShopResourcesDB>},
        {39, "OfferVariantsDB", "offer_variants", "OfferVariantsDB", 1, &Singleton<OfferVariantsDB>, &RowClass<OfferVariantsDB>, &RowCount<OfferVariantsDB>},
        {40, "OfferVariantItemsDB", "offer_variant_items", "OfferVariantItemsDB", 1, &Singleton<OfferVariantItemsDB>, &RowClass<OfferVariantItemsDB>, &RowCount<OfferVariantItemsDB>},
        {41, "ShopCardIconsDB", "shop_card_icons", "ShopCardIconsDB", 1, &Singleton<ShopCardIconsDB>, &RowClass<ShopCardIconsDB>, &RowCount<ShopCardIconsDB>},
        {42, "RewardsForBuysDB", "rewards_for_buys", "RewardsForBuysDB", 1, &Singleton<RewardsForBuysDB>, &RowClass<RewardsForBuysDB>, &RowCount<RewardsForBuysDB>},
        {43, "CardTypesGroupedDB", "card_types_grouped", "CardTypesGroupedDB", 1, &Singleton<CardTypesGroupedDB>, &RowClass<CardTypesGroupedDB>, &RowCount<CardTypesGroupedDB>},
        {44, "LootboxCategoriesDB", "lootbox_categories", "LootboxCategoriesDB", 1, &Singleton<LootboxCategoriesDB>, &RowClass<LootboxCategoriesDB>, &RowCount<LootboxCategoriesDB>},
        {45, "LootboxesDB", "lootboxes", "LootboxesDB", 1, &Singleton<LootboxesDB>, &RowClass<LootboxesDB>, &RowCount<LootboxesDB>},
        {46, "LootboxPricesDB", "lootboxes_prices", "LootboxPricesDB", 1, &Singleton<LootboxPricesDB>, &RowClass<LootboxPricesDB>, &RowCount<LootboxPricesDB>},
        {47, "PiggybanksDB", "piggybanks", "PiggybanksDB", 1, &Singleton<PiggybanksDB>, &RowClass<PiggybanksDB>, &RowCount<PiggybanksDB>},
        {48, "PiggybankItemsDB", "piggybank_item", "PiggybankItemsDB", 1, &Singleton<PiggybankItemsDB>, &RowClass<PiggybankItemsDB>, &RowCount<PiggybankItemsDB>},
        {49, "TournamentsDB", "tournaments", "TournamentsDB", 1, &Singleton<TournamentsDB>, &RowClass<TournamentsDB>, &RowCount<TournamentsDB>},
        {50, "TournamentGroupsDB", "tournament_groups", "TournamentGroupsDB", 1, &Singleton<TournamentGroupsDB>, &RowClass<TournamentGroupsDB>, &RowCount<TournamentGroupsDB>},
        {51, "TournamentRulesDB", "tournament_rules", "TournamentRulesDB", 1, &Singleton<TournamentRulesDB>, &RowClass<TournamentRulesDB>, &RowCount<TournamentRulesDB>},
        {52, "TournamentsPlaceRewardsDB", "tournament_place_rewards", "TournamentsPlaceRewardsDB", 1, &Singleton<TournamentsPlaceRewardsDB>, &RowClass<TournamentsPlaceRewardsDB>, &RowCount<TournamentsPlaceRewardsDB>},
        {53, "TournamentGroupRewardsDB", "tournament_group_rewards", "TournamentGroupRewardsDB", 1, &Singleton<TournamentGroupRewardsDB>, &RowClass<TournamentGroupRewardsDB>, &RowCount<TournamentGroupRewardsDB>},
        {54, "BuffGroupsDB", "buff_groups", "BuffGroupsDB", 1, &Singleton<BuffGroupsDB>, &RowClass<BuffGroupsDB>, &RowCount<BuffGroupsDB>},
        {55, "UpgradeGroupsDB", "upgrade_groups", "UpgradeGroupsDB", 1, &Singleton<UpgradeGroupsDB>, &RowClass<UpgradeGroupsDB>, &RowCount<UpgradeGroupsDB>},
        {56, "SubscriptionOffersDB", "subscription_offers", "SubscriptionOffersDB", 1, &Singleton<SubscriptionOffersDB>, &RowClass<SubscriptionOffersDB>, &RowCount<SubscriptionOffersDB>},
        {57, "SubscriptionOfferItemsDB", "subscription_offers_items", "SubscriptionOfferItemsDB", 1, &Singleton<SubscriptionOfferItemsDB>, &RowClass<SubscriptionOfferItemsDB>, &RowCount<SubscriptionOfferItemsDB>},
        {58, "MatesDataDB", "mates_data", "MatesDataDB", 1, &Singleton<MatesDataDB>, &RowClass<MatesDataDB>, &RowCount<MatesDataDB>},
        {59, "RunesDB", "runes", "RunesDB", 1, &Singleton<RunesDB>, &RowClass<RunesDB>, &RowCount<RunesDB>},
        {60, "CraftRunesSettingsDB", "craft_runes_settings", "CraftRunesSettingsDB", 1, &Singleton<CraftRunesSettingsDB>, &RowClass<CraftRunesSettingsDB>, &RowCount<CraftRunesSettingsDB>},
        {61, "DoubleCardDB", "double_card_prices", "DoubleCardDB", 1, &Singleton<DoubleCardDB>, &RowClass<DoubleCardDB>, &RowCount<DoubleCardDB>},
        {62, "NewRevolverOffersDB", "new_revolver_offers", "NewRevolverOffersDB", 1, &Singleton<NewRevolverOffersDB>, &RowClass<NewRevolverOffersDB>, &RowCount<NewRevolverOffersDB>},
        {63, "ArmorTraitsDB", "armor_traits", "ArmorTraitsDB", 1, &Singleton<ArmorTraitsDB>, &RowClass<ArmorTraitsDB>, &RowCount<ArmorTraitsDB>},
        {64, "LevelPricesDB", "level_prices", "LevelPricesDB", 1, &Singleton<LevelPricesDB>, &RowClass<LevelPricesDB>, &RowCount<LevelPricesDB>},
        {65, "PowerConfigRarityDB", "power_config_rarity_multipliers", "PowerConfigRarityDB", 1, &Singleton<PowerConfigRarityDB>, &RowClass<PowerConfigRarityDB>, &RowCount<PowerConfigRarityDB>},
        {66, "DeckSlotsDB", "deck_slots", "DeckSlotsDB", 1, &Singleton<DeckSlotsDB>, &RowClass<DeckSlotsDB>, &RowCount<DeckSlotsDB>},
        {67, "PvpLeaguesDB", "pvp_leagues_data", "PvpLeaguesDB", 1, &Singleton<PvpLeaguesDB>, &RowClass<PvpLeaguesDB>, &RowCount<PvpLeaguesDB>},
        {68, "StatusesDB", "statuses_data", "StatusesDB", 1, &Singleton<StatusesDB>, &RowClass<StatusesDB>, &RowCount<StatusesDB>},
        {69, "PvpSeasonPlaceRewardsDB", "pvp_season_place_rewards", "PvpSeasonPlaceRewardsDB", 1, &Singleton<PvpSeasonPlaceRewardsDB>, &RowClass<PvpSeasonPlaceRewardsDB>, &RowCount<PvpSeasonPlaceRewardsDB>},
        {70, "BattlePassLevelsDB", "battle_pass_levels", "BattlePassLevelsDB", 1, &Singleton<BattlePassLevelsDB>, &RowClass<BattlePassLevelsDB>, &RowCount<BattlePassLevelsDB>},
        {71, "BattlePassRewardsDB", "battle_pass_rewards", "BattlePassRewardsDB", 1, &Singleton<BattlePassRewardsDB>, &RowClass<BattlePassRewardsDB>, &RowCount<BattlePassRewardsDB>},
        {72, "DailyTasksDB", "daily_tasks", "DailyTasksDB", 1, &Singleton<DailyTasksDB>, &RowClass<DailyTasksDB>, &RowCount<DailyTasksDB>},
        {73, "DailyTaskRulesDB", "daily_tasks_rules", "DailyTaskRulesDB", 1, &Singleton<DailyTaskRulesDB>, &RowClass<DailyTaskRulesDB>, &RowCount<DailyTaskRulesDB>},
        {74, "SurvivalWavesInfoDB", "survival_waves_info", "SurvivalWavesInfoDB", 1, &Singleton<SurvivalWavesInfoDB>, &RowClass<SurvivalWavesInfoDB>, &RowCount<SurvivalWavesInfoDB>},
        {75, "PersonalTournamentsDB", "personal_tournaments", "PersonalTournamentsDB", 1, &Singleton<PersonalTournamentsDB>, &RowClass<PersonalTournamentsDB>, &RowCount<PersonalTournamentsDB>},
        {76, "PersonalTournamentsRulesDB", "personal_tournaments_rules", "PersonalTournamentsRulesDB", 1, &Singleton<PersonalTournamentsRulesDB>, &RowClass<PersonalTournamentsRulesDB>, &RowCount<PersonalTournamentsRulesDB>},
        {77, "PersonalTournamentsSlotsDB", "personal_tournaments_slots", "PersonalTournamentsSlotsDB", 1, &Singleton<PersonalTournamentsSlotsDB>, &RowClass<PersonalTournamentsSlotsDB>, &RowCount<PersonalTournamentsSlotsDB>},
        {78, "PersonalTournamentsSlotsConnectionsDB", "personal_tournaments_slots_connections", "PersonalTournamentsSlotsConnectionsDB", 1, &Singleton<PersonalTournamentsSlotsConnectionsDB>, &RowClass<PersonalTournamentsSlotsConnectionsDB>, &RowCount<PersonalTournamentsSlotsConnectionsDB>},
    };
    return tables;
}

const std::vector<void (*)()>& DataPostLoadSteps() {
    static const std::vector<void (*)()> steps = {&CardsDB::Link};
    return steps;
}
