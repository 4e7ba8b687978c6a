/*
 * Builds the list that describes each data table: its position, class name, table and file names,
 * version, and functions that reach the table, its row class and its row count. Tables come in
 * three kinds, generic ones, ones with their own format and parameter files, and a macro for each
 * kind turns a class name into an entry. The list is assembled on the first call of DataTables,
 * which also creates the table objects, and is numbered by position at the end. A separate list
 * holds the steps meant to follow loading; nothing here runs them.
 */
#include "data/tables/DataTableRegistry.h"

#include <deque>
#include <string>
#include <utility>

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
#include "data/tables/PowerConfigRarityDB.h"
#include "data/tables/MatesDataDB.h"
#include "data/tables/MissionsDB.h"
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
using KorvaneServer::GameData::PowerConfigRarityDB;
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
    // The conversion to IDatabase pointer gives the accessors of all tables one signature, so they
    // fit the same entry field.
    return &Table::Instance();
}

// The row class of a generic table, found through its AbstractDB base.
template <class ThisType, class DataType>
const korv::ClassInfo& RowClassOf(const KorvaneServer::GameData::AbstractDB<ThisType, DataType>*) {
    // The argument is unnamed because only its type matters: for ColorsDB the compiler matches the
    // base AbstractDB<ColorsDB, ColorData> and so finds DataType as ColorData.
    return DataType::StaticClassInfo();
}
// Saves each entry from naming its row class, which could then disagree with the table. It
// compiles only for a class derived from a single AbstractDB instance.
template <class Table>
const korv::ClassInfo& RowClass() {
    // The null pointer is never dereferenced; it only carries the type into overload deduction, so
    // no table object is needed.
    return RowClassOf(static_cast<const Table*>(nullptr));
}

// The rows a table holds.
template <class Table>
int32_t RowCount() {
    // The count is taken when the function is called, not when the entry is built, so it reflects
    // the rows held at that moment. The cast gives every table the same int32_t signature.
    return static_cast<int32_t>(Table::Count());
}

// A table with its own file format keeps its data in static members, so any
// object of its class loads them.
template <class Table>
IDatabase* Stateless() {
    // There is one such object for each Table type, created on the first call. OwnFormatTable asks
    // it for its names, and the function stored in the entry returns the same object later.
    static Table table;
    return &table;
}

// A name the table gives, kept for the process's lifetime.
const char* Kept(std::string name) {
    // A deque leaves existing elements in place when it grows at the end. In a vector, growth
    // would move the strings, and the pointers already handed out could dangle, above all for
    // short texts stored inside the string object.
    static std::deque<std::string> names;
    // The pointer stays valid only because nothing removes or alters a kept string. The move
    // avoids copying the text of the by-value parameter.
    return names.emplace_back(std::move(name)).c_str();
}

// tableClass is stored as a bare pointer without going through Kept; the macros pass a string
// literal, which lives as long as the program.
template <class Table>
DataTableEntry GenericTable(const char* tableClass) {
    // Asking for the instance here creates the singleton while the list is being built, so table
    // constructors must not call DataTables themselves.
    Table& table = Table::Instance();
    // The values fill the entry by position, so their order must match the members of
    // DataTableEntry. The leading 0 is a placeholder that Numbered replaces. Names and version are
    // captured now, whereas the last three are functions to be called later.
    return {0, tableClass, Kept(table.GetTableName()), Kept(table.GetFileName()), table.GetVersion(), &Singleton<Table>,
            &RowClass<Table>, &RowCount<Table>};
}

// rowCount comes from the caller because not every table of this kind has one; a null pointer
// means the entry offers no count.
template <class Table>
DataTableEntry OwnFormatTable(const char* tableClass, int32_t (*rowCount)()) {
    IDatabase* table = Stateless<Table>();
    // Two fields are left empty for this kind: the version is nullopt and the row class function
    // is null. Code that walks the list has to test both, and the row count, before using them.
    return {0, tableClass, Kept(table->GetTableName()), Kept(table->GetFileName()), std::nullopt, &Stateless<Table>,
            nullptr, rowCount};
}

// Takes the list by value so it can change the entries, then hands the same vector back by move.
std::vector<DataTableEntry> Numbered(std::vector<DataTableEntry> tables) {
    // Numbers start at 1: index 0 becomes 1, and ColorsDB at index 11 becomes 12. Inserting an
    // entry in the middle therefore shifts the number of each one after it.
    for (size_t i = 0; i < tables.size(); ++i) tables[i].number = static_cast<int>(i) + 1;
    return tables;
}

}  // namespace

// A table's entry names its class once; the table and file names and the
// version come from the table itself, the number from the entry's place.
#define KORV_GENERIC_TABLE(Table) GenericTable<Table>(#Table)
// Takes the address of RowCount<Table>, so the class must offer a static Count().
#define KORV_OWN_FORMAT_TABLE(Table) OwnFormatTable<Table>(#Table, &RowCount<Table>)
// Passes null for the count, so GameParameters and GameParametersStr need no Count().
#define KORV_PARAMETER_FILE(Table) OwnFormatTable<Table>(#Table, nullptr)

