/*
 * Turns a key's written name into its code: the text is folded to lower case, then tried as a
 * single letter or digit, as a function key, and last against a table of words.
 */
#include "engine/input/KeyCode.h"

#include "core/TextCompare.h"

namespace korv::engine {

std::optional<KeyCode> KeyCodeFromName(const std::string& text) {
    std::string name;
    for (char c : text) name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    // The character's ASCII value is the code itself: "A" folds to 'a', 97, which is KeyCode::A.
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
        return static_cast<KeyCode>(name[0]);
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
        int n = 0;
        for (size_t i = 1; i < name.size(); ++i) {
            if (name[i] < '0' || name[i] > '9') return std::nullopt;
            n = n * 10 + (name[i] - '0');
        }
        // The function keys are numbered in a row from F1 = 282, so "f12" gives 282 + 12 - 1 =
        // 293; "f0" and "f16" are refused.
        if (n >= 1 && n <= 15) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
        return std::nullopt;
    }
    static const std::pair<const char*, KeyCode> kNames[] = {
        {"space", KeyCode::Space},   {"escape", KeyCode::Escape}, {"return", KeyCode::Return},
        {"tab", KeyCode::Tab},       {"backspace", KeyCode::Backspace}, {"delete", KeyCode::Delete},
        {"menu", KeyCode::Menu},     {"up", KeyCode::UpArrow},    {"down", KeyCode::DownArrow},
        {"left", KeyCode::LeftArrow}, {"right", KeyCode::RightArrow}, {"enter", KeyCode::KeypadEnter}};
    for (const auto& [n, key] : kNames)
        if (name == n) return key;
    return std::nullopt;
}

}  // namespace korv::engine
