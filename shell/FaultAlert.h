#pragma once
// The platform's alert for a client that cannot go on: its files are damaged
// (a scene that does not load, no account to play with). Titled "label_error"
// with the text of "label_files_damaged" and one "button_ok", which quits; the
// texts come from the built-in translations (the tables may not be loaded yet).

void ShowFilesDamagedAlert();
