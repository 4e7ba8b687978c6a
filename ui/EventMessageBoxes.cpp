// The two news boxes: the event box (a message box) and the newer standalone one.

#include "account/CurrentTournamentData.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "core/Numbers.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/TournamentListElement.h"
#include "shell/WebImageLoader.h"
#include "ui/InfoEventLinks.h"
#include "ui/MessageBox.h"
#include "ui/UITimer.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

namespace {

// Empty text is returned as it is and never looked up as a key.
std::string Localized(bool doLocalize, const std::string& text) {
    return doLocalize && !text.empty() ? LocalizationUtils::LocalizeText(text) : text;
}

void SetLabel(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// The whole texture as a sprite pivoted at its centre, shown in the image.
std::unique_ptr<engine::Sprite> ShowPicture(engine::Image& image, engine::Texture2D& texture) {
    // The sprite covers the full texture: one of 200 by 100 gives the rectangle 0, 0, 200, 100.
    std::unique_ptr<engine::Sprite> sprite = engine::Sprite::Create(
        &texture, {0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())}, {0.5f, 0.5f});
    // The image gets only a bare pointer, so the caller must keep the returned sprite for as long
    // as the image shows it.
    image.overrideSprite = sprite.get();
    return sprite;
}

// Loads a news picture through the loader (the picture's address may be a key); false without a loader.
bool LoadPicture(WebImageLoader* loader, const std::string& imageUrl, std::function<void(engine::Texture2D*)> arrived) {
    // True means only that a load was started. The callback can still receive a null texture, and
    // callers have to handle that.
    if (!loader || !loader->gameObject()->activeInHierarchy()) return false;
    loader->StartCoroutine(
        loader->GetTexture(LocalizationUtils::LocalizeText(imageUrl), std::move(arrived), EventMessageBox::IMAGES_GROUP));
    return true;
}

}  // namespace

EventMessageBox::EventMessageBox() = default;
// Destroying the sprite held in _picture needs the full Sprite type, which is known here.
EventMessageBox::~EventMessageBox() = default;

void EventMessageBox::RegisterType() {
    RegisterFields();
    engine::ComponentTypes::Register<EventMessageBox>("EventMessageBox")
        .Base<MessageBox>()
        .Field("_captionLabel", &EventMessageBox::_captionLabel)
        .Field("_messageLabel", &EventMessageBox::_messageLabel)
        .Field("_image", &EventMessageBox::_image)
        .Field("_stubImage", &EventMessageBox::_stubImage)
        .Field("_imageLoader", &EventMessageBox::_imageLoader);
}

// Fills the labels, then opens the box at one of two moments. With `immediately` it opens first
// and the stub image stands in until the picture arrives; otherwise it opens when the load has
// ended, or at once if no load could start.
void EventMessageBox::Show(bool doLocalize, const std::string& caption, const std::string& message,
                           const std::string& imageUrl, const std::string& linkUrl, const std::string& linkText,
                           bool immediately) {
    SetLabel(_captionLabel.get(), Localized(doLocalize, caption));
    SetLabel(_messageLabel.get(), Localized(doLocalize, message));
    if (immediately) Show(linkText, linkUrl);
    engine::Image* image = _image.get();
    engine::GameObject* stub = _stubImage.get();
    if (!imageUrl.empty() && image && stub) {
        stub->SetActive(true);
        image->gameObject()->SetActive(false);
        engine::Ref<EventMessageBox> self(this);
        // The link strings are captured by value because the caller's references may be gone when
        // the picture arrives. The box is held by a Ref, as it may be destroyed during the load.
        const bool loading = LoadPicture(_imageLoader.get(), imageUrl, [self, immediately, linkText, linkUrl](engine::Texture2D* texture) {
            EventMessageBox* box = self.get();
            if (!box) return;
            engine::Image* picture = box->_image.get();
            if (texture && picture) {
                // The new sprite is put into the image before the assignment destroys the old one,
                // so the image is not left pointing at a deleted sprite.
                box->_picture = ShowPicture(*picture, *texture);
                picture->gameObject()->SetActive(true);
                if (engine::GameObject* placeholder = box->_stubImage.get()) placeholder->SetActive(false);
            }
            // Runs for a null texture too, so a failed picture delays the news but does not
            // suppress it; the stub stays visible then.
            if (!immediately) box->Show(linkText, linkUrl);
        });
        if (loading) return;
    }
    // Reached when there is no picture address, no image or stub, or no active loader.
    if (!immediately) Show(linkText, linkUrl);
}

