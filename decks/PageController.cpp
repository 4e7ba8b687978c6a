/*
 * Shows a card collection one page at a time and turns pages by button or by horizontal drag. Both
 * inputs end in the number panel, which checks the range, updates its label and calls back to the
 * controller; the controller then moves the deck editor's collection. Data comes back the other
 * way: OnSortChanged or OnPageChanged reads the current page from the collection and hands it to
 * the card grid. The controller's Init must run first, since it supplies the collection and
 * creates the grid's containers. Panel and controller each keep a current page number, and the two
 * have to stay in step with the collection.
 */
#include "decks/PageController.h"

#include <algorithm>

#include "decks/ArmorsDeckEditorConfig.h"
#include "decks/CardContainer.h"
#include "decks/DeckEditorContracts.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/maths/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "hud/CardUI.h"
#include "ui/GameButtonUI.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

// ---- one page ----

void CardsPage::RegisterType() {
    using P = CardsPage;
    // OnPageChanged is also registered as a message, so it can be called by name. An animated page
    // change depends on this, because SetPageData does not call it in that case.
    engine::ComponentTypes::Register<P>("CardsPage")
        .Field("_itemsPerPage", &P::_itemsPerPage)
        .Field("_maxRows", &P::_maxRows)
        .Field("_originalCardWidth", &P::_originalCardWidth)
        .Field("_originalCardHeight", &P::_originalCardHeight)
        .Field("_oldScale", &P::_oldScale)
        .Field("_containerTemplate", &P::_containerTemplate)
        .Field("_pageRoot", &P::_pageRoot)
        .Field("_pageGrid", &P::_pageGrid)
        .Field("_animator", &P::_animator)
        .Message("OnPageChanged", &P::OnPageChanged);
}

void CardsPage::Start() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        const engine::Rect r = rect->rect();
        UpdateLayout(r.width, r.height);
    }
}

// Finds the one scale at which all columns and rows fit, taking the tighter direction so that
// cards keep their proportions. For 5 columns, width 1000, spacing 10 and card width 160, the
// width gives (1000 - 40) / 5 / 160 = 1.2; if the height allows 1.55, 1.2 is used and cells become
// 192 wide. Counts are raised to at least 1 to avoid dividing by zero.
void CardsPage::UpdateLayout(float width, float height) {
    engine::GridLayoutGroup* grid = _pageGrid.get();
    if (!grid) return;
    const float columns = static_cast<float>(std::max(1, grid->constraintCount));
    const float rows = static_cast<float>(std::max(1, _maxRows));
    const float scale = std::min((width - grid->spacing.x * (columns - 1)) / columns / _originalCardWidth,
                                 (height - grid->spacing.y * (rows - 1)) / rows / _originalCardHeight);
    if (engine::Mathf::Approximately(scale, _oldScale)) return;
    _oldScale = scale;
    grid->cellSize = {_originalCardWidth * scale, _originalCardHeight * scale};
    for (const auto& container : _cardContainers)
        if (CardContainer* c = container.get()) c->SetScale(scale);
}

// Fills the grid with copies of the template, which SetPageData later reuses for every page. Each
// call appends another _itemsPerPage containers, so call it once per page object.
void CardsPage::Init(PageController* controller) {
    _pageController = controller;
    const CardContainer* original = _containerTemplate.get();
    engine::Transform* root = _pageRoot ? _pageRoot.get() : transform();
    if (!original) return;
    const engine::Ref<CardsPage> self(this);
    for (int32_t i = 0; i < _itemsPerPage; ++i) {
        CardContainer* container = engine::World::Current().Instantiate(original, root);
        // A template kept inactive in the scene would otherwise give inactive copies.
        container->gameObject()->SetActive(true);
        container->SetCallback([self](CardContainer* tapped) {
            if (CardsPage* page = self.get()) page->OnContainerClick(tapped);
        });
        _cardContainers.emplace_back(container);
    }
}

// Stores the new families at once, but with an animation the old cards stay visible until
// OnPageChanged runs. Without an animator the swap is immediate, even if an animation was asked
// for.
void CardsPage::SetPageData(std::vector<Family> data, bool isPlayAnimation, bool isPrevPage) {
    _cardContainersData = std::move(data);
    if (isPlayAnimation && _animator) AnimateChangePage(isPrevPage);
    else OnPageChanged();
}

void CardsPage::AnimateChangePage(bool isPrev) {
    if (engine::Animator* animator = _animator.get()) animator->Play(isPrev ? "PrevPage" : "NextPage");
}

