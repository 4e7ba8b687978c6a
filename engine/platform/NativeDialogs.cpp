#include "engine/platform/NativeDialogs.h"

#include "engine/World.h"

namespace korv::engine {

namespace {

struct DialogState {
    std::vector<NativeDialog> open;
    std::deque<int> answers;
    int lastId = 0;
};
DialogState& S() {
    static DialogState state;
    return state;
}

// Hands scripted answers over once a frame in the world that showed a dialog.
class NativeDialogPump : public WorldService {
public:
    explicit NativeDialogPump(World& world) {
        world.AddPhaseWork(FramePhase::Input, [] { NativeDialogs::DeliverAnswers(); });
    }
};

MNDialogResult ResultOf(NativeDialogKind kind, int button) {
    if (button < 0) return MNDialogResult::CLOSED;
    if (kind == NativeDialogKind::Rate) {
        static const MNDialogResult kRate[] = {MNDialogResult::RATED, MNDialogResult::REMIND, MNDialogResult::DECLINED};
        return kRate[button];
    }
    return button == 0 ? MNDialogResult::YES : MNDialogResult::NO;
}

}  // namespace

std::string MNDialogResultName(MNDialogResult result) {
    static const char* kNames[] = {"YES", "NO", "RATED", "REMIND", "DECLINED", "CLOSED"};
    int value = static_cast<int>(result);
    return value >= 0 && value < 6 ? kNames[value] : "CLOSED";
}

int NativeDialogs::Open(NativeDialog dialog) {
    dialog.id = ++S().lastId;
    S().open.push_back(std::move(dialog));
    if (World* world = World::CurrentOrNull()) world->Service<NativeDialogPump>();
    return S().lastId;
}

int NativeDialogs::ShowAlert(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                             std::function<void(int button)> onButton) {
    if (buttons.size() > 3) buttons.resize(3);
    return Open({0, NativeDialogKind::Alert, title, message, std::move(buttons), std::move(onButton), nullptr});
}

int NativeDialogs::ShowRateDialog(const std::string& title, const std::string& message, const std::string& rate,
                                  const std::string& later, const std::string& no,
                                  std::function<void(MNDialogResult)> onResult) {
    return Open({0, NativeDialogKind::Rate, title, message, {rate, later, no}, nullptr, std::move(onResult)});
}

int NativeDialogs::ShowQuestion(const std::string& title, const std::string& message, const std::string& yes,
                                const std::string& no, std::function<void(MNDialogResult)> onResult) {
    return Open({0, NativeDialogKind::Question, title, message, {yes, no}, nullptr, std::move(onResult)});
}

void NativeDialogs::ScriptAnswer(int button) { S().answers.push_back(button); }

void NativeDialogs::DeliverAnswers() {
    while (!S().open.empty() && !S().answers.empty()) {
        int button = S().answers.front();
        S().answers.pop_front();
        Answer(S().open.front().id, button);
    }
}

bool NativeDialogs::Answer(int id, int button) {
    auto& open = S().open;
    for (size_t i = 0; i < open.size(); ++i) {
        if (open[i].id != id) continue;
        if (button >= static_cast<int>(open[i].buttons.size())) return false;
        NativeDialog dialog = std::move(open[i]);
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
        if (dialog.onButton) dialog.onButton(button);
        if (dialog.onResult) dialog.onResult(ResultOf(dialog.kind, button));
        return true;
    }
    return false;
}

const std::vector<NativeDialog>& NativeDialogs::openDialogs() { return S().open; }
void NativeDialogs::ResetForTests() { S() = DialogState(); }

}  // namespace korv::engine
