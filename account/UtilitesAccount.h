#pragma once
// The part of the client's everyday helpers (Utilites) that reads, makes or
// changes an account: the account the session starts with, the random-missions
// places, the session account's tutorial forms, the furthest campaign mission
// and the selected upgrades of a target.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/Stream.h"
#include "data/economy/Store.h"
#include "data/tables/Utilites.h"

class UtilitesAccount : public Utilites {
public:
    // The account of an account file's bytes, checked as `korvane-data check
    // --kind account` checks one: not empty, a record the reader takes whole,
    // no bytes after its last item. Throws InvalidDataException "<fileName>: <what>".
    static std::unique_ptr<KorvaneServer::GameData::AccountData> ReadAccountFile(std::span<const uint8_t> bytes,
                                                                                 const std::string& fileName);

    struct LocalAccount {
        std::unique_ptr<KorvaneServer::GameData::AccountData> account;
        // "<file>: <what>" when the persistent file was damaged; it is then moved
        // aside and the account is the shipped one.
        std::optional<std::string> damage;
        // Where the damaged file lies now ("account.corrupt"; "account" when it could not be moved).
        std::string keptAs;
    };
    // Offline build: the persistent file "account" through ReadAccountFile when
    // it exists, else the shipped "/Export/fake_account_data", else null; a
    // damaged file is named, moved aside and the shipped account taken. Online
    // build: a new account holding the starting cash less the tutorial reward's cash.
    static LocalAccount ReadLocalAccount();
    // ReadLocalAccount's account; its damage, if any, told to the player as a
    // notice (core/PlayerNotices.h). The start-up and the lobby tell it first and
    // go on only then (ReadLocalAccount).
    static std::unique_ptr<KorvaneServer::GameData::AccountData> LoadAccount();
    // SaveAccount(the persistent file "account" opened for writing, false,
    // fromEditor) when that writes: the file is not touched when nothing is
    // due (the online build outside the editor, an account without a name). A
    // save that fails (a full disk, a folder that cannot be written) keeps the
    // old file and is told to the player (core/PlayerNotices.h); false then.
    static bool SaveAccount(bool fromEditor);
    // In the offline build, for a test account or from the editor, writes the
    // session account to the stream when it has a name; closes the stream in
    // every case. When a write is due and there is no session account, or the
    // write fails, the stream is dropped unclosed (a persistent file keeps its old
    // content) and InvalidOperationException (or the write's exception) is thrown.
    static void SaveAccount(std::unique_ptr<korv::Stream> stream, bool testAccount, bool fromEditor);
    // The store this installation came from, asked of the Android package
    // manager once per process: "com.amazon.venezia" Amazon,
    // "com.sec.android.app.samsungapps" SamsungApps, anything else or none
    // (also off a phone) GooglePlay.
    static KorvaneServer::Store GetPlatformProvider();

    // Keeps "random_missions_list" (one place per random mission of the account,
    // joined with ":") in step with the account: unchanged when as long as the
    // account's list; else the entry at completedIndex (unless -1) removed and
    // zeros added up to the account's count, stored and saved. An index outside
    // the stored list throws ArgumentOutOfRangeException.
    static void UpdateRandomMissions(const KorvaneServer::GameData::AccountData& account, int32_t completedIndex);

    // The tutorial operations of GameUtils on the session account. Without one
    // the setters do nothing, IsTutorialCompleted is true and IsTutorialPhaseCompleted false.
    static void SetTutorialCompleted(int32_t tutorialIndex);
    static void SetTutorialPhaseCompleted(int32_t tutorialIndex, int32_t phaseIndex, bool complete = true);
    static bool IsTutorialCompleted(int32_t tutorialIndex);
    static bool IsTutorialPhaseCompleted(int32_t tutorialIndex, int32_t phaseIndex);

    // The last mission of the campaign chain that is available to the account; 0 when none.
    static int32_t FindLastMission(const KorvaneServer::GameData::AccountData& account);
    // The scene name of the session account's furthest campaign mission (mission
    // 47 counts as 2084 once the last campaign challenge is completed); the empty
    // text without a session account, or on a failure, which is logged.
    static std::string GetPVEProgress();
    // The ids of the target's upgrades that the account has selected, slot by slot.
    static std::vector<int32_t> GetCurrentTargetUpgrades(
        const KorvaneServer::GameData::AccountData& account,
        KorvaneServer::GameData::UpgradeData::TargetType targetType);

    // Forgets the store asked (tests).
    static void ResetForTests() { _store = KorvaneServer::Store::Undefined; }

private:
    static inline KorvaneServer::Store _store = KorvaneServer::Store::Undefined;
};