// Opens the underlying message box with an empty message, since the text is already in this box's
// own label. Without a link there is one middle button; with a link there are an action button and
// a cancel button.
void EventMessageBox::Show(const std::string& linkText, const std::string& linkUrl) {
    if (linkUrl.empty()) {
        // The wording is read back from the label and passed in again, so the button keeps the
        // text it already has.
        const std::string middle = _middleButtonText ? _middleButtonText->text() : std::string();
        MessageBox::Show(false, "", middle, nullptr, "", nullptr, "", nullptr, false);
        return;
    }
    const InfoEventLink link = InfoEventLink::Resolve(linkUrl);
    const std::string cancel = _canceButtonText ? _canceButtonText->text() : std::string();
    MessageBox::Show(false, "", "", nullptr, LocalizationUtils::LocalizeText(linkText), MakeAction(link.Action()), cancel,
                     nullptr, false);
}

// The base box closes first, so the listeners of OnDialogHide run when that is done.
void EventMessageBox::Close() {
    MessageBox::Close();
    OnDialogHide.Raise(this);
}

NewEventMessageBox::NewEventMessageBox() = default;
NewEventMessageBox::~NewEventMessageBox() = default;

void NewEventMessageBox::RegisterType() {
    engine::ComponentTypes::Register<NewEventMessageBox>("NewEventMessageBox")
        .Field("_captionLabel", &NewEventMessageBox::_captionLabel)
        .Field("_messageLabel", &NewEventMessageBox::_messageLabel)
        .Field("_textScroll", &NewEventMessageBox::_textScroll)
        .Field("_actionButton", &NewEventMessageBox::_actionButton)
        .Field("_actionButtonText", &NewEventMessageBox::_actionButtonText)
        .Field("_nextButton", &NewEventMessageBox::_nextButton)
        .Field("_prevButton", &NewEventMessageBox::_prevButton)
        .Field("_image", &NewEventMessageBox::_image)
        .Field("_imageLoader", &NewEventMessageBox::_imageLoader)
        .Field("_loaderDecor", &NewEventMessageBox::_loaderDecor)
        .Field("_timer", &NewEventMessageBox::_timer)
        .Field("_tournamentVisual", &NewEventMessageBox::_tournamentVisual)
        .Field("_infoImagePanel", &NewEventMessageBox::_infoImagePanel);
}

// Sets up the whole box for one news item, including the parts an earlier item or a tournament
// announcement may have changed. The picture is not loaded here unless `immediately` is set;
// otherwise it waits for a call of OnEventOpen.
void NewEventMessageBox::Show(bool doLocalize, const std::string& caption, const std::string& message,
                              const std::string& imageUrl, const std::string& linkUrl, const std::string& linkText,
                              bool immediately, bool hasPreviousMessage, bool hasNextMessage, bool hideSideButtons,
                              int64_t endTime, std::function<void()> endTimeAction) {
    // Undoes ShowTournamentAnounce, which swaps these two panels the other way round.
    if (engine::GameObject* tournament = _tournamentVisual.get()) tournament->SetActive(false);
    if (engine::GameObject* panel = _infoImagePanel.get()) panel->SetActive(true);
    SetLabel(_captionLabel.get(), Localized(doLocalize, caption));
    SetLabel(_messageLabel.get(), Localized(doLocalize, message));
    _currentImageUrl = imageUrl;
    UIUtils::SetActive(_loaderDecor.get(), true, true);
    if (UITimer* timer = _timer.get()) {
        timer->gameObject()->SetActive(endTime > 0);
        if (endTime > 0) {
            // The server clock is in milliseconds and endTime in seconds. A clock of 1000000000
            // gives a start of 1000000, so an endTime of 1000600 leaves 600 seconds.
            const int64_t start = GameUtilsCore::CurrentServerTime() / 1000;
            timer->Show(start, korv::WrapToInt32(endTime - start), std::move(endTimeAction),
                        LocalizationUtils::LocalizeText("sale_days_left"), "", false);
        }
    }
    Show(doLocalize, linkText, linkUrl);
    // Comes after Show has activated the box, because LoadPicture refuses a loader that is not
    // active in the hierarchy.
    if (immediately) OnEventOpen();
    // Visibility and use are separate: on the first of several items both buttons are visible, but
    // the previous one cannot be pressed.
    for (auto [button, enabled] : {std::pair{_nextButton.get(), hasNextMessage}, std::pair{_prevButton.get(), hasPreviousMessage}}) {
        if (!button) continue;
        button->gameObject()->SetActive(!hideSideButtons);
        button->SetInteractable(enabled);
    }
    ScrollToTop();
}

