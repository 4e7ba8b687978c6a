/*
 * Drives one tournament row from setup to its end. Setup stores the shared tournament, writes the
 * texts, requests the banner and hands over to UpdateTimer, which starts the countdown that fits
 * the current status. When that countdown ends, RefreshRoutine works out the status again from the
 * device clock, stores it in the shared tournament and calls UpdateTimer for the next stage. The
 * cycle stops once a status has no countdown, and the row is then hidden.
 */
#include "progression/TournamentListElement.h"

#include <algorithm>
#include <climits>

#include "core/Clock.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/WebImageLoader.h"
#include "ui/UITimer.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::CurrentTournamentData;
using KorvaneServer::GameData::TournamentStatus;

// Each status counts to the date that ends it, so the pairs here must match those in
// RefreshRoutine. An ACTIVE tournament counts to DateEnd, an ENDED one to DateClose.
std::optional<TournamentListElement::Countdown> TournamentListElement::CountdownOf(const CurrentTournamentData& t) {
    switch (t.Status) {
        case TournamentStatus::VISIBLE: return Countdown{"tournament_begin_day", t.DateBegin};
        case TournamentStatus::ACTIVE: return Countdown{"tournament_active_days", t.DateEnd};
        case TournamentStatus::ENDED: return Countdown{"tournament_over_hours", t.DateClose};
        // An empty result makes ShowCountdown return false, which UpdateTimer takes as the signal
        // to hide the row.
        default: return std::nullopt;
    }
}

void TournamentListElement::RegisterType() {
    engine::ComponentTypes::Register<TournamentListElement>("TournamentListElement")
        .Field("_bannerImage", &TournamentListElement::_bannerImage)
        .Field("_tournamentName", &TournamentListElement::_tournamentName)
        .Field("_tournamentDescription", &TournamentListElement::_tournamentDescription)
        .Field("_tournamentTimer", &TournamentListElement::_tournamentTimer)
        .Field("_tournamentOverOverlay", &TournamentListElement::_tournamentOverOverlay)
        .Field("_button", &TournamentListElement::_button)
        .Field("_notLoadedImageColor", &TournamentListElement::_notLoadedImageColor)
        .Field("_loadedImageColor", &TournamentListElement::_loadedImageColor);
}

TournamentListElement::TournamentListElement() = default;
// Defined here because the header only forward-declares Sprite, and destroying the unique_ptr that
// holds one needs the complete type.
TournamentListElement::~TournamentListElement() = default;

void TournamentListElement::Awake() {
    if (!_button) return;
    // The listener holds a Ref and tests it on each click, so it does not depend on the row still
    // existing.
    const engine::Ref<TournamentListElement> self(this);
    _button->onClick.AddListener([self] {
        if (TournamentListElement* s = self.get()) s->OnButtonClick();
    });
}

void TournamentListElement::OnEnable() {
    if (_isNeedToRefresh && _currentTournamentData)
        _refreshRoutine = StartCoroutine(RefreshRoutine(_currentTournamentData->Status));
}

void TournamentListElement::Setup(std::shared_ptr<CurrentTournamentData> tournament, Callback callback,
                                  WebImageLoader* loader) {
    _currentTournamentData = std::move(tournament);
    _buttonClickCallback = std::move(callback);
    _imageLoader = loader;
    // The placeholder colour stays until a texture arrives, so a failed or skipped load leaves the
    // banner in it.
    if (_bannerImage) _bannerImage->color = _notLoadedImageColor;
    if (_currentTournamentData && _currentTournamentData->Data) {
        const auto& data = *_currentTournamentData->Data;
        // The localisation keys are built from the tournament's name: "spring" gives
        // "spring_header" here and "spring_description" below.
        if (_tournamentName)
            _tournamentName->SetText(LocalizationUtils::LocalizeTextToUpper(data.tournamentName + HEADER_POSTFIX));
        if (_tournamentDescription)
            _tournamentDescription->SetText(LocalizationUtils::LocalizeText(data.tournamentName + DESCRIPTION_POSTFIX));
        const std::string banner = (data.imageName.empty() ? std::string(DEFAULT_TOURNAMENT_BANNER) : data.imageName) +
                                   BANNER_POSTFIX;
        // The request runs as a coroutine of the loader, not of the row, so it needs an active
        // loader; without one the texts and countdown are still set up.
        if (loader && loader->gameObject()->activeInHierarchy()) {
            const engine::Ref<TournamentListElement> self(this);
            loader->StartCoroutine(loader->GetTexture(
                banner,
                [self](engine::Texture2D* texture) {
                    TournamentListElement* s = self.get();
                    if (!s || !texture || !s->_bannerImage) return;
                    // The sprite covers the whole texture with its pivot in the centre. The row
                    // owns it through _bannerSprite, while the image gets only a raw pointer, so
                    // the sprite must be kept as long as the image shows it.
                    s->_bannerSprite = engine::Sprite::Create(
                        texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
                        {0.5f, 0.5f});
                    s->_bannerImage->overrideSprite = s->_bannerSprite.get();
                    s->_bannerImage->color = s->_loadedImageColor;
                },
                "tournaments"));
        }
    }
    UpdateTimer();
}

