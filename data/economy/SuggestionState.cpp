#include "data/economy/SuggestionState.h"

#include "core/Log.h"
#include "data/economy/SuggestionsDB.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& SuggestionState::StaticClassInfo() {
    using S = SuggestionState;
    static const korv::ClassInfo info =
        korv::ClassBuilder<S>("SuggestionState", "KorvaneServer.GameData.SuggestionState", korv::SendableMarker::Own)
            .Field<&S::id>("id", 0)
            .Field<&S::strId>("strId", 1)
            .Field<&S::rewardId>("rewardId", 2)
            .Field<&S::expirationTimeSec>("expirationTimeSec", 3)
            .Field<&S::impressDelaySec>("impressDelaySec", 4)
            .Field<&S::discount>("discount", 5)
            .Field<&S::product>("product", 6)
            .Field<&S::canShowImmediately>("canShowImmediately", 7)
            .Field<&S::image>("image", 8)
            .Field<&S::message>("message", 9)
            .Field<&S::suggestionType>("suggestionType", 10)
            .Field<&S::state>("state", 11)
            .Build();
    return info;
}

SuggestionState::SuggestionState(const Suggestion& suggestion)
    : strId(suggestion.strId),
      rewardId(suggestion.rewardId),
      expirationTimeSec(-1),
      discount(suggestion.discount),
      product(suggestion.inappId),
      image(suggestion.image),
      message(suggestion.message) {}

bool SuggestionState::IsStarterPack() const { return strId.starts_with("suggestion.starter.pack"); }

bool SuggestionState::IsFinalOffer() const { return strId.starts_with("suggestion.final.offer."); }

bool SuggestionState::IsPaired() const { return strId.starts_with("dynamic.paired."); }

bool SuggestionState::IsAlter() const { return strId.starts_with("dynamic.alter."); }

std::optional<std::string> SuggestionState::GetSuggestionPrefix() const {
    const size_t dot = strId.rfind('.');
    if (dot != std::string::npos && dot > 0) return strId.substr(0, dot);
    Log::Error("DYNAMIC_SUGGESTIN_MANAGER: Error: expected valid strId format for dynamic suggestion: '" + strId + "'");
    return std::nullopt;
}

}  // namespace KorvaneServer::GameData
