#pragma once
// A backend on a free loopback port with its own database file and a clock the test moves.

#include "velmont/server.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace velmont_test {

using nlohmann::json;

// Seconds since 1970 of a UTC date and time.
int64_t Utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0);

struct Player {
    std::string id;
    std::string token;
};

struct Reply {
    int status = 0; // 0: no reply
    json body;      // null when the body is not JSON
};

class ServerTest : public ::testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;
    void SetUp() override;

    void StartServer();
    void StopServer();

    Reply Get(const std::string& path, const std::string& token);
    Reply Post(const std::string& path, const httplib::Params& form, const std::string& token);
    Player Register();
    void SetName(const Player& player, const std::string& data);
    int SubmitScore(const Player& player, int64_t event, const std::string& score);
    json CurrentEvent(const Player& player);
    json Board(const Player& player, int64_t event);

    // One number from a query of the database file (a second connection, read only).
    int64_t Count(const std::string& sql) const;

    std::filesystem::path folder_;
    std::filesystem::path database_;
    std::shared_ptr<std::atomic<int64_t>> clock_;
    std::unique_ptr<velmont::Server> server_;
};

// True when `reply` is the error form with the given status: an object with a text "message".
::testing::AssertionResult IsError(const Reply& reply, int status);

} // namespace velmont_test
