/*
 * Ties the shared deck editor settings to their named configuration asset and turns the stored
 * template path into a view component on request.
 */
#include "decks/CommonDeckEditorsConfig.h"

#include "decks/DeckEditorViews.h"
#include "engine/FieldCodecList.h"

namespace KorvaneClient {

void CommonDeckEditorsConfig::RegisterType() {
    using C = CommonDeckEditorsConfig;
    // The strings are the field names looked up in the asset, so they must change together with
    // it.
    korv::engine::ResourceStore::RegisterConfigAsset<C>("CommonDeckEditorsConfig")
        .Field("_equilizerItemPrefab", &C::_equilizerItemPrefab)
        .Field("_equilizerEffortValues", &C::_equilizerEffortValues)
        .Field("_maxEquilizerCardsAmount", &C::_maxEquilizerCardsAmount)
        .Field("_animationsDuration", &C::_animationsDuration)
        .Field("_deckInfoEffortLableTemplateKey", &C::_deckInfoEffortLableTemplateKey)
        .Field("_deckInfoPowerLableTemplateKey", &C::_deckInfoPowerLableTemplateKey);
}

// Resolved through _assets at each call, not stored here.
DeckEffortEquilizerItemView* CommonDeckEditorsConfig::EquilizerItemPrefab() const {
    return _assets.TemplateComponent<DeckEffortEquilizerItemView>(_equilizerItemPrefab, "DeckEffortEquilizerItemView");
}

}  // namespace KorvaneClient
