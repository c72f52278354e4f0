/*
 * Follows a gift from the database file to a player's inbox. Gifts are written by velmont::AddGift
 * or by the server program's add-gift command while the server is running, then fetched over HTTP.
 * Fetching is what delivers: each read of the inbox uses up the gifts it returns for that player,
 * so the order and number of the Get calls are part of every check.
 */
#include "server_fixture.h"

#include <cstdio>
#include <cstdlib>

namespace velmont_test {
namespace {

using InboxTest = ServerTest;

// Uses EXPECT because a fatal assertion can't leave a function that returns a value. Missing
// offers default to null and fail the array check; missing gifts become an empty array, which the
// callers' size checks then catch.
json Gifts(const Reply& reply) {
    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(reply.body.value("offers", json()).is_array());
    return reply.body.value("gifts", json::array());
}

TEST_F(InboxTest, EachGiftIsDeliveredOnceToEachAddressee) {
    const Player ann = Register();
    const Player ben = Register();
    std::string error;
    ASSERT_TRUE(velmont::AddGift(database_, {ann.id, false, "For Ann", "Thanks!", "Gems", "", 50}, error))
        << error;
    // An empty user id together with the true flag addresses every player.
    ASSERT_TRUE(
        velmont::AddGift(database_, {"", true, "For all", "Hello", "Characters", "Bananaman", 1}, error))
        << error;

    const json annGifts = Gifts(Get("/inbox", ann.token));
    // Fatal, because indexing a const array past its end is undefined.
    ASSERT_EQ(annGifts.size(), 2u);
    EXPECT_EQ(annGifts[0]["title"], "For Ann");
    EXPECT_EQ(annGifts[0]["body"], "Thanks!");
    EXPECT_EQ(annGifts[0]["items"], json::parse(R"([{"type":"Gems","slug":"","qty":50}])"));
    EXPECT_TRUE(annGifts[0]["friendship_id"].is_number_integer());
    EXPECT_EQ(annGifts[1]["items"][0]["slug"], "Bananaman");
    // The first read took both gifts, so the second finds none.
    EXPECT_TRUE(Gifts(Get("/inbox", ann.token)).empty());

    // Ann has already read the gift for all, but delivery is tracked per player, so Ben still gets
    // it.
    const json benGifts = Gifts(Get("/inbox", ben.token));
    ASSERT_EQ(benGifts.size(), 1u);
    EXPECT_EQ(benGifts[0]["title"], "For all");
    EXPECT_TRUE(Gifts(Get("/inbox", ben.token)).empty());

    // A player who registers after the gift was added receives it as well, and also just once.
    const Player later = Register();
    EXPECT_EQ(Gifts(Get("/inbox", later.token)).size(), 1u);
    EXPECT_TRUE(Gifts(Get("/inbox", later.token)).empty());
}

TEST_F(InboxTest, GiftsThatCannotBeGivenAreRefused) {
    const Player ann = Register();
    const velmont::Gift bad[] = {
        {"nobody", false, "T", "B", "Coins", "", 5},    // unknown user
        {"", false, "T", "B", "Coins", "", 5},          // no one addressed
        {ann.id, true, "T", "B", "Coins", "", 5},       // both
        {ann.id, false, "T", "B", "coins", "", 5},      // the game reads reward names exactly
        {ann.id, false, "T", "B", "Characters", "", 1}, // an item without its name
        {ann.id, false, "T", "B", "Coins", "", 0},      // nothing
        {ann.id, false, "", "B", "Coins", "", 5},       // no title
    };
    // Each entry breaks one rule and is otherwise valid. AddGift must both return false and give a
    // reason.
    for (const velmont::Gift& gift : bad) {
        std::string error;
        EXPECT_FALSE(velmont::AddGift(database_, gift, error)) << gift.type << " for '" << gift.userId << "'";
        EXPECT_FALSE(error.empty());
    }
    // A refusal leaves no row behind, not even one that no inbox would show.
    EXPECT_EQ(Count("SELECT count(*) FROM gifts"), 0);
    EXPECT_TRUE(Gifts(Get("/inbox", ann.token)).empty());
}

TEST_F(InboxTest, TheAddGiftCommandFillsTheInboxOfARunningServer) {
    const Player ann = Register();
    // The build has to define this macro as a string with the program's path.
    const std::string program = VELMONT_SERVER_PROGRAM;
    // The single quotes keep the shell from splitting the path and the texts, and the escaped pair
    // passes an empty slug as an argument of its own.
    const std::string command = program + " add-gift --db '" + database_.string() + "' --user " + ann.id +
                                " --title 'Back soon' --body 'Sorry for the wait' --type Coins --slug \"\" "
                                "--qty 500 > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const json gifts = Gifts(Get("/inbox", ann.token));
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]["title"], "Back soon");
    EXPECT_EQ(gifts[0]["items"], json::parse(R"([{"type":"Coins","slug":"","qty":500}])"));

    EXPECT_NE(std::system((program + " add-gift --db '" + database_.string() +
                           "' --user nobody --title T --type Coins --qty 5 2> /dev/null")
                              .c_str()),
              0);
    // The shell reports grep's exit status, so 0 means that the help text names the command.
    EXPECT_EQ(std::system((program + " --help | grep -q add-gift").c_str()), 0);
}

} // namespace
} // namespace velmont_test
