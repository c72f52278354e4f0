/*
 * Sends malformed, out-of-range and oversized requests and checks that each gets the error form,
 * then that unusual but valid text survives the round trip unchanged. A registered player supplies
 * the token and a real event id, so that a case fails for its own fault and not for a missing
 * account. The database is checked once, after all the refusals.
 */
#include "server_fixture.h"

#include <vector>

namespace velmont_test {
namespace {

using BadInputTest = ServerTest;

TEST_F(BadInputTest, IsRefusedInTheErrorFormAndNothingIsStored) {
    const Player player = Register();
    SetName(player, "Ada;7");
    const std::string event = "/events/" + std::to_string(CurrentEvent(player)["id"].get<int64_t>());

    struct Case {
        std::string path;
        httplib::Params form;
        std::string token; // "-" for none
    };
    const std::string t = player.token;
    const httplib::Params okRegistration = {
        {"language_code", "GB"}, {"version", "1"}, {"package", "p"}, {"utc_offset", "1h0m"}};
    // Builds a registration with one field changed and the others valid. The form is a multimap,
    // so the old value has to be skipped while copying; adding the new one would otherwise send
    // the field twice. The value "<absent>" leaves the field out.
    auto registration = [&](const std::string& field, const std::string& value) {
        httplib::Params form;
        for (const auto& [key, old] : okRegistration)
            if (key != field)
                form.emplace(key, old);
        if (value != "<absent>")
            form.emplace(field, value);
        return Case{"/users/register", form, "-"};
    };
    // Bad scores go to a real event, and bad event ids come with a good score, so each case has a
    // single fault. The twenty-digit id is larger than any 64-bit integer and tests overflow in
    // parsing. The byte 0xff can't occur in valid UTF-8.
    const std::vector<Case> cases = {
        {event, {}, t},
        {event, {{"score", ""}}, t},
        {event, {{"score", "abc"}}, t},
        {event, {{"score", "nan"}}, t},
        {event, {{"score", "inf"}}, t},
        {event, {{"score", "-inf"}}, t},
        {event, {{"score", "-5"}}, t},
        {event, {{"score", "0"}}, t},
        {event, {{"score", "1e30"}}, t},
        {event, {{"score", "90000"}}, t},
        {event, {{"score", " 61"}}, t},
        {event, {{"score", "61s"}}, t},
        {event, {{"score", "61"}, {"score", "62"}}, t},
        {"/events/abc", {{"score", "61"}}, t},
        {"/events/0", {{"score", "61"}}, t},
        {"/events/-1", {{"score", "61"}}, t},
        {"/events/1.5", {{"score", "61"}}, t},
        {"/events/99999999999999999999", {{"score", "61"}}, t},
        {"/users/data", {}, t},
        {"/users/data", {{"data", std::string(101, 'x')}}, t},
        {"/users/data", {{"data", std::string(9000, 'x')}}, t}, // over the body limit
        {"/users/data", {{"data", "Eve\n;1"}}, t},
        {"/users/data", {{"data", "Eve\xff;1"}}, t},
        {"/users/token", {}, t},
        registration("utc_offset", "<absent>"),
        registration("language_code", "<absent>"),
        registration("utc_offset", "UTC+1"),
        registration("package", std::string(129, 'p')),
        registration("version", "1\x01"),
    };
    for (const Case& c : cases) {
        // An empty token makes Post leave out the Authorization header.
        const Reply reply = Post(c.path, c.form, c.token == "-" ? "" : c.token);
        std::string form;
        // Values are cut to 20 characters to keep a failure message short for the 9000-character
        // case.
        for (const auto& [key, value] : c.form)
            form += key + "=" + value.substr(0, 20) + " ";
        EXPECT_TRUE(IsError(reply, 400)) << c.path << " " << form;
    }
    EXPECT_TRUE(IsError(Get("/events/abc", t), 400));
    EXPECT_TRUE(IsError(Get("/events/" + std::string(20000, '7'), t), 400)); // an address over the limit
    // A well-formed id that matches no event is 404, while an id that isn't a number is 400.
    EXPECT_TRUE(IsError(Get("/events/12345", t), 404));
    EXPECT_TRUE(IsError(Get("/no/such/route", t), 404));

    // One user means that no refused registration left a row, and the name still being Ada;7 means
    // that no refused data call overwrote it.
    EXPECT_EQ(Count("SELECT count(*) FROM scores"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM users"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM users WHERE user_data = 'Ada;7'"), 1);
}

TEST_F(BadInputTest, PlainTextIsStoredAndReturnedAsItCame) {
    const Player player = Register();
    // Markup, quotes, an ampersand and a letter of two UTF-8 bytes would each show up changed if
    // the server escaped or re-encoded text.
    const std::string name = "<b>Zoë</b> & \"Lu\";12";
    SetName(player, name);
    const int64_t event = CurrentEvent(player)["id"];
    ASSERT_EQ(SubmitScore(player, event, "83.25"), 200);
    EXPECT_EQ(Board(player, event)[0]["user_data"], name);
    // 83.25 is exact in binary, so plain equality holds.
    EXPECT_EQ(Board(player, event)[0]["score"], 83.25);
}

} // namespace
} // namespace velmont_test
