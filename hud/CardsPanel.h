#pragma once
// The hand: six recycled slots in hand order under a laid-out container, and
// the movement hint shown while the acting unit holds no move card.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"

namespace korv::engine {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace korv::engine
namespace korv::client {
class GameUIWidgetHost;
}

namespace KorvaneCommon::UI {

class CardUI;
class SmallCardContainer;

class CardsPanel : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();

    Ref<korv::engine::RectTransform> _cardsContainer;
    // Where cards come from; kept for the template, not read by the code.
    Ref<korv::engine::RectTransform> _cardsComingFromAnchor;
    // A template of the shipped resources.
    korv::engine::TemplateRef<SmallCardContainer> _smallCardPrefab;
    Ref<korv::engine::GameObject> _hint;
    bool _hintMustBeHidden = false;
    Ref<korv::engine::CanvasGroup> _canvasGroup;

    // Creates a hand slot at the end of the list.
    SmallCardContainer* AddCard(const CardUI* cardPrefab, korv::client::GameUIWidgetHost* gameUI,
                                const std::string& cardName);
    // Retires the slot at a hand position; it becomes the last one.
    void RemoveCardAt(int index);
    void ToggleHint(bool show);
    void LockUI(bool isLocked);

    const std::vector<Ref<SmallCardContainer>>& CardList() const { return _cardList; }
    korv::engine::RectTransform* ComingFormAnchor() const { return _cardsComingFromAnchor.get(); }
    bool MoveHintMustBeHidden() const { return _hintMustBeHidden; }
    void SetMoveHintMustBeHidden(bool value) { _hintMustBeHidden = value; }

private:
    korv::engine::CanvasGroup* Group();

    std::vector<Ref<SmallCardContainer>> _queueForAddingCards;
    std::vector<Ref<SmallCardContainer>> _cardList;
};

}  // namespace KorvaneCommon::UI