// Hides the row when there is nothing to count down but never activates it, so showing it again is
// up to the caller.
void TournamentListElement::UpdateTimer() {
    if (!_currentTournamentData) {
        UIUtils::SetActive(gameObject(), false);
        return;
    }
    const CurrentTournamentData& t = *_currentTournamentData;
    if (_tournamentOverOverlay) UIUtils::SetActive(_tournamentOverOverlay.get(), t.Status == TournamentStatus::ENDED);
    // A refresh still waiting for the previous status is dropped before a new countdown begins, so
    // two refreshes don't run for one row.
    if (_refreshRoutine) StopCoroutine(_refreshRoutine);
    _refreshRoutine = {};
    _isNeedToRefresh = false;
    const engine::Ref<TournamentListElement> self(this);
    // Copied by value because the callback runs later, when the shared tournament may already hold
    // another status.
    const TournamentStatus status = t.Status;
    if (!ShowCountdown(_tournamentTimer.get(), t, [self, status] {
            TournamentListElement* s = self.get();
            if (s && s->gameObject()->activeInHierarchy()) s->_refreshRoutine = s->StartCoroutine(s->RefreshRoutine(status));
        }))
        UIUtils::SetActive(gameObject(), false);
}

bool TournamentListElement::ShowCountdown(UITimer* timer, const CurrentTournamentData& t, std::function<void()> onEnd) {
    const std::optional<Countdown> countdown = CountdownOf(t);
    if (!countdown) return false;
    const int64_t now = GameUtilsCore::CurrentServerTime();
    // Ticks are 100 ns, so dividing by 10000 gives milliseconds, the unit of the server time. A
    // date of 50,000,000 ticks is 5000 ms; at a server time of 2000 ms, 3 seconds are left.
    const int64_t left = (countdown->dateTicks / 10000 - now) / 1000;
    if (timer)
        timer->Show(now / 1000, static_cast<int32_t>(left), std::move(onEnd), LocalizationUtils::LocalizeText("sale_days_left"),
                    LocalizationUtils::LocalizeText(countdown->prefixKey), false);
    return true;
}

// Tests the latest date first, and each date belongs to the stage it opens. With begin 100, end
// 200 and close 300, 199 is ACTIVE, 200 is ENDED and 300 is CLOSED. VISIBLE is never returned.
TournamentStatus TournamentListElement::StatusAt(const CurrentTournamentData& t, int64_t nowTicks) {
    if (nowTicks >= t.DateClose) return TournamentStatus::CLOSED;
    if (nowTicks >= t.DateEnd) return TournamentStatus::ENDED;
    if (nowTicks >= t.DateBegin) return TournamentStatus::ACTIVE;
    return TournamentStatus::NOT_ACTIVE;
}

engine::Routine TournamentListElement::RefreshRoutine(TournamentStatus status) {
    if (!_currentTournamentData) co_return;
    int64_t date = 0;
    switch (status) {
        case TournamentStatus::ENDED: date = _currentTournamentData->DateClose; break;
        case TournamentStatus::ACTIVE: date = _currentTournamentData->DateEnd; break;
        case TournamentStatus::VISIBLE: date = _currentTournamentData->DateBegin; break;
        default: co_return;
    }
    // The countdown ran on the server clock but this uses the device clock. If the device is 5
    // seconds behind, the routine waits those 5 seconds more; if the date has passed, it goes on
    // at once.
    const int64_t waitMillis = (date - korv::Clock::Device().UtcNowTicks()) / 10000;
    if (waitMillis > 0) co_await engine::WaitForSeconds{static_cast<float>(waitMillis / 1000)};
    // Checked again because Setup may have replaced the tournament during the wait.
    if (!_currentTournamentData) {
        UIUtils::SetActive(gameObject(), false);
        co_return;
    }
    // Computed from the dates, not stepped from the old status, so an ACTIVE tournament already
    // past DateClose goes straight to CLOSED.
    const TournamentStatus now = StatusAt(*_currentTournamentData, korv::Clock::Device().UtcNowTicks());
    if (now != _currentTournamentData->Status) {
        _currentTournamentData->Status = now;
        UpdateTimer();
    }
}

void TournamentListElement::OnButtonClick() {
    // The callback gets the shared object itself, not a copy, so changes it makes are seen by the
    // other holders.
    if (_buttonClickCallback && _currentTournamentData) _buttonClickCallback(*_currentTournamentData);
}

}  // namespace KorvaneCommon::UI
