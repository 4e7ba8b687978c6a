#pragma once
// What the user agreement shows, as the agreement manager drives it: the
// dialog, its agreement box, the device-id text, the buttons that follow the
// box, the sign-in button groups, the texts translated on opening and the
// layout. The client's canvas provides the real view; tests use the recording one.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace KorvaneServer {

enum class SignInButtonGroup { AppleId, Android, Ios };

class IEulaView {
public:
    virtual ~IEulaView() = default;
    // Whether the scene holds the dialog object, and whether it is active.
    virtual bool HasDialog() const = 0;
    virtual bool IsDialogActive() const = 0;
    // Shows or hides the dialog (the animated show and hide of the UI).
    virtual void SetDialogActive(bool active) = 0;
    virtual void SetAgreeToggle(bool isOn) = 0;
    // What runs when the player changes the box (empty: nothing).
    virtual void SetAgreeListener(std::function<void(bool isOn)> listener) = 0;
    virtual void SetDeviceIdText(const std::string& text) = 0;
    // The buttons that may be pressed only while the box is ticked.
    virtual void SetButtonsInteractable(bool interactable) = 0;
    virtual void SetSignInGroupVisible(SignInButtonGroup group, bool visible) = 0;
    // The designer-set contents (localisation keys) of the texts translated on opening.
    virtual std::vector<std::string> TextsToLocalize() const = 0;
    virtual void SetLocalizedText(size_t index, const std::string& text) = 0;
    virtual void RebuildLayout() = 0;
};

// Keeps the view's state and every call, for tests.
class RecordingEulaView : public IEulaView {
public:
    bool HasDialog() const override { return hasDialog; }
    bool IsDialogActive() const override { return hasDialog && dialogActive; }
    void SetDialogActive(bool active) override {
        dialogActive = active;
        calls.push_back(active ? "show dialog" : "hide dialog");
    }
    void SetAgreeToggle(bool isOn) override { toggle = isOn; }
    void SetAgreeListener(std::function<void(bool)> listener) override { agreeListener = std::move(listener); }
    void SetDeviceIdText(const std::string& text) override { deviceIdText = text; }
    void SetButtonsInteractable(bool interactable) override { buttonsInteractable = interactable; }
    void SetSignInGroupVisible(SignInButtonGroup group, bool visible) override {
        static const char* names[] = {"AppleId", "Android", "Ios"};
        calls.push_back(std::string(visible ? "show " : "hide ") + names[static_cast<int>(group)]);
    }
    std::vector<std::string> TextsToLocalize() const override { return texts; }
    void SetLocalizedText(size_t index, const std::string& text) override { texts.at(index) = text; }
    void RebuildLayout() override { ++layoutRebuilds; }

    // The player changes the box.
    void ClickAgree(bool isOn) {
        toggle = isOn;
        if (agreeListener) agreeListener(isOn);
    }

    bool hasDialog = true;
    bool dialogActive = false;
    bool toggle = false;
    bool buttonsInteractable = true;
    std::string deviceIdText;
    std::vector<std::string> texts;
    int layoutRebuilds = 0;
    std::function<void(bool)> agreeListener;
    // "show dialog", "hide dialog", "show Android", "hide Ios", ... in order.
    std::vector<std::string> calls;
};

}  // namespace KorvaneServer
