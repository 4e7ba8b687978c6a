#include "hud/DailyRewardDialog.h"

#include "engine/ComponentType.h"

namespace KorvaneCommon::UI {

void DailyRewardDialog::RegisterType() {
    korv::engine::ComponentTypes::Register<DailyRewardDialog>("DailyRewardDialog");
}

void DailyRewardDialog::Activate(korv::client::GameUI* gameUI) {
    ++activations;
    _gameUI = gameUI;
}

void DailyRewardDialog::Close() {
    ++closes;
    _gameUI = nullptr;
}

}  // namespace KorvaneCommon::UI
