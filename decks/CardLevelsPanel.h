/*
 * Couples two kinds of object for the strip: view components that hold references to scene
 * objects, and plain controllers that drive them. CardLevelsPanelController serves the editor
 * through ICardScrollView and owns the CardLevelCellController objects; each of those serves the
 * editor as an IDCECardCell and points at a CardLevelsCellView. Card records come in as shared
 * DCECardData through UpdateData and UpdateContent, and clicks go back out as events that carry
 * the cell. The editor pointer of either controller starts as null, so Init comes before any work
 * that needs the editor.
 */
#pragma once
// The family strip of the current deck editor: one cell per card level of the
// open family, side by side, each with its card, the copies left in the
// collection and in the open deck, and its add, disassemble and upgrade
// buttons. Cells are made when a family has more levels than any before and
// are reused afterwards, never destroyed.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Event.h"
#include "decks/DeckEditorContracts.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "hud/CardUI.h"
#include "ui/GameButtonUI.h"
#include "ui/HoldButtonView.h"

namespace KorvaneClient {
// Declared by name only, because the header holds nothing but pointers to it; code that reads the
// settings needs the full definition.
class ArmorsDeckEditorConfig;
}

namespace KorvaneCommon::UI {

// Carries references and no logic. Each accessor reads its Ref at the moment of the call and
// returns a plain pointer, so ask again rather than keep the pointer, and test it for null.
class CardLevelsPanelView : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::ScrollRect> _cardLevelCellsScroll;
    korv::engine::Ref<korv::engine::Text> _cardsInDeckLabel;
    korv::engine::Ref<korv::engine::GameObject> _leftCardsGradient;
    korv::engine::Ref<korv::engine::GameObject> _rightCardsGradient;

    korv::engine::ScrollRect* CardLevelCellsScroll() const { return _cardLevelCellsScroll.get(); }
    korv::engine::Text* CardsInDeckLabel() const { return _cardsInDeckLabel.get(); }
    korv::engine::GameObject* LeftCardsGradient() const { return _leftCardsGradient.get(); }
    korv::engine::GameObject* RightCardsGradient() const { return _rightCardsGradient.get(); }
};

class CardLevelsCellView : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<CardUI> _cardUi;
    korv::engine::Ref<korv::engine::Image> _cardsLeftAmountBg;
    korv::engine::Ref<korv::engine::Text> _cardsLeftAmountText;
    korv::engine::Ref<korv::engine::GameObject> _cardsInDeckAmountObj;
    korv::engine::Ref<korv::engine::Text> _cardsInDeckAmountText;
    korv::engine::Ref<korv::engine::GameObject> _upgradeHighlight;
    korv::engine::Ref<korv::engine::GameObject> _goToDeckEffect;
    korv::engine::Ref<GameButtonUI> _addButton;
    korv::engine::Ref<GameButtonUI> _disassembleButton;
    korv::engine::Ref<GameButtonUI> _upgradeButton;
    korv::engine::Ref<HoldButtonView> _holdButton;

    CardUI* CardUi() const { return _cardUi.get(); }
    korv::engine::Image* CardsLeftAmountBg() const { return _cardsLeftAmountBg.get(); }
    korv::engine::Text* CardsLeftAmountText() const { return _cardsLeftAmountText.get(); }
    korv::engine::GameObject* CardsInDeckAmountObj() const { return _cardsInDeckAmountObj.get(); }
    korv::engine::Text* CardsInDeckAmountText() const { return _cardsInDeckAmountText.get(); }
    korv::engine::GameObject* UpgradeHighlight() const { return _upgradeHighlight.get(); }
    korv::engine::GameObject* GoToDeckEffect() const { return _goToDeckEffect.get(); }
    GameButtonUI* AddButton() const { return _addButton.get(); }
    GameButtonUI* DisassembleButton() const { return _disassembleButton.get(); }
    GameButtonUI* UpgradeButton() const { return _upgradeButton.get(); }
    HoldButtonView* HoldButton() const { return _holdButton.get(); }
};

// Not copyable: a copy would carry the same view and listener ids as the original, and both would
// act on one cell.
class CardLevelCellController : public IDCECardCell {
public:
    // The config is held as a plain pointer and is not owned, so it has to outlive the controller.
    CardLevelCellController(CardLevelsCellView* containerView, const KorvaneClient::ArmorsDeckEditorConfig* config);
    ~CardLevelCellController() override;
    CardLevelCellController(const CardLevelCellController&) = delete;
    CardLevelCellController& operator=(const CardLevelCellController&) = delete;

