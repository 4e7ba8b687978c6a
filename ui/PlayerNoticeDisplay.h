#pragma once
// Shows the player's notices of their data folder (core/PlayerNotices.h) as the
// loaded scenes can: each as a toast of an active toast view (the battle HUD's),
// else in the scene's message box, one at a time; with neither they wait for a
// scene that has one. The texts are "label_data_file_damaged" and
// "label_data_save_failed" with the file for "{0}" (the problem itself is in the
// log already); each shown toast is also written to the log ("toast: ...").

class PlayerNoticeDisplay {
public:
    // Every frame (the request facade's engine side calls it).
    static void ShowPending();
};
