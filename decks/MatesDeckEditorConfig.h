#pragma once
// The mates' deck editor's look and texts, authored as the configuration
// asset "MatesDeckEditorConfig" and only read by code; the equaliser's values
// are read from the common configuration it names.

#include <string>
#include <vector>

#include "decks/CommonDeckEditorsConfig.h"
#include "decks/DeckEditorAssets.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

namespace KorvaneClient {

class MateUpdateCardsSlotView;

class MatesDeckEditorConfig : public korv::engine::ConfigAsset {
public:
    static void RegisterType();

    korv::engine::Ref<CommonDeckEditorsConfig> _commonDeckEditorsConfig;
    // Template paths: one upgrade slot of a mate, one card of the mate's base deck.
    std::string _mateUpdateCardsSlotPrefab;
    std::string _baseCardPreviewContainerPrefab;
    // One argument: the level at which an upgrade slot opens.
    std::string _upgradeSlotLevelTemplate;
    std::string _selectMateUpgradeButtonText;
    std::string _matesUpgradeCardsPanelHeaderText;
    std::string _matesBaseDeckPanelHeaderText;
    // Seconds of the mate upgrade buttons' animation.
    float _buttonsAnimationDuration = 0;

    const CommonDeckEditorsConfig* GetCommonDeckEditorsConfig() const { return _commonDeckEditorsConfig.get(); }
    // Null when the template is missing or is no upgrade slot (logged once).
    MateUpdateCardsSlotView* MateUpdateCardsSlotPrefab() const;
    // The template's root; null when it is missing (logged once).
    korv::engine::GameObject* BaseCardPreviewContainerPrefab() const;
    const std::string& UpgradeSlotLevelTemplate() const { return _upgradeSlotLevelTemplate; }
    const std::string& SelectMateUpgradeButtonText() const { return _selectMateUpgradeButtonText; }
    const std::string& MatesUpgradeCardsPanelHeaderText() const { return _matesUpgradeCardsPanelHeaderText; }
    const std::string& MatesBaseDeckPanelHeaderText() const { return _matesBaseDeckPanelHeaderText; }
    float ButtonsAnimationDuration() const { return _buttonsAnimationDuration; }

    // The common configuration's, or none, no values, 0 without one.
    DeckEffortEquilizerItemView* EquilizerItemPrefab() const;
    const std::vector<int>& EquilizerEffortValues() const;
    int MaxEquilizerCardsAmount() const;
    float AnimationsDuration() const;

private:
    DeckEditorAssets _assets{"MatesDeckEditorConfig"};
};

}  // namespace KorvaneClient
