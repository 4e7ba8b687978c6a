#pragma once
// The platform's alerts for what the player's own files did: the client's files
// are damaged and it cannot go on (a scene that does not load, no account to
// play with): titled "label_error" with the text of "label_files_damaged" and
// one "button_ok", which quits; the saved account was damaged and set aside: the
// text of "label_account_damaged" with where the file is kept, and "button_ok"
// going on.
// The texts come from the built-in translations (the tables may not be loaded
// yet), else from the tables.

#include <functional>
#include <string>

void ShowFilesDamagedAlert();
// The reader's problem ("<file>: <what>") is logged; onOk runs once the player has read the alert.
void ShowAccountDamagedAlert(const std::string& problem, const std::string& keptAs, std::function<void()> onOk);
// A key's text as these alerts take it: the built-in translation, else the tables'.
std::string FaultText(const std::string& key);
