#pragma once
// One card slot of the older boosters screen: an opening effect plays while
// the card waits for its reveal time (game time: a raised game speed shortens
// it), then the reveal effect shows with its sound and the card may be turned
// over. Its effects, and the card view, are copies made by placeholders under
// the slot.

#include <cstdint>

#include "data/tables/CardData.h"
#include "engine/Component.h"
#include "engine/Object.h"

class CardUI;
class ObjectReference;

class BoosterCardUI : public korv::engine::Behaviour {
public:
    using CardData = KorvaneServer::GameData::CardData;
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();

    Ref<ObjectReference> openingEffect, revealEffect;
    // The placeholder of the card view.
    Ref<ObjectReference> cardReference;

    void Awake() override;
    void Update() override;

    // Every placeholder under the slot makes its copy; the card view is the first under the slot.
    void Init();
    void SetCard(int32_t cardId);
    const CardData* GetCard() const;
    CardUI* GetCardUI() const;
    void HideCardImage();
    void Show(float revealTime);
    // Face up at once, and no more turning.
    void DisableRotation();
    bool IsRevealPlaying() const;
    // Whether the revealed card may be turned over.
    virtual bool AllowCardRotation() const { return true; }

private:
    static korv::engine::GameObject* Copy(const Ref<ObjectReference>& holder);

    float _revealTime = 0;
    Ref<CardUI> _cardUI;
};
