#include "legacy/widgets/CardUI.h"

#include "data/tables/CardData.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/render/Texture.h"
#include "hud/CardUI.h"
#include "shell/CardsTexturesManager.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;
using KorvaneServer::GameData::CardData;

void CardUI::RegisterType() {
    engine::ComponentTypes::Register<CardUI>("OldToolkit.CardUI").Field("loadingImageName", &CardUI::loadingImageName);
}

std::string CardUI::GetCardImageName(const CardData* card) { return KorvaneCommon::UI::CardUI::GetCardImageName(card); }

void CardUI::SetupCardImage(engine::UITexture* imageContainer, const CardData* card, CardUI* cardUI, engine::GameObject* imageTimer) {
    UIUtils::SetActive(imageTimer, true);
    if (!card || !imageContainer || card->imageName.empty()) return;
    const std::string name = GetCardImageName(card);
    if (const engine::Texture* shown = imageContainer->mainTexture(); shown && shown->name == name) {
        UIUtils::SetActive(imageTimer, false);
        return;
    }
    ClearCardImage(imageContainer);
    if (cardUI) cardUI->loadingImageName = name;
    CardsTexturesManager* cache = CardsTexturesManager::Instance();
    if (!cache) return;
    const engine::Ref<engine::UITexture> container(imageContainer);
    const engine::Ref<CardUI> view(cardUI);
    const engine::Ref<engine::GameObject> timer(imageTimer);
    const bool forView = cardUI != nullptr;
    cache->StartCoroutine(cache->GetCardTexture(name, [container, view, timer, forView, name](engine::Texture2D* texture) {
        if (forView && (!view || view->loadingImageName != name)) return;
        if (engine::UITexture* widget = container.get()) widget->SetMainTexture(texture);
        UIUtils::SetActive(timer.get(), false);
    }));
}

void CardUI::ClearCardImage(engine::UITexture* imageContainer) {
    if (!imageContainer) return;
    const engine::Texture* shown = imageContainer->mainTexture();
    if (!shown) return;
    const std::string name = shown->name;
    imageContainer->SetMainTexture(nullptr);
    if (CardsTexturesManager* cache = CardsTexturesManager::Instance()) cache->KillCardTexture(name);
}
