#pragma once
// The small view components of the deck editors: plain holders of the widgets
// the editors fill, each set up in the layout and exposed read-only.

#include <cstdint>
#include <vector>

#include "core/Event.h"
#include "data/tables/CardData.h"
#include "decks/IEquilizerItem.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/SmoothValue.h"

namespace KorvaneCommon::UI {
class CardUI;
class GameButtonUI;
}  // namespace KorvaneCommon::UI

namespace KorvaneClient {

template <class T>
using ViewRef = korv::engine::Ref<T>;

// One filter toggle of the armor deck editor's filter panel.
class FilterToggleView : public korv::engine::Behaviour {
public:
    static void RegisterType();

    int32_t _filterValue = 0;
    ViewRef<korv::engine::Image> _icon;
    ViewRef<korv::engine::Text> _lableText;
    ViewRef<korv::engine::Toggle> _toggle;

    int32_t FilterValue() const { return _filterValue; }
    void SetFilterValue(int32_t value) { _filterValue = value; }
    korv::engine::Image* Icon() const { return _icon.get(); }
    korv::engine::Text* LableText() const { return _lableText.get(); }
    korv::engine::Toggle* GetToggle() const { return _toggle.get(); }
};

// A titled card list of the mates' deck editor with fading edges; the base
// deck's and the upgrade cards' panels have this one shape.
class DeckPanelView : public korv::engine::Behaviour {
public:
    ViewRef<korv::engine::Text> _headerText;
    ViewRef<korv::engine::ScrollRect> _cardsScroll;
    ViewRef<korv::engine::GameObject> _topGradient;
    ViewRef<korv::engine::GameObject> _bottomGradient;

    korv::engine::Text* HeaderText() const { return _headerText.get(); }
    korv::engine::ScrollRect* CardsScroll() const { return _cardsScroll.get(); }
    korv::engine::GameObject* TopGradient() const { return _topGradient.get(); }
    korv::engine::GameObject* BottomGradient() const { return _bottomGradient.get(); }
};

class BaseDeckPanelView : public DeckPanelView {
public:
    static void RegisterType();
};

class UpgradesDeckPanelView : public DeckPanelView {
public:
    static void RegisterType();
};

// One bar of the deck effort equaliser.
class DeckEffortEquilizerItemView : public korv::engine::Behaviour, public IEquilizerItem {
public:
    static void RegisterType();

    ViewRef<korv::engine::Text> _labelText;
    ViewRef<korv::engine::Slider> _valueSlider;
    ViewRef<::SmoothValue> _smoothValue;

    ViewRef<korv::engine::GameObject> ViewObject() const override;
    ViewRef<korv::engine::Text> LabelText() const override { return _labelText; }
    ViewRef<korv::engine::Slider> ValueSlider() const override { return _valueSlider; }
    ViewRef<::SmoothValue> SmoothValue() const override { return _smoothValue; }
};

// Holds the parent node of the equaliser's bars.
class DeckEffortEquilizerView : public korv::engine::Behaviour {
public:
    static void RegisterType();

    ViewRef<korv::engine::Transform> _equilizerItemsContent;

    korv::engine::Transform* EquilizerItemsContent() const { return _equilizerItemsContent.get(); }
};

// One alternative upgrade card of a mate's upgrade slot: a tap on it raises
// OnMateUpgradeCardContainerClick with the card its widget shows (none
// without a widget or a card).
class MateUpgradeCardContainerView : public korv::engine::UIBehaviour, public korv::engine::IPointerClickHandler {
public:
    static void RegisterType();

    korv::Event<const KorvaneServer::GameData::CardData*> OnMateUpgradeCardContainerClick;
    ViewRef<KorvaneCommon::UI::CardUI> _cardUi;
    ViewRef<KorvaneCommon::UI::GameButtonUI> _selectUpgradeButton;

    KorvaneCommon::UI::CardUI* CardUi() const;
    KorvaneCommon::UI::GameButtonUI* SelectUpgradeButton() const;
    void OnPointerClick(korv::engine::PointerEventData& data) override;
};

// One upgrade slot of a mate.
class MateUpdateCardsSlotView : public korv::engine::Behaviour {
public:
    static void RegisterType();

    std::vector<ViewRef<MateUpgradeCardContainerView>> _mateUpgradeCardContainerViews;
    ViewRef<korv::engine::Text> _requiredLevelText;
    ViewRef<korv::engine::Text> _levelText;
    ViewRef<korv::engine::GameObject> _lockCurtain;

    const std::vector<ViewRef<MateUpgradeCardContainerView>>& MateUpgradeCardContainerViews() const {
        return _mateUpgradeCardContainerViews;
    }
    korv::engine::Text* RequiredLevelText() const { return _requiredLevelText.get(); }
    korv::engine::Text* LevelText() const { return _levelText.get(); }
    korv::engine::GameObject* LockCurtain() const { return _lockCurtain.get(); }
};

}  // namespace KorvaneClient
