#pragma once
// The three small views of the armor deck editor's screen: the open deck's
// card column, the name panel that renames a deck or names a bought slot's
// deck, and the card description panel (a card with its information open).

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/CardUI.h"
#include "shop/BuyButttonUI.h"
#include "ui/GameButtonUI.h"
#include "ui/ShowHideUI.h"

namespace KorvaneCommon::UI {

class DeckCardsPanelView : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<ShowHideWithCallbackUI> _showHideUI;
    korv::engine::Ref<korv::engine::Text> _cardsAmountPanelLabel;
    korv::engine::Ref<korv::engine::ScrollRect> _deckCardsScroll;
    korv::engine::Ref<korv::engine::GameObject> _topCardsGradient;
    korv::engine::Ref<korv::engine::GameObject> _bottomCardsGradient;

    ShowHideWithCallbackUI* ShowHideUI() const { return _showHideUI.get(); }
    korv::engine::Text* CardsAmountPanelLabel() const { return _cardsAmountPanelLabel.get(); }
    korv::engine::ScrollRect* DeckCardsScroll() const { return _deckCardsScroll.get(); }
    korv::engine::GameObject* TopCardsGradient() const { return _topCardsGradient.get(); }
    korv::engine::GameObject* BottomCardsGradient() const { return _bottomCardsGradient.get(); }
};

class DeckNameInputPanelView : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::InputField> _deckNameInputField;
    korv::engine::Ref<GameButtonUI> _confirmNameChangeButton;
    korv::engine::Ref<GameButtonUI> _cancelNameChangeButton;
    korv::engine::Ref<::BuyButttonUI> _buyDeckSlotButton;
    korv::engine::Ref<korv::engine::Text> _changeDeckNamePanelHeader;
    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;

    korv::engine::InputField* DeckNameInputField() const { return _deckNameInputField.get(); }
    GameButtonUI* ConfirmNameChangeButton() const { return _confirmNameChangeButton.get(); }
    GameButtonUI* CancelNameChangeButton() const { return _cancelNameChangeButton.get(); }
    ::BuyButttonUI* BuyDeckSlotButton() const { return _buyDeckSlotButton.get(); }
    korv::engine::Text* ChangeDeckNamePanelHeader() const { return _changeDeckNamePanelHeader.get(); }
    korv::engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
};

class CardDescriptionPanelView : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<CardUI> _descriptionCard;
    korv::engine::Ref<korv::engine::Button> _closeButton;

    // The close button hides the panel.
    void Awake() override;
    // Shows the card with its information panel open and its own close-information button hidden.
    void Show(const KorvaneServer::GameData::CardData* card);

    CardUI* DescriptionCard() const { return _descriptionCard.get(); }
    korv::engine::Button* CloseButton() const { return _closeButton.get(); }
};

}  // namespace KorvaneCommon::UI
