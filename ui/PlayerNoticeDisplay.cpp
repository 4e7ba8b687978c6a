/*
 * Hands pending player notices to whatever the scene can show them with: a ready toast view takes
 * them all at once, while the message box takes one per call. Nothing is taken from the pending
 * list until a display is known to be available, so notices survive scenes without one.
 */
#include "ui/PlayerNoticeDisplay.h"

#include <vector>

#include "core/Log.h"
#include "core/PlayerNotices.h"
#include "core/TextFormat.h"
#include "engine/World.h"
#include "protocol/session/ClientServices.h"
#include "shell/FaultAlert.h"
#include "ui/PopupMessager.h"

namespace {

std::string NoticeText(const korv::PlayerNotice& notice) {
    const char* key = notice.kind == korv::PlayerNotice::Kind::DamagedFile ? "label_data_file_damaged"
                                                                           : "label_data_save_failed";
    // The file goes in as it is: a name may hold what the text's own references look like.
    return korv::Format(FaultText(key), notice.file);
}

}  // namespace

void PlayerNoticeDisplay::ShowPending() {
    korv::engine::World* world = korv::engine::World::CurrentOrNull();
    if (!world || !korv::PlayerNotices::HasPending()) return;
    auto* toasts = world->FindObjectOfType<KorvaneCommon::NewUI::PopupMessagerView>();
    if (toasts && toasts->IsReady()) {
        for (const korv::PlayerNotice& notice : korv::PlayerNotices::Take()) {
            const std::string text = NoticeText(notice);
            Log::Debug("toast: " + text);
            toasts->ShowMessage("", text);
        }
        return;
    }
    KorvaneServer::IMessageBoxService& box = KorvaneServer::ClientServices::MessageBox();
    // A box already on screen is left alone and the notices stay pending.
    if (!box.Exists() || box.IsShowing()) return;
    std::vector<korv::PlayerNotice> notices = korv::PlayerNotices::Take();
    box.Show(NoticeText(notices.front()), FaultText("button_ok"));
    // With three notices pending, the first is shown and the other two go back to wait until the
    // box is closed.
    notices.erase(notices.begin());
    korv::PlayerNotices::PutBack(std::move(notices));
}
