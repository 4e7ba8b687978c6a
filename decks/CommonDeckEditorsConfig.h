#pragma once
// What the armor and the mates' deck editors share, authored as the
// configuration asset "CommonDeckEditorsConfig" and only read by code: the
// effort equaliser's bar template, effort values and full count, the panels'
// animation time and the deck info texts.

#include <cstdint>
#include <string>
#include <vector>

#include "decks/DeckEditorAssets.h"
#include "engine/Resources.h"
#include "engine/render/AssetFields.h"

namespace KorvaneClient {

class DeckEffortEquilizerItemView;

class CommonDeckEditorsConfig : public korv::engine::ConfigAsset {
public:
    static void RegisterType();

    // The template path of one equaliser bar.
    std::string _equilizerItemPrefab;
    // The effort values that get a bar, in display order.
    std::vector<int> _equilizerEffortValues;
    // The card count at which a bar is full.
    int _maxEquilizerCardsAmount = 0;
    // Seconds of every fade and slide of the editors' panels and of the equaliser's bars.
    float _animationsDuration = 0;
    // Keys with one argument: the deck's effort sum, and its power.
    std::string _deckInfoEffortLableTemplateKey;
    std::string _deckInfoPowerLableTemplateKey;

    // Null when the template is missing or is no equaliser bar (logged once).
    DeckEffortEquilizerItemView* EquilizerItemPrefab() const;
    const std::vector<int>& EquilizerEffortValues() const { return _equilizerEffortValues; }
    int MaxEquilizerCardsAmount() const { return _maxEquilizerCardsAmount; }
    float AnimationsDuration() const { return _animationsDuration; }
    const std::string& DeckInfoEffortLableTemplateKey() const { return _deckInfoEffortLableTemplateKey; }
    const std::string& DeckInfoPowerLableTemplateKey() const { return _deckInfoPowerLableTemplateKey; }

private:
    DeckEditorAssets _assets{"CommonDeckEditorsConfig"};
};

}  // namespace KorvaneClient

namespace korv::engine {
// Named by its resource path ("Configs/CommonDeckEditorsConfig").
template <>
struct FieldCodec<Ref<KorvaneClient::CommonDeckEditorsConfig>> : ResourceRefCodec<KorvaneClient::CommonDeckEditorsConfig> {};
}  // namespace korv::engine