void CardsPage::OnPageChanged() {
    // A negative _itemsPerPage is clamped first, as the cast to size_t would turn it into a huge
    // count. With 8 containers and 3 families, containers 0 to 2 are filled and 3 to 7 hidden.
    for (size_t i = 0; i < static_cast<size_t>(std::max(0, _itemsPerPage)) && i < _cardContainers.size(); ++i) {
        CardContainer* container = _cardContainers[i].get();
        if (!container) continue;
        const bool shown = i < _cardContainersData.size();
        container->gameObject()->SetActive(shown);
        if (shown) container->Setup(_cardContainersData[i], true);
    }
}

void CardsPage::OnContainerClick(CardContainer* container) {
    if (_containerClickCallback) _containerClickCallback(container);
}

void CardsPage::OnBeginDrag(engine::PointerEventData& data) {
    _isDragging = true;
    _dragBegin = data.position;
}

void CardsPage::OnDrag(engine::PointerEventData& data) {
    if (!_isDragging) return;
    // Positive when the pointer has moved left: from x 600 to x 400 gives 200, which asks for the
    // next page.
    const float d = _dragBegin.x - data.position.x;
    PageUIPanel* panel = _pageController ? _pageController->PageUI() : nullptr;
    if (d > DRAG_PAGE_DISTANCE) {
        // Ends the drag here so that one gesture turns at most one page, however far it goes.
        _isDragging = false;
        if (panel) panel->OnButtonClick(false);
    } else if (d < -DRAG_PAGE_DISTANCE) {
        _isDragging = false;
        if (panel) panel->OnButtonClick(true);
    }
}

void CardsPage::OnEndDrag(engine::PointerEventData&) { _isDragging = false; }

// ---- the page number panel ----

void PageUIPanel::RegisterType() {
    engine::ComponentTypes::Register<PageUIPanel>("PageUIPanel")
        .Field("_previousButton", &PageUIPanel::_previousButton)
        .Field("_nextButton", &PageUIPanel::_nextButton)
        .Field("_currentPageLabel", &PageUIPanel::_currentPageLabel)
        .Field("_canvasGroup", &PageUIPanel::_canvasGroup);
}

void PageUIPanel::Awake() {
    const engine::Ref<PageUIPanel> self(this);
    const auto wire = [self](GameButtonUI* button, bool isPrevious) {
        if (!button || !button->Button()) return;
        button->Button()->onClick.AddListener([self, isPrevious] {
            if (PageUIPanel* panel = self.get()) panel->OnButtonClick(isPrevious);
        });
    };
    wire(_previousButton.get(), true);
    wire(_nextButton.get(), false);
}

void PageUIPanel::Setup(int32_t numberOfPages, int32_t currentPage) {
    _numberOfPages = numberOfPages;
    _currentPage = currentPage;
    RefreshUI();
}

// Pages count from 1. On page 1 of 4, a step back gives 0 and is dropped without a callback, which
// also covers drags, since they do not pass through the disabled buttons.
void PageUIPanel::OnButtonClick(bool isPrevious) {
    const int32_t target = _currentPage + (isPrevious ? -1 : 1);
    if (target < 1 || target > _numberOfPages) return;
    _currentPage = target;
    RefreshUI();
    if (_onPageButtonCallback) _onPageButtonCallback(isPrevious);
}

void PageUIPanel::RefreshUI() {
    if (engine::Text* label = _currentPageLabel.get())
        label->SetText(std::to_string(_currentPage) + "/" + std::to_string(_numberOfPages));
    if (GameButtonUI* previous = _previousButton.get()) previous->SetEnabled(_currentPage != 1, true);
    if (GameButtonUI* next = _nextButton.get()) next->SetEnabled(_currentPage != _numberOfPages, true);
}

// ---- the controller ----

void PageController::RegisterType() {
    engine::ComponentTypes::Register<PageController>("PageController")
        .Field("_cardsPage", &PageController::_cardsPage)
        .Field("_cardsPageObject", &PageController::_cardsPageObject)
        .Field("_noCardsPanel", &PageController::_noCardsPanel)
        .Field("_pageUIPanel", &PageController::_pageUIPanel)
        .Field("_canvasGroup", &PageController::_canvasGroup);
}

void PageController::Awake() {
    const engine::Ref<PageController> self(this);
    if (PageUIPanel* panel = _pageUIPanel.get())
        panel->SetCallback([self](bool isPrevious) {
            if (PageController* controller = self.get()) controller->ChangePage(isPrevious);
        });
    if (CardsPage* page = _cardsPage.get())
        page->SetContainerClickCallback([self](CardContainer* container) {
            if (PageController* controller = self.get()) controller->OnContainerClick(container);
        });
}

// Detaches the panel from this controller and stops any fade still running on its canvas group.
void PageController::OnDestroy() {
    if (PageUIPanel* panel = _pageUIPanel.get()) {
        panel->SetCallback(nullptr);
        if (engine::CanvasGroup* group = panel->CanvasGroup()) engine::Tweens::Kill(group);
    }
}