// Activates the box and rewires its one action button. The link is resolved now, not at the click.
void NewEventMessageBox::Show(bool doLocalize, const std::string& linkText, const std::string& linkUrl) {
    UIUtils::SetActive(gameObject(), true);
    SetButtonText(doLocalize, linkText);
    std::function<void()> action;
    if (!linkUrl.empty()) action = InfoEventLink::Resolve(linkUrl).Action();
    engine::Button* button = _actionButton.get();
    if (!button) return;
    // The button is reused for each item; without this, a click would also run the actions of the
    // items shown before.
    button->onClick.RemoveAllListeners();
    engine::Ref<NewEventMessageBox> self(this);
    button->onClick.AddListener([self, action] {
        NewEventMessageBox* box = self.get();
        if (!box) return;
        // Without an action the button simply closes the box.
        if (!action) {
            UIUtils::SetActive(box->gameObject(), false);
        } else {
            box->gameObject()->SetActive(false);
            action();
        }
        // The action may have destroyed the box, so the Ref is tested again before the box is
        // used.
        if (self) box->OnDialogHide.Raise(box);
    });
}

void NewEventMessageBox::SetButtonText(bool doLocalize, const std::string& linkText) {
    SetLabel(_actionButtonText.get(), linkText.empty() ? DEFAULT_BUTTON_TEXT : Localized(doLocalize, linkText));
}

// Loads the picture of the item shown last. The image object and the loading decor change only
// when a texture arrives, so after a failed load the decor stays on.
void NewEventMessageBox::OnEventOpen() {
    if (_currentImageUrl.empty() || !_image) return;
    engine::Ref<NewEventMessageBox> self(this);
    LoadPicture(_imageLoader.get(), _currentImageUrl, [self](engine::Texture2D* texture) {
        NewEventMessageBox* box = self.get();
        engine::Image* picture = box ? box->_image.get() : nullptr;
        if (!texture || !picture) return;
        box->_picture = ShowPicture(*picture, *texture);
        UIUtils::SetActive(picture->gameObject(), true);
        UIUtils::SetActive(box->_loaderDecor.get(), false);
    });
}

// Shows a tournament in place of the picture panel. The texts come from keys built on its name:
// "cup" gives "cup_header" and "cup_description". The button is set last, through the short Show,
// which also activates the box.
void NewEventMessageBox::ShowTournamentAnounce(const KorvaneServer::GameData::CurrentTournamentData& data) {
    if (engine::GameObject* tournament = _tournamentVisual.get()) {
        tournament->SetActive(true);
        // The tournament's row as the list shows it, without a click action.
        if (auto* element = tournament->GetComponent<TournamentListElement>())
            element->Setup(std::make_shared<KorvaneServer::GameData::CurrentTournamentData>(data), nullptr,
                           _imageLoader.get());
    }
    if (engine::GameObject* panel = _infoImagePanel.get()) panel->SetActive(false);
    const std::string name = data.Data ? data.Data->tournamentName : std::string();
    SetLabel(_captionLabel.get(), LocalizationUtils::LocalizeText(name + "_header"));
    // Relies on the order of the enum: each status with a value above ACTIVE counts as over and
    // gets the shared closing text.
    const bool over = data.Status > KorvaneServer::GameData::TournamentStatus::ACTIVE;
    SetLabel(_messageLabel.get(), LocalizationUtils::LocalizeText(over ? "tournament_over_description" : name + "_description"));
    // An announcement stands alone, so there is nothing to page to.
    for (engine::Button* button : {_nextButton.get(), _prevButton.get()})
        if (button) button->gameObject()->SetActive(false);
    ScrollToTop();
    Show(true, "tournaments_header", "ShowTournaments");
}

void NewEventMessageBox::ScrollToTop() {
    // In a scroll rect 1 is the top and 0 the bottom; without this a new text could open where the
    // last one was left.
    if (engine::ScrollRect* scroll = _textScroll.get()) scroll->SetVerticalNormalizedPosition(1);
}

}  // namespace KorvaneCommon::UI
