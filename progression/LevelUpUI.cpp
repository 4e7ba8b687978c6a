/*
 * Fills a level-up panel, opens it and closes it again after a real-time delay. Show writes the
 * labels and activates the object; OnEnable then starts the close delay at once unless the panel
 * is animated, in which case OnEnd has to be called from outside. _init holds the delay back until
 * Show is done, and _isClosing keeps Close from calling back again until the next Show resets it.
 */
#include "progression/LevelUpUI.h"

#include <string>

#include "account/AccountData.h"
#include "account/OperationsCalculator.h"
#include "account/SessionAccount.h"
#include "data/tables/GameParameters.h"
#include "data/tables/UnitsDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::OperationsCalculator;

void LevelUpUI::RegisterType() {
    engine::ComponentTypes::Register<LevelUpUI>("LevelUpUI")
        .Field("_levelLabel", &LevelUpUI::_levelLabel)
        .Field("_healthLabel", &LevelUpUI::_healthLabel)
        .Field("_goldLabel", &LevelUpUI::_goldLabel)
        .Field("_isAnimated", &LevelUpUI::_isAnimated)
        .Field("_waitDelay", &LevelUpUI::_waitDelay);
}

void LevelUpUI::Show(int32_t oldLevel, std::function<void()> onAnimationEnd) {
    _init = true;
    _onAnimationEnd = std::move(onAnimationEnd);
    const AccountData* account = SessionAccount::Get();
    const int32_t level = account ? account->ArmorMaxLevel() : 0;
    if (engine::Text* label = _levelLabel.get()) label->SetText(std::to_string(level));
    if (engine::Text* label = _healthLabel.get()) {
        int32_t gained = 0;
        if (account)
            if (const KorvaneServer::GameData::UnitData* hero =
                    KorvaneServer::GameData::UnitsDB::Get(account->GetPlayerUnitDataId(AccountData::PlayerUnits::Hero))) {
                const auto health = [hero](int32_t atLevel) {
                    return OperationsCalculator::GetUnitHealth(hero->health, atLevel, hero->maxHealthCoeff1, hero->maxHealthCoeff2);
                };
                // At level 1 nothing is subtracted and the full health is shown; going from 3 to 5
                // shows health(5) - health(3).
                gained = health(level) - (level < 2 ? 0 : health(oldLevel));
            }
        label->SetText("+" + std::to_string(gained));
    }
    if (engine::Text* label = _goldLabel.get())
        label->SetText("+" + std::to_string((level - oldLevel) * GameParameters::levelUpBoostersCount));
    UIUtils::SetActive(gameObject(), true);
    _init = false;
    _isClosing = false;
}

void LevelUpUI::OnEnable() {
    if (!_isAnimated) OnEnd();
}

void LevelUpUI::OnEnd() {
    // A second call restarts the delay instead of leaving two coroutines running.
    if (_delayCoroutine) StopCoroutine(_delayCoroutine);
    _delayCoroutine = StartCoroutine(CloseAfterDelay());
}

engine::Routine LevelUpUI::CloseAfterDelay() {
    while (_init) co_await engine::WaitForNextFrame{};
    co_await engine::WaitForSecondsRealtime{_waitDelay};
    // Cleared first, or Close would stop the coroutine it is being called from.
    _delayCoroutine = {};
    Close();
}

void LevelUpUI::Close() {
    if (_isClosing) return;
    if (_delayCoroutine) {
        StopCoroutine(_delayCoroutine);
        _delayCoroutine = {};
    }
    // The callback runs while the panel is still active.
    if (_onAnimationEnd) _onAnimationEnd();
    UIUtils::SetActive(gameObject(), false);
    _isClosing = true;
}

}  // namespace KorvaneCommon::UI
