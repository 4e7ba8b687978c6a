/*
 * Drives two visual states from data set on the components: a sprite swapped for on or off, and a
 * portrait gradient chosen by unit. Neither class remembers its last state, so a caller repeats
 * Toggle or SetGradient whenever the underlying state changes. References that are not set are
 * skipped.
 */
#include "decks/EnabledDisabledImage.h"

#include "account/AccountData.h"
#include "data/tables/MatesDataDB.h"
#include "engine/ComponentType.h"
#include "protocol/session/ServerRequest.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void EnabledDisabledImage::RegisterType() {
    engine::ComponentTypes::Register<EnabledDisabledImage>("EnabledDisabledImage")
        .Field("_image", &EnabledDisabledImage::_image)
        .Field("_enabledSprite", &EnabledDisabledImage::_enabledSprite)
        .Field("_disabledSprite", &EnabledDisabledImage::_disabledSprite)
        .Field("_enableEffect", &EnabledDisabledImage::_enableEffect);
}

void EnabledDisabledImage::Awake() {
    if (engine::GameObject* effect = _enableEffect.get()) effect->SetActive(false);
}

void EnabledDisabledImage::Toggle(bool show) {
    const std::string& sprite = show ? _enabledSprite : _disabledSprite;
    if (engine::Image* image = _image.get()) {
        // Image and effect are decided separately: with show true and an empty _enabledSprite the
        // image is hidden, yet the effect still appears.
        image->gameObject()->SetActive(!sprite.empty());
        if (!sprite.empty()) image->sprite = sprite;
    }
    if (engine::GameObject* effect = _enableEffect.get()) effect->SetActive(show);
}

void PortraitGradient::RegisterType() {
    engine::ComponentTypes::Register<PortraitGradient>("PortraitGradient")
        .Field("_heroGradient", &PortraitGradient::_heroGradient)
        .Field("_premiumMateGradient", &PortraitGradient::_premiumMateGradient)
        .Field("_mateGradient", &PortraitGradient::_mateGradient)
        .Field("_gradientToRecolor", &PortraitGradient::_gradientToRecolor);
}

void PortraitGradient::SetGradient(int32_t unitType) {
    using KorvaneServer::GameData::AccountData;
    using KorvaneServer::GameData::MateType;
    const engine::Gradient* chosen = nullptr;
    if (unitType == static_cast<int32_t>(AccountData::PlayerUnits::Hero)) {
        chosen = &_heroGradient;
    } else {
        const AccountData* account = KorvaneServer::ServerRequest::account();
        // Without an account a mate cannot be looked up, so the gradient already on the portrait
        // stays.
        if (!account) return;
        const auto* mate = KorvaneServer::GameData::MatesDataDB::GetByUnitId(
            account->GetPlayerUnitDataId(static_cast<AccountData::PlayerUnits>(unitType)));
        if (!mate) return;
        const bool premium = mate->MateType == MateType::INAPP || mate->MateType == MateType::SPECIAL;
        chosen = premium ? &_premiumMateGradient : &_mateGradient;
    }
    // The pointer is set by now: the hero branch sets it, and the other branch either returns
    // early or picks one of the two mate gradients.
    if (engine::UIGradient* effect = _gradientToRecolor.get()) effect->SetEffectGradient(*chosen);
}

}  // namespace KorvaneCommon::UI
