#pragma once
// Key codes, and their names in the project settings ("a", "5", "space",
// "escape", "return", "tab", "backspace", "delete", "menu", "f1".."f15",
// "up", "down", "left", "right", "enter" for the keypad's).

#include <optional>
#include <string>

namespace korv::engine {

// Key codes by their usual numbers (letters and digits are their ASCII codes).
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    KeypadEnter = 271,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15,
    Menu = 319,
};

// The key of a name (ASCII case ignored), or nullopt.
std::optional<KeyCode> KeyCodeFromName(const std::string& name);

}  // namespace korv::engine