// Returns a reference to one shared constant list, so callers may keep pointers to its entries.
const std::vector<DataTableEntry>& DataTables() {
    // The braces evaluate their elements from left to right, so tables are created in the order
    // listed. A new table needs its header, a using declaration and one entry here, with the macro
    // that suits its format; the place of the entry decides its number.
    static const std::vector<DataTableEntry> tables = Numbered({
        KORV_GENERIC_TABLE(LanguagesDB),
        KORV_PARAMETER_FILE(GameParameters),
        KORV_PARAMETER_FILE(GameParametersStr),
        KORV_GENERIC_TABLE(PvpGroupsDB),
        KORV_GENERIC_TABLE(BuffsDB),
        KORV_GENERIC_TABLE(UpgradesDB),
        KORV_GENERIC_TABLE(UpgradeSlotsDB),
        KORV_GENERIC_TABLE(CraftChancesDB),
        KORV_GENERIC_TABLE(RewardsDB),
        KORV_GENERIC_TABLE(DailyRewardsDB),
        KORV_GENERIC_TABLE(WeaponsVisualDB),
        KORV_GENERIC_TABLE(ColorsDB),
        KORV_GENERIC_TABLE(MissionsDB),
        KORV_GENERIC_TABLE(CharactersDB),
        KORV_GENERIC_TABLE(ChallengesDB),
        KORV_GENERIC_TABLE(LevelExperienceDB),
        KORV_GENERIC_TABLE(InappsDB),
        KORV_GENERIC_TABLE(WeaponsDB),
        KORV_OWN_FORMAT_TABLE(UnitsDB),
        KORV_OWN_FORMAT_TABLE(CardsDB),
        KORV_OWN_FORMAT_TABLE(DecksDB),
        KORV_GENERIC_TABLE(AchievementsDB),
        KORV_GENERIC_TABLE(AchievementsByStoreDB),
        KORV_GENERIC_TABLE(SuggestionsDB),
        KORV_GENERIC_TABLE(RevolverSuggestionsDB),
        KORV_GENERIC_TABLE(AIDataDB),
        KORV_GENERIC_TABLE(CoolDownDB),
        KORV_GENERIC_TABLE(CraftGroupsDB),
        KORV_GENERIC_TABLE(RageDB),
        KORV_GENERIC_TABLE(AmmoDB),
        KORV_GENERIC_TABLE(ShopItemsTestDB),
        KORV_GENERIC_TABLE(PayingUserGroupsDB),
        KORV_GENERIC_TABLE(RevolverSuggestionsCountDB),
        KORV_GENERIC_TABLE(SkullsBoxesDB),
        KORV_GENERIC_TABLE(SaveCardDB),
        KORV_GENERIC_TABLE(ShopCategoriesDB),
        KORV_GENERIC_TABLE(ShopSubCategoriesDB),
        KORV_GENERIC_TABLE(ShopResourcesDB),
        KORV_GENERIC_TABLE(OfferVariantsDB),
        KORV_GENERIC_TABLE(OfferVariantItemsDB),
        KORV_GENERIC_TABLE(ShopCardIconsDB),
        KORV_GENERIC_TABLE(RewardsForBuysDB),
        KORV_GENERIC_TABLE(CardTypesGroupedDB),
        KORV_GENERIC_TABLE(LootboxCategoriesDB),
        KORV_GENERIC_TABLE(LootboxesDB),
        KORV_GENERIC_TABLE(LootboxPricesDB),
        KORV_GENERIC_TABLE(PiggybanksDB),
        KORV_GENERIC_TABLE(PiggybankItemsDB),
        KORV_GENERIC_TABLE(TournamentsDB),
        KORV_GENERIC_TABLE(TournamentGroupsDB),
        KORV_GENERIC_TABLE(TournamentRulesDB),
        KORV_GENERIC_TABLE(TournamentsPlaceRewardsDB),
        KORV_GENERIC_TABLE(TournamentGroupRewardsDB),
        KORV_GENERIC_TABLE(BuffGroupsDB),
        KORV_GENERIC_TABLE(UpgradeGroupsDB),
        KORV_GENERIC_TABLE(SubscriptionOffersDB),
        KORV_GENERIC_TABLE(SubscriptionOfferItemsDB),
        KORV_GENERIC_TABLE(MatesDataDB),
        KORV_GENERIC_TABLE(RunesDB),
        KORV_GENERIC_TABLE(CraftRunesSettingsDB),
        KORV_GENERIC_TABLE(DoubleCardDB),
        KORV_GENERIC_TABLE(NewRevolverOffersDB),
        KORV_GENERIC_TABLE(ArmorTraitsDB),
        KORV_GENERIC_TABLE(LevelPricesDB),
        KORV_GENERIC_TABLE(PowerConfigRarityDB),
        KORV_GENERIC_TABLE(DeckSlotsDB),
        KORV_GENERIC_TABLE(PvpLeaguesDB),
        KORV_GENERIC_TABLE(StatusesDB),
        KORV_GENERIC_TABLE(PvpSeasonPlaceRewardsDB),
        KORV_GENERIC_TABLE(BattlePassLevelsDB),
        KORV_GENERIC_TABLE(BattlePassRewardsDB),
        KORV_GENERIC_TABLE(DailyTasksDB),
        KORV_GENERIC_TABLE(DailyTaskRulesDB),
        KORV_GENERIC_TABLE(SurvivalWavesInfoDB),
        KORV_GENERIC_TABLE(PersonalTournamentsDB),
        KORV_GENERIC_TABLE(PersonalTournamentsRulesDB),
        KORV_GENERIC_TABLE(PersonalTournamentsSlotsDB),
        KORV_GENERIC_TABLE(PersonalTournamentsSlotsConnectionsDB),
    });
    return tables;
}

#undef KORV_GENERIC_TABLE
#undef KORV_OWN_FORMAT_TABLE
#undef KORV_PARAMETER_FILE

// Gives the steps as plain function pointers without calling them; the caller decides when they
// run.
const std::vector<void (*)()>& DataPostLoadSteps() {
    // CardsDB::Link must be callable without an object and take no arguments to fit the element
    // type. Steps that depend on each other belong here in the order they are to run.
    static const std::vector<void (*)()> steps = {&CardsDB::Link};
    return steps;
}
