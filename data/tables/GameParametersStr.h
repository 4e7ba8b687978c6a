#pragma once
// The game's text parameters. Every parameter is a static field with a built-in
// default; the "GameParametersStr" file assigns values by key:
//   int32 count, then count x (string key, string value).

#include <cstdint>
#include <string>

#include "core/Dictionary.h"
#include "core/Stream.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/IDatabase.h"

// Every parameter once, in declaration order: X(field, "key in the file", default).
#define KORV_GAME_PARAMETERS_STR(X)                                                          \
    X(analyticsEnabledCountries, "analytics_enable_countries", "")                           \
    X(currencyConverterAPIKey, "currency_converter_api_key", DefaultCurrencyConverterAPIKey()) \
    X(advUnallowedCountries, "adv_unallowed_countries", "")                                  \
    X(defaultDeckName, "default_deck_name", "Default")                                       \
    X(revloverBgName, "revolver_bg_name", "defaultrevolver")                                 \
    X(defaultStartSeasonPosterBgKey, "default_start_season_poster_bg_key", "BP_new_juggernaut") \
    X(defaultStartSeasonPosterTextKey, "default_start_season_poster_text_key", "battle_pass_poster_text")

class GameParametersStr : public KorvaneServer::GameData::IDatabase {
    // The currency-conversion service key: the environment variable
    // KORVANE_CURRENCY_CONVERTER_KEY when set, else empty. The build carries no key.
    static std::string DefaultCurrencyConverterAPIKey();

public:
#define KORV_DECLARE_STR_PARAMETER(field, key, value) static inline std::string field = value;
    KORV_GAME_PARAMETERS_STR(KORV_DECLARE_STR_PARAMETER)
#undef KORV_DECLARE_STR_PARAMETER

    // Sets the parameter whose key is name; an unknown key is logged and changes nothing.
    static void AddItem(const std::string& name, const std::string& value);
    // The static file forms take a reader or writer, since they cannot share the
    // stream signature of the IDatabase members (which wrap them).
    // Reads a parameters file; each pair goes through AddItem.
    static void Load(korv::BinaryReader& reader);
    // Writes every parameter, in declaration order, with its current value.
    static void Save(korv::BinaryWriter& writer);

    // Restores every built-in default (the service key from the environment again).
    static void ResetForTests();

    std::string GetTableName() override { return "game_parameters_str"; }
    void Clear() override {}
    // A design-table row with the columns "name" and "value" (both strings).
    void AddItem(const ValuesMap& map) override;
    void Save(korv::Stream& stream) override;
    void Load(korv::Stream& stream) override;
    std::string GetFileName() override { return "GameParametersStr"; }

private:
    using FieldTable = korv::Dictionary<std::string, std::string*>;
    // Key -> parameter, in declaration order; built on first use.
    static const FieldTable& DataFields();
};
