/*
 * Queues notices until someone takes them, and remembers every posted problem text so that a
 * repeat is dropped even after the first was taken. One mutex guards both lists.
 */
#include "core/PlayerNotices.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "core/Log.h"

namespace korv {

namespace {

struct NoticeBoard {
    std::mutex lock;
    std::vector<PlayerNotice> pending;
    std::vector<std::string> posted;
};

NoticeBoard& Board() {
    static NoticeBoard board;
    return board;
}

}  // namespace

void PlayerNotices::Post(PlayerNotice notice) {
    NoticeBoard& board = Board();
    {
        std::lock_guard<std::mutex> guard(board.lock);
        // Only the problem text is compared; a different kind or file does not make a notice new.
        if (std::find(board.posted.begin(), board.posted.end(), notice.problem) != board.posted.end()) return;
        board.posted.push_back(notice.problem);
        board.pending.push_back(notice);
    }
    // Logged after the lock is released, so a sink that calls back into this class does not
    // deadlock.
    Log::Error(notice.problem);
}

std::vector<PlayerNotice> PlayerNotices::Take() {
    NoticeBoard& board = Board();
    std::lock_guard<std::mutex> guard(board.lock);
    return std::exchange(board.pending, {});
}

void PlayerNotices::PutBack(std::vector<PlayerNotice> notices) {
    NoticeBoard& board = Board();
    std::lock_guard<std::mutex> guard(board.lock);
    // Returned notices are older than those posted since: A and B put back while C waits gives A,
    // B, C.
    notices.insert(notices.end(), board.pending.begin(), board.pending.end());
    board.pending = std::move(notices);
}

bool PlayerNotices::HasPending() {
    NoticeBoard& board = Board();
    std::lock_guard<std::mutex> guard(board.lock);
    return !board.pending.empty();
}

void PlayerNotices::ResetForTests() {
    NoticeBoard& board = Board();
    std::lock_guard<std::mutex> guard(board.lock);
    board.pending.clear();
    board.posted.clear();
}

}  // namespace korv
