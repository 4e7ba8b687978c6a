#pragma once
// The canvas UI's bundle downloader: the second-chapter test that decides
// whether the second-chapter bundles belong to every scene's list.

class UGUIAssetBundlesDownloader {
public:
    // The signed-in account has completed the challenge `missionLockChallenge`
    // or `deckLimitRewardSecondChallenge` (false without an account).
    static bool IsNeedSecondChapterBundles();
};
