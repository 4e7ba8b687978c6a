/*
 * Runs the banner's view on top of the data that PromobeamInstance loads. Update drives it: it
 * builds the banner object once some frames exist and retries Show while needShow is set. Show
 * takes the banner at bannerNum, counts the impression, starts Animate and advances bannerNum;
 * Hide sets bannerNumCurrent to -1, which ends the animation and makes taps do nothing. A tap goes
 * through OnBannerClick, and through WindowFunc when confirmation is on.
 */
#include "services/crosspromo/Promobeam.h"

#include "core/Log.h"
#include "core/Preferences.h"
#include "core/TextCompare.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "protocol/session/ClientServices.h"
#include "services/crosspromo/PromobeamExample.h"
#include "services/crosspromo/PromobeamInstance.h"
#include "shell/HardwareButtonController.h"
#include "ui/MessageBox.h"

namespace engine = korv::engine;

namespace {

// Only web links open: a banner's target is the server's text.
bool IsWebLink(const std::string& url) {
    std::string lower = url.substr(0, 8);
    for (char& c : lower) c = korv::AsciiToLower(c);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

void OpenTarget(const std::string& target) {
    if (IsWebLink(target))
        KorvaneServer::ClientServices::UrlOpener().OpenURL(target);
    else
        Log::Warning("Promobeam: the banner's target is no web link, not opened: " + target);
}

}  // namespace

void Promobeam::RegisterType() {
    engine::ComponentTypes::Register<Promobeam>("Promobeam")
        .Field("Border", &Promobeam::Border)
        .Field("BannerTemplate", &Promobeam::BannerTemplate)
        .Field("ShowConfirmation", &Promobeam::ShowConfirmation)
        .Field("localizeParams", &Promobeam::localizeParams)
        .Message("OnBannerClick", &Promobeam::OnBannerClick);
    // The companion components are registered here too, so one call covers all three types.
    LocalizeParams::RegisterType();
    PromobeamExample::RegisterType();
}

void Promobeam::Init(int32_t gameID, int32_t providerID) {
    if (PromobeamInstance::instance) return;
    engine::World& world = engine::World::Current();
    engine::GameObject* object = world.CreateGameObject("~PromobeamInstance");
    PromobeamInstance* made = object->AddComponent<PromobeamInstance>();
    made->gameID = std::to_string(gameID);
    made->providerID = std::to_string(providerID);
}

// The flag has to be cleared as well as the banner hidden: while isEnabled is set, Update takes an
// inactive Border as a reason to show again.
void Promobeam::Disable() {
    isEnabled = false;
    Hide();
}

void Promobeam::Show() {
    // The request is recorded before the checks, so a Show that comes before the view, the banner
    // object or the list is ready stays pending, and Update repeats it each frame.
    needShow = true;
    PromobeamInstance* inst = PromobeamInstance::instance.get();
    Promobeam* view = instance.get();
    if (!inst || !view || !view->animation || inst->BannerCount() == 0) return;
    needShow = false;
    int32_t n = inst->bannerNum;
    // bannerNum is the next banner to show and may equal the count after the last one: with three
    // banners, 3 wraps to 0 here.
    if (n >= inst->BannerCount()) n = inst->bannerNum = 0;
    inst->impressions[n] += 1;
    korv::Preferences::Current().SetInt("impressions_" + inst->bannerIDs[n], inst->impressions[n]);
    // Impressions are saved locally on each show but posted only from the fifth on. A successful
    // post sets the count back to 0; after a failed one the next show tries again with the higher
    // count.
    if (inst->impressions[n] > 4) inst->StartCoroutine(inst->SendStatistic(n, "impressions", inst->impressions[n]));
    view->animation->gameObject()->SetActive(true);
    if (view->Border) view->Border->SetActive(true);
    inst->bannerNumCurrent = n;
    // Both bannerNumCurrent and _shows must be set before Animate starts, since it remembers them
    // and stops once either changes.
    view->_shows += 1;
    view->StartCoroutine(view->Animate(n));
    inst->bannerNum = n + 1;
}

void Promobeam::Hide() {
    PromobeamInstance* inst = PromobeamInstance::instance.get();
    Promobeam* view = instance.get();
    if (!inst || !view) return;
    if (view->Border) view->Border->SetActive(false);
    if (inst->bannerNum >= inst->BannerCount()) inst->bannerNum = 0;
    inst->bannerNumCurrent = -1;
    if (!view->animation) return;
    view->animation->gameObject()->SetActive(false);
    // Animate waits one delay before it sets its first frame, so the next banner's first frame is
    // put in place now; otherwise the next show would begin with the old banner's picture.
    if (inst->HasFrames(inst->bannerNum)) view->animation->overrideSprite = inst->bannersFrames[inst->bannerNum][0].get();
}

void Promobeam::ResetForTests() {
    instance = nullptr;
    needShow = false;
    confirmationActive = false;
    isEnabled = false;
}

void Promobeam::Awake() {
    instance = this;
    if (Border) Border->SetActive(false);
    // The listener can outlast the view's object, so it holds a Ref and tests it rather than using
    // a bare this.
    engine::Ref<Promobeam> self(this);
    _sceneLoaded = engine::World::Current().sceneManager().sceneLoaded.Add([self](engine::Scene*, engine::LoadSceneMode) {
        if (self && self->animation) self->animation->gameObject()->SetActive(false);
    });
}

void Promobeam::OnDestroy() {
    engine::World::Current().sceneManager().sceneLoaded.Remove(_sceneLoaded);
    // A newer view may already have taken over instance in its Awake; only the view still
    // registered clears it.
    if (instance.get() == this) instance = nullptr;
}

// Replaces the template with a copy placed under this object, left inactive until Show turns it
// on. Setting animation last marks the work as done: Update calls this only while animation is
// null, and Show refuses to run until it is set.
void Promobeam::MakeBanner() {
    engine::Image* original = BannerTemplate.get();
    if (!original) return;
    engine::Transform* from = original->gameObject()->transform();
    engine::Image* copy = engine::World::Current().Instantiate(original, from->parent());
    engine::Transform* made = copy->gameObject()->transform();
    made->SetPosition(from->position());
    made->SetRotation(from->rotation());
    engine::World::Current().Destroy(original->gameObject());
    copy->SetEnabled(true);
    copy->gameObject()->SetName("Banner");
    made->SetParent(gameObject()->transform(), true);
    copy->gameObject()->SetActive(false);
    if (Border) Border->transform()->SetSiblingIndex(made->GetSiblingIndex() + 1);
    animation = copy;
}

void Promobeam::Update() {
    PromobeamInstance* inst = PromobeamInstance::instance.get();
    if (inst && !animation && inst->AnyFrames()) MakeBanner();
    // Show activates Border, so this asks for a new show only after something has hidden it.
    // Calling Hide alone while isEnabled is set therefore brings up the next banner.
    if (isEnabled && Border && !Border->activeInHierarchy()) needShow = true;
    if (needShow) Show();
}

engine::Routine Promobeam::Animate(int32_t k) {
    PromobeamInstance* inst = PromobeamInstance::instance.get();
    if (!inst || !inst->HasFrames(k)) co_return;
    const int32_t loops = inst->animationParams[k]->loops;
    // The speed is in hundredths of a second, so 20 gives 0.2 seconds a frame.
    const float delay = inst->animationParams[k]->speed / 100.0f;
    const int32_t c = inst->bannerNumCurrent;
    const int32_t show = _shows;
    int32_t frame = 0;
    int32_t loop = -1;
    while (true) {
        inst = PromobeamInstance::instance.get();
        if (!inst || loop >= loops || inst->bannerNumCurrent != c || _shows != show) co_return;
        co_await engine::WaitForSeconds{delay};
        // The instance, the banner object or the current show may have changed during the wait, so
        // all are checked again before a frame is touched.
        inst = PromobeamInstance::instance.get();
        if (!inst || inst->bannerNumCurrent != c || _shows != show || !animation) co_return;
        const auto& frames = inst->bannersFrames[k];
        animation->overrideSprite = frames[static_cast<size_t>(frame)].get();
        frame += 1;
        if (frame >= static_cast<int32_t>(frames.size())) {
            frame = 0;
            // Only a loops value of 0 is counted: loop goes from -1 to 0 after one full pass and
            // the check above ends the routine. With a positive value loop stays at -1 and the
            // frames repeat until the show ends; a negative value ends it before the first frame.
            if (loops == 0) loop += 1;
        }
    }
}

void Promobeam::OnBannerClick() {
    HardwareButtonController* router = HardwareButtonController::Instance();
    if (router && router->isTutorial()) return;
    // With confirmation on, the tap itself is not reported; WindowFunc reports the click once the
    // answer is "Yes".
    if (ShowConfirmation) {
        engine::Ref<Promobeam> self(this);
        KorvaneCommon::UI::MessageBox::ShowMessage(
            "dialog_promobeam", "", nullptr, "button_ok", KorvaneCommon::UI::MakeAction([self] { if (self) self->WindowFunc("Yes"); }),
            "button_cancel", KorvaneCommon::UI::MakeAction([self] { if (self) self->WindowFunc("No"); }), true);
        confirmationActive = true;
        return;
    }
    PromobeamInstance* inst = PromobeamInstance::instance.get();
    if (!inst) return;
    const int32_t current = inst->bannerNumCurrent;
    if (current < 0 || current >= static_cast<int32_t>(inst->targetLinks.size())) return;
    inst->StartCoroutine(inst->SendStatistic(current, "clicks", 1));
    // An empty target still counts as a click but leaves the same banner up. An entry without a
    // target holds the text "null", which OpenTarget refuses with a warning before the next banner
    // is shown.
    if (!inst->targetLinks[current].empty()) {
        OpenTarget(inst->targetLinks[current]);
        Show();
    }
}

void Promobeam::WindowFunc(const std::string& result) {
    PromobeamInstance* inst = PromobeamInstance::instance.get();
    // The banner current at the time of the answer is used, not the one that was tapped; if it was
    // hidden meanwhile, the index is -1 and nothing is reported or opened.
    if (result == "Yes" && inst && inst->bannerNumCurrent >= 0 &&
        inst->bannerNumCurrent < static_cast<int32_t>(inst->targetLinks.size())) {
        const int32_t current = inst->bannerNumCurrent;
        inst->StartCoroutine(inst->SendStatistic(current, "clicks", 1));
        if (!inst->targetLinks[current].empty()) {
            OpenTarget(inst->targetLinks[current]);
            Show();
        }
    }
    confirmationActive = false;
}
