#pragma once
// The platform's native dialogs: an alert (title, message, up to three
// buttons), the rating dialog and the two-button question. A shown dialog
// stays open until answered: headless by a scripted answer queue (one answer
// per dialog, oldest dialog first, handed over in a frame's queued-input
// phase or by DeliverAnswers), in the window by a click on its overlay
// (NativeDialogOverlay). Nothing waits for an answer.

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace korv::engine {

enum class MNDialogResult { YES = 0, NO = 1, RATED = 2, REMIND = 3, DECLINED = 4, CLOSED = 5 };
std::string MNDialogResultName(MNDialogResult result);

enum class NativeDialogKind { Alert, Rate, Question };

struct NativeDialog {
    int id = 0;
    NativeDialogKind kind = NativeDialogKind::Alert;
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    // Alerts hear the pressed button's index; the others hear their result.
    std::function<void(int button)> onButton;
    std::function<void(MNDialogResult)> onResult;
};

class NativeDialogs {
public:
    // At most three buttons (more are dropped); returns the dialog's id.
    static int ShowAlert(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                         std::function<void(int button)> onButton);
    // Buttons: rate (RATED), later (REMIND), no (DECLINED).
    static int ShowRateDialog(const std::string& title, const std::string& message, const std::string& rate,
                              const std::string& later, const std::string& no,
                              std::function<void(MNDialogResult)> onResult);
    // Buttons: yes (YES), no (NO).
    static int ShowQuestion(const std::string& title, const std::string& message, const std::string& yes,
                            const std::string& no, std::function<void(MNDialogResult)> onResult);

    // A scripted answer: the button's index, or -1 to close the dialog (CLOSED).
    static void ScriptAnswer(int button);
    // Hands each queued answer to the oldest open dialog.
    static void DeliverAnswers();
    // Answers a dialog by id (a click); false when it is not open or has no such button.
    static bool Answer(int id, int button);
    static const std::vector<NativeDialog>& openDialogs();
    static void ResetForTests();

private:
    static int Open(NativeDialog dialog);
};

}  // namespace korv::engine
