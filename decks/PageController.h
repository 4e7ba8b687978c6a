#pragma once
// The paged card collection of the deck editors: one page of family cards in
// a grid sized to fit the page and turned by a horizontal drag, the page
// number panel with its buttons, and the controller that binds both to the
// editor's collection, reports a tapped family and fades the page in and out.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "decks/CardsCollectionData2.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/maths/Vector.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "ui/GameButtonUI.h"

namespace korv::engine {
class Animator;
}

namespace KorvaneClient {
class ArmorsDeckEditorConfig;
}

namespace KorvaneCommon::UI {

class CardContainer;
class IArmorsDeckEditor;
class PageController;

class CardsPage : public korv::engine::UIBehaviour,
                  public korv::engine::IBeginDragHandler,
                  public korv::engine::IDragHandler,
                  public korv::engine::IEndDragHandler {
public:
    using Family = CardsCollectionData2::Family;
    // Screen units a drag must pass (strictly) to turn a page.
    static constexpr float DRAG_PAGE_DISTANCE = 100;

    static void RegisterType();

    int32_t _itemsPerPage = 6;
    int32_t _maxRows = 2;
    float _originalCardWidth = 212;
    float _originalCardHeight = 295;
    float _oldScale = 1;
    korv::engine::Ref<CardContainer> _containerTemplate;
    korv::engine::Ref<korv::engine::Transform> _pageRoot;
    korv::engine::Ref<korv::engine::GridLayoutGroup> _pageGrid;
    korv::engine::Ref<korv::engine::Animator> _animator;

    // Lays the grid out to the page's rect.
    void Start() override;
    void Init(PageController* controller);
    void SetPageData(std::vector<Family> data, bool isPlayAnimation, bool isPrevPage);
    void AnimateChangePage(bool isPrev);
    // Shows the page's families (the page animations call it too).
    void OnPageChanged();
    void SetContainerClickCallback(std::function<void(CardContainer*)> callback) {
        _containerClickCallback = std::move(callback);
    }
    void OnContainerClick(CardContainer* container);
    void OnBeginDrag(korv::engine::PointerEventData& data) override;
    void OnDrag(korv::engine::PointerEventData& data) override;
    void OnEndDrag(korv::engine::PointerEventData& data) override;
    // The grid's cell size and the cards' scale for a page rect and grid.
    void UpdateLayout(float width, float height);

    int32_t ItemsPerPage() const { return _itemsPerPage; }
    const std::vector<korv::engine::Ref<CardContainer>>& CardContainers() const { return _cardContainers; }

private:
    std::vector<korv::engine::Ref<CardContainer>> _cardContainers;
    std::vector<Family> _cardContainersData;
    std::function<void(CardContainer*)> _containerClickCallback;
    PageController* _pageController = nullptr;
    bool _isDragging = false;
    korv::engine::Vector2 _dragBegin;
};

class PageUIPanel : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<GameButtonUI> _previousButton;
    korv::engine::Ref<GameButtonUI> _nextButton;
    korv::engine::Ref<korv::engine::Text> _currentPageLabel;
    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;

    // Wires the previous and next buttons.
    void Awake() override;
    void Setup(int32_t numberOfPages, int32_t currentPage);
    // Called with true for previous, false for next.
    void SetCallback(std::function<void(bool)> callback) { _onPageButtonCallback = std::move(callback); }
    void OnButtonClick(bool isPrevious);
    void RefreshUI();

    korv::engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
    int32_t CurrentPage() const { return _currentPage; }
    int32_t NumberOfPages() const { return _numberOfPages; }

private:
    int32_t _currentPage = 1;
    int32_t _numberOfPages = 1;
    std::function<void(bool)> _onPageButtonCallback;
};

class PageController : public korv::engine::Behaviour {
public:
    using Family = CardsCollectionData2::Family;

    static void RegisterType();

    korv::engine::Ref<CardsPage> _cardsPage;
    korv::engine::Ref<korv::engine::GameObject> _cardsPageObject;
    korv::engine::Ref<korv::engine::GameObject> _noCardsPanel;
    korv::engine::Ref<PageUIPanel> _pageUIPanel;
    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;

    // Sets the panel's and the page's callbacks.
    void Awake() override;
    void OnDestroy() override;
    // The configuration may be none (no fades).
    void Init(IArmorsDeckEditor* deckEditor, const KorvaneClient::ArmorsDeckEditorConfig* config);
    void OnCollectionChanged() { OnSortChanged(); }
    void OnSortChanged();
    void OnPageChanged();
    void ChangePage(bool isPrevious);
    void SetCardContainerCallback(std::function<void(Family)> callback) { _onContainerClick = std::move(callback); }
    void OnContainerClick(CardContainer* container);
    void TogglePanelVisibility(bool isActive);
    void TogglePagesControlsVisibility(bool isActive);

    int32_t ItemsPerPage() const;
    PageUIPanel* PageUI() const { return _pageUIPanel.get(); }

private:
    float AnimationsDuration() const;

    IArmorsDeckEditor* _deckEditor = nullptr;
    const KorvaneClient::ArmorsDeckEditorConfig* _armorsDeckEditorConfig = nullptr;
    int32_t _currentPage = 1;
    std::function<void(Family)> _onContainerClick;
};

}  // namespace KorvaneCommon::UI
