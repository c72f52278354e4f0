/*
 * Tests the weekly event and its leaderboard over HTTP: how the event changes as time passes,
 * which time a player keeps and who is shown on the board. Time moves only when a test stores a
 * new value in the shared clock. Scores are times, so the lowest is the best.
 */
#include "server_fixture.h"

namespace velmont_test {
namespace {

using WeeklyEventTest = ServerTest;

TEST_F(WeeklyEventTest, RunsMondayToMondayUtcThenRollsToAFreshBoard) {
    const Player player = Register();
    json event = CurrentEvent(player); // Wednesday 2026-12-30 12:00
    EXPECT_EQ(event["start_date"], "2026-12-28T00:00:00Z");
    EXPECT_EQ(event["end_date"], "2027-01-04T00:00:00Z");
    EXPECT_EQ(event["title"], "Weekly Skydive");
    const int64_t first = event["id"];
    ASSERT_EQ(SubmitScore(player, first, "61.5"), 200);

    // The last second of the week still belongs to the same event; midnight, the stated end date,
    // already belongs to the next.
    clock_->store(Utc(2027, 1, 3, 23, 59, 59));
    EXPECT_EQ(CurrentEvent(player)["id"], first);

    clock_->store(Utc(2027, 1, 4));
    event = CurrentEvent(player);
    const int64_t second = event["id"];
    EXPECT_NE(second, first);
    EXPECT_EQ(event["start_date"], "2027-01-04T00:00:00Z");
    EXPECT_EQ(event["end_date"], "2027-01-11T00:00:00Z");
    EXPECT_TRUE(Board(player, second).empty());
    // The old board can still be read after its week is over.
    EXPECT_EQ(Board(player, first).size(), 1u);
    // The last week's board is closed; the new one takes the time.
    EXPECT_TRUE(IsError(Post("/events/" + std::to_string(first), {{"score", "50"}}, player.token), 400));
    // 70 is slower than last week's 61.5, so seeing it on the board shows that bests don't carry
    // over.
    EXPECT_EQ(SubmitScore(player, second, "70"), 200);
    EXPECT_EQ(Board(player, second)[0]["score"], 70.0);
}

TEST_F(WeeklyEventTest, KeepsEachPlayersBestTime) {
    const Player player = Register();
    SetName(player, "Ada;7");
    const int64_t event = CurrentEvent(player)["id"];
    // 62.5 improves on 70, then 80 and 62.75 don't. All four are answered with 200, so a slower
    // time is accepted but not kept. The last one would win if times were compared in whole
    // seconds and a tie went to the newer.
    for (const char* score : {"70", "62.5", "80", "62.75"})
        ASSERT_EQ(SubmitScore(player, event, score), 200) << score;
    const json board = Board(player, event);
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0]["score"], 62.5);
    EXPECT_EQ(board[0]["user_id"], player.id);
    EXPECT_EQ(board[0]["user_data"], "Ada;7");
}

TEST_F(WeeklyEventTest, BoardHoldsTheBestFiftyAndTheCaller) {
    // Never submits a time, so it can later ask for the board as a caller without one.
    const Player first = Register();
    const int64_t event = CurrentEvent(first)["id"];
    std::vector<Player> players;
    // Times rise with the index, 20 for the first player and 21 for the next, so the list is
    // already in board order and its last five players fall outside the board.
    for (int i = 0; i < velmont::kLeaderboardSize + 5; ++i) {
        players.push_back(Register());
        ASSERT_EQ(SubmitScore(players.back(), event, std::to_string(20 + i)), 200);
    }
    const Player slowest = Register();
    ASSERT_EQ(SubmitScore(slowest, event, "999.25"), 200);

    json board = Board(slowest, event);
    // The caller is too slow for the board, so its own row is added after the best ones.
    ASSERT_EQ(board.size(), velmont::kLeaderboardSize + 1u);
    for (int i = 0; i < velmont::kLeaderboardSize; ++i)
        EXPECT_EQ(board[i]["user_id"], players[i].id) << i;
    EXPECT_EQ(board.back()["user_id"], slowest.id);
    EXPECT_EQ(board.back()["score"], 999.25);

    // A caller inside the best fifty appears once; one without a time is not added.
    EXPECT_EQ(Board(players[3], event).size(), static_cast<size_t>(velmont::kLeaderboardSize));
    EXPECT_EQ(Board(first, event).size(), static_cast<size_t>(velmont::kLeaderboardSize));
}

} // namespace
} // namespace velmont_test
