// Texts made ready to show: a text with three nested references and two
// arguments, and a card text with five placeholders.

#include <benchmark/benchmark.h>

#include "core/LocalizationStore.h"
#include "data/tables/LocalizationUtilsCards.h"

namespace {

// Each benchmark makes its inputs before the timed loop, so that only the making of the text is
// measured, and DoNotOptimize keeps the unused result from being dropped. The first installs a
// store of four texts whose references form a chain, reward_text to reward_part to currency_part
// to currency_name. The second hands its template and card straight to the converter.
void BM_LocalizeTextNestedReferences(benchmark::State& state) {
    korv::LocalizationStore::SetCurrent(
        "English", {{"reward_text", "{0} won <reward_part> in {1} turns"},
                    {"reward_part", "a prize of <currency_part>"},
                    {"currency_part", "<currency_name> in total"},
                    {"currency_name", "credits"}});
    for (auto _ : state) benchmark::DoNotOptimize(LocalizationUtils::LocalizeText("reward_text", {"Ada", 12}));
    // The texts were set through a static call, so without this they would stay in place for
    // benchmarks run later.
    korv::LocalizationStore::ResetForTests();
}
BENCHMARK(BM_LocalizeTextNestedReferences);

void BM_ConvertCardStringTemplate(benchmark::State& state) {
    KorvaneServer::GameData::CardData card;
    card.actionType = KorvaneServer::GameData::CardData::ActionType::Damage;
    card.actionParameters = {30, 20, 1};
    card.additionalActionParameters = {4, 5, 6};
    card.accuracy = 85;
    card.range = 603;
    const std::string text =
        "Deals {attack} damage at {range} with {accuracy}% accuracy; overwatch {overwatch}, then "
        "{additional_action_parameter1} more.";
    for (auto _ : state) benchmark::DoNotOptimize(LocalizationUtilsCards::ConvertCardStringTemplate(text, card));
}
BENCHMARK(BM_ConvertCardStringTemplate);

}  // namespace