    // The argument is a plain pointer to a cell, good for as long as that cell lives. A handler
    // that needs the card later should keep the shared Data instead.
    korv::Event<IDCECardCell*> OnCardCellClick;
    korv::Event<IDCECardCell*> OnDisassembleCardClick;
    korv::Event<IDCECardCell*> OnUpgradeCardClick;

    void Init(IArmorsDeckEditor* deckEditor);
    void Dispose();

    // Gives the caller a share of the record, which stays alive after the cell has moved on to
    // another card. Null while no record is set.
    std::shared_ptr<DCECardData> Data() const override { return _data; }
    korv::engine::Ref<korv::engine::GameObject> ViewObject() const override;
    korv::engine::Ref<korv::engine::GameObject> GoToDeckEffect() const override;
    korv::engine::Ref<korv::engine::Transform> ViewTransform() const override;
    void UpdateContent(std::shared_ptr<DCECardData> itemData, korv::engine::Transform* parentAnchor) override;
    void SetCardsNum(int32_t number) override;

    void ToggleCurrentDeckElements(bool isActiva);
    void ToggleActivation(bool isActive);
    // The cell's display from its record.
    void UpdateViewData();
    // The held cell's card in the reward details popup.
    void ShowBigCard();
    CardLevelsCellView* View() const { return _view.get(); }

private:
    std::shared_ptr<DCECardData> _data;
    const KorvaneClient::ArmorsDeckEditorConfig* _config;
    korv::engine::Ref<CardLevelsCellView> _view;
    IArmorsDeckEditor* _deckEditor = nullptr;
    korv::engine::Ref<korv::engine::Transform> _parentAnchor;
    bool _isDeckEditorMode = false;
    // An empty optional means that no listener is registered, so no id value has to stand for
    // "none".
    std::optional<korv::ListenerId> _holdListener;
    std::optional<korv::ListenerId> _tapListener;
};

class CardLevelsPanelController : public ICardScrollView {
public:
    CardLevelsPanelController(CardLevelsPanelView* cardLevelsPanelView,
                              const KorvaneClient::ArmorsDeckEditorConfig* armorsDeckEditorConfig);
    ~CardLevelsPanelController() override;
    CardLevelsPanelController(const CardLevelsPanelController&) = delete;
    CardLevelsPanelController& operator=(const CardLevelsPanelController&) = delete;

    const DisassembleConfirmed& OnDisassembleConfirmed() const override { return _onDisassembleConfirmed; }
    // Taken by value and moved in. A new handler replaces the previous one, unlike the click
    // events, which take listeners by id.
    void SetOnDisassembleConfirmed(DisassembleConfirmed handler) override { _onDisassembleConfirmed = std::move(handler); }
    korv::engine::Ref<korv::engine::Text> CardsInDeckLabel() const override;
    // The upgrade and disassembly panels come later: none yet.
    IUpgradeCardPanel* UpgradeCardPanel() const override { return nullptr; }
    IDisassembleCardPanel* DisassembleCardPanel() const override { return nullptr; }
    int32_t TargetCardIndex() const override { return 0; }
    korv::engine::Ref<korv::engine::Transform> CardCellsContent() const override;
    korv::Event<IDCECardCell*>& OnCardClick() override { return _onCardClick; }
    // The strip has no panels to page through: the count is 0, the target index is 0 and GoToPanel
    // is empty, so a caller that tries to page changes nothing.
    int32_t NumberOfPanels() const override { return 0; }
    void UpdateCardValues(const DCECardData::List& data) override;
    void Init(IArmorsDeckEditor* deckEditor) override;
    void UpdateData(const DCECardData::List& data) override;
    void OnCellSelected() override {}
    void RemoveAll() override;
    void GoToPanel(int32_t) override {}
    void ToggleCurrentDeckElements(bool isActiva) override;
    void Dispose();

    // As cells are kept for reuse, there can be more of them than levels on show: a family of 5
    // followed by one of 3 still leaves 5 cells.
    const std::vector<std::unique_ptr<CardLevelCellController>>& Cells() const { return _cells; }

private:
    void AddCardContainers(size_t amount);

    korv::engine::Ref<CardLevelsPanelView> _view;
    const KorvaneClient::ArmorsDeckEditorConfig* _config;
    IArmorsDeckEditor* _deckEditor = nullptr;
    // Held by unique_ptr so that a cell keeps its address when the vector grows; the click events
    // hand out plain pointers to cells, which would otherwise dangle.
    std::vector<std::unique_ptr<CardLevelCellController>> _cells;
    std::vector<korv::ListenerId> _cellClickListeners;
    korv::Event<IDCECardCell*> _onCardClick;
    DisassembleConfirmed _onDisassembleConfirmed;
    std::optional<korv::ListenerId> _scrollListener;
};

}  // namespace KorvaneCommon::UI