void PageController::Init(IArmorsDeckEditor* deckEditor, const KorvaneClient::ArmorsDeckEditorConfig* config) {
    _deckEditor = deckEditor;
    _armorsDeckEditorConfig = config;
    if (CardsPage* page = _cardsPage.get()) page->Init(this);
}

int32_t PageController::ItemsPerPage() const {
    const CardsPage* page = _cardsPage.get();
    return page ? page->ItemsPerPage() : 0;
}

// Gives 0 when no config is available, which the visibility methods take as a switch without a
// fade.
float PageController::AnimationsDuration() const {
    const auto* common = _armorsDeckEditorConfig ? _armorsDeckEditorConfig->GetCommonDeckEditorsConfig() : nullptr;
    return common ? common->AnimationsDuration() : 0;
}

// Rebuilds everything after the collection's contents or order change: the page count may differ,
// so the panel is set up anew and the cards are swapped without an animation. Zero pages shows the
// "no cards" object in place of the grid.
void PageController::OnSortChanged() {
    CardsCollectionData2* collection = _deckEditor ? _deckEditor->CardsCollectionData() : nullptr;
    if (!collection) return;
    const int32_t pages = collection->GetPagesCount();
    if (engine::GameObject* none = _noCardsPanel.get()) none->SetActive(pages == 0);
    if (engine::GameObject* page = _cardsPageObject.get()) page->SetActive(pages > 0);
    if (CardsPage* page = _cardsPage.get()) page->SetPageData(collection->GetCurrentPage(), false, false);
    _currentPage = collection->GetCurrentPageIndex();
    if (PageUIPanel* panel = _pageUIPanel.get()) panel->Setup(pages, collection->GetCurrentPageIndex());
}

void PageController::OnPageChanged() {
    CardsCollectionData2* collection = _deckEditor ? _deckEditor->CardsCollectionData() : nullptr;
    if (!collection) return;
    const int32_t index = collection->GetCurrentPageIndex();
    // The direction comes from comparing with the page shown before, so _currentPage may be
    // overwritten only afterwards: going from 3 to 2 plays the backward animation. The panel is
    // not set up here, as it already moved its number in OnButtonClick.
    if (CardsPage* page = _cardsPage.get()) page->SetPageData(collection->GetCurrentPage(), true, index < _currentPage);
    _currentPage = index;
}

// Only moves the collection; the cards change when OnPageChanged is called.
void PageController::ChangePage(bool isPrevious) {
    CardsCollectionData2* collection = _deckEditor ? _deckEditor->CardsCollectionData() : nullptr;
    if (!collection) return;
    if (isPrevious) collection->PrevPage();
    else collection->NextPage();
}

// Without a registered handler the tap does nothing and the page controls stay visible.
void PageController::OnContainerClick(CardContainer* container) {
    if (!_onContainerClick || !container) return;
    _onContainerClick(container->Data());
    TogglePagesControlsVisibility(false);
}

void PageController::TogglePanelVisibility(bool isActive) {
    engine::CanvasGroup* group = _canvasGroup.get();
    const float duration = AnimationsDuration();
    if (!group || duration <= 0) {
        gameObject()->SetActive(isActive);
        return;
    }
    // Stops an earlier fade so that two do not drive the same alpha when the panel is toggled
    // quickly.
    engine::Tweens::Kill(group);
    if (isActive) {
        // The object has to be active before a fade in can be seen, and alpha starts from 0 so
        // that it does not flash at full opacity.
        gameObject()->SetActive(true);
        group->alpha = 0;
    }
    group->interactable = false;
    const engine::Ref<PageController> self(this);
    engine::Tweens::FadeTo(group, isActive ? 1.f : 0.f, duration).OnComplete([self, isActive] {
        PageController* controller = self.get();
        if (!controller) return;
        // Input is blocked during the fade and restored after a fade out too, so the group is not
        // left blocked for the next time. The object is switched off only now, or the fade would
        // not be visible.
        if (engine::CanvasGroup* g = controller->_canvasGroup.get()) g->interactable = true;
        if (!isActive) controller->gameObject()->SetActive(false);
    });
}

// Fades the page number panel alone, leaving the cards as they are. The fade changes just the
// alpha and the object stays active, so a later fade in needs no activation; without a canvas
// group or duration, the object itself is switched instead.
void PageController::TogglePagesControlsVisibility(bool isActive) {
    PageUIPanel* panel = _pageUIPanel.get();
    if (!panel) return;
    engine::CanvasGroup* group = panel->CanvasGroup();
    const float duration = AnimationsDuration();
    if (!group || duration <= 0) {
        panel->gameObject()->SetActive(isActive);
        return;
    }
    engine::Tweens::Kill(group);
    engine::Tweens::FadeTo(group, isActive ? 1.f : 0.f, duration);
}

}  // namespace KorvaneCommon::UI
