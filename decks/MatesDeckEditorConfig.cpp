/*
 * Registers the mates' deck editor configuration and resolves what it names. Template paths go
 * through _assets, which turns them into objects, while the equaliser's getters forward to the
 * common configuration and fall back to neutral values when none is set.
 */
#include "decks/MatesDeckEditorConfig.h"

#include "decks/DeckEditorViews.h"

namespace KorvaneClient {

void MatesDeckEditorConfig::RegisterType() {
    using C = MatesDeckEditorConfig;
    korv::engine::ResourceStore::RegisterConfigAsset<C>("MatesDeckEditorConfig")
        .Field("_commonDeckEditorsConfig", &C::_commonDeckEditorsConfig)
        .Field("_mateUpdateCardsSlotPrefab", &C::_mateUpdateCardsSlotPrefab)
        .Field("_baseCardPreviewContainerPrefab", &C::_baseCardPreviewContainerPrefab)
        .Field("_upgradeSlotLevelTemplate", &C::_upgradeSlotLevelTemplate)
        .Field("_selectMateUpgradeButtonText", &C::_selectMateUpgradeButtonText)
        .Field("_matesUpgradeCardsPanelHeaderText", &C::_matesUpgradeCardsPanelHeaderText)
        .Field("_matesBaseDeckPanelHeaderText", &C::_matesBaseDeckPanelHeaderText)
        .Field("_buttonsAnimationDuration", &C::_buttonsAnimationDuration);
}

MateUpdateCardsSlotView* MatesDeckEditorConfig::MateUpdateCardsSlotPrefab() const {
    // The second argument is the component's name as text, so it has to change together with the
    // template type.
    return _assets.TemplateComponent<MateUpdateCardsSlotView>(_mateUpdateCardsSlotPrefab, "MateUpdateCardsSlotView");
}

korv::engine::GameObject* MatesDeckEditorConfig::BaseCardPreviewContainerPrefab() const {
    return _assets.Template(_baseCardPreviewContainerPrefab);
}

DeckEffortEquilizerItemView* MatesDeckEditorConfig::EquilizerItemPrefab() const {
    // The common configuration is fetched anew on each call rather than cached, so a reference set
    // later is picked up.
    const CommonDeckEditorsConfig* common = GetCommonDeckEditorsConfig();
    return common ? common->EquilizerItemPrefab() : nullptr;
}

const std::vector<int>& MatesDeckEditorConfig::EquilizerEffortValues() const {
    // The method returns a reference, so the empty fallback must outlive the call; a plain local
    // vector would leave the caller with a dangling reference.
    static const std::vector<int> none;
    const CommonDeckEditorsConfig* common = GetCommonDeckEditorsConfig();
    return common ? common->EquilizerEffortValues() : none;
}

int MatesDeckEditorConfig::MaxEquilizerCardsAmount() const {
    const CommonDeckEditorsConfig* common = GetCommonDeckEditorsConfig();
    return common ? common->MaxEquilizerCardsAmount() : 0;
}

float MatesDeckEditorConfig::AnimationsDuration() const {
    const CommonDeckEditorsConfig* common = GetCommonDeckEditorsConfig();
    return common ? common->AnimationsDuration() : 0;
}

}  // namespace KorvaneClient
