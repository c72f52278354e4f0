// velmont-server: runs the backend alone until SIGINT or SIGTERM, or adds a gift to a database.

#include "velmont/server.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <fmt/format.h>
#include <pthread.h>

namespace {

// "host:port", "[v6 address]:port" or ":port" (loopback).
bool ParseListen(const std::string& text, std::string& host, int& port) {
    // The last colon separates the port, because a v6 address contains colons of its own:
    // "[::1]:8750" splits into "[::1]" and "8750".
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos)
        return false;
    host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    if (host.empty())
        host = "127.0.0.1";
    const std::string digits = text.substr(colon + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // The number must fill the rest of the text, so an empty port or "8750x" is refused. The host
    // has been overwritten by then, so callers should use the outputs only on success.
    return error == std::errc() && end == digits.data() + digits.size() && port >= 0 && port <= 65535;
}

// Returns 2 for a bad address, 1 when the server cannot start and 0 after a stop by signal.
int Serve(const std::string& database, const std::string& listen) {
    velmont::ServerSettings settings;
    settings.database = database;
    if (!ParseListen(listen, settings.host, settings.port)) {
        fmt::print(stderr, "velmont-server: --listen wants HOST:PORT, not '{}'\n", listen);
        return 2;
    }
    // Log lines go to stderr, which leaves stdout to the address line below.
    settings.log = [](std::string_view line) { fmt::print(stderr, "{}\n", line); };

    // The signals are taken by sigwait below; block them before any server thread starts.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, so a signal stays pending for sigwait instead of ending the
    // process by its default action.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    velmont::Server server(settings);
    std::string error;
    if (!server.Start(error)) {
        fmt::print(stderr, "velmont-server: {}\n", error);
        return 1;
    }
    const bool v6 = settings.host.find(':') != std::string::npos;
    // Prints server.Port() and not the requested port, which may be 0. A v6 host gets back the
    // brackets that ParseListen removed.
    fmt::print("velmont-server: serving {} at http://{}{}{}:{}\n", database, v6 ? "[" : "", settings.host,
               v6 ? "]" : "", server.Port());
    // Stdout is buffered when it is not a terminal; without the flush a program waiting for the
    // address would not see it while sigwait blocks.
    std::fflush(stdout);
    int signal = 0;
    // Holds the main thread while the server works on its own threads.
    sigwait(&stopSignals, &signal);
    fmt::print(stderr, "velmont-server: stopping\n");
    server.Stop();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"The Velmont backend of Fernquill: player accounts, the weekly skydiving event and its\n"
                 "leaderboard, and inbox gifts, kept in one SQLite file. Runs until SIGINT or SIGTERM.",
                 "velmont-server"};
    std::string database;
    std::string listen = velmont::kDefaultListenAddress;
    app.add_option("--db", database, "The database file (created when missing)");
    app.add_option("--listen", listen, "HOST:PORT to listen on; port 0 takes any free port")
        ->capture_default_str();

    // The options below are bound to these variables and fill them during parsing, so they have to
    // outlive it.
    velmont::Gift gift;
    std::string giftDatabase;
    CLI::App* addGift = app.add_subcommand(
        "add-gift", "Adds a gift to the inbox of one player or of every player; each receives it once");
    addGift->add_option("--db", giftDatabase, "The database file")->required();
    CLI::Option* user = addGift->add_option("--user", gift.userId, "The player's user id");
    CLI::Option* all =
        addGift->add_flag("--all", gift.everyone, "Every player, those who register later included");
    // Rules out giving both options; that at least one is given is checked after parsing.
    user->excludes(all);
    all->excludes(user);
    addGift->add_option("--title", gift.title, "The message's title")->required();
    addGift->add_option("--body", gift.body, "The message's text");
    addGift
        ->add_option("--type", gift.type,
                     "The reward: Coins, Gems, XP, Tokens, Characters, Guns, Hoverboards or Parachutes")
        ->required();
    addGift->add_option("--slug", gift.slug,
                        "For Characters, Guns, Hoverboards, Parachutes: the item's name");
    addGift->add_option("--qty", gift.qty, "The amount, for Coins, Gems, XP and Tokens");
    app.require_subcommand(0, 1);

    // Returns from main itself for --help or a parse error, with the exit code CLI11 chooses.
    CLI11_PARSE(app, argc, argv);

    if (addGift->parsed()) {
        if (!gift.everyone && gift.userId.empty()) {
            fmt::print(stderr, "velmont-server add-gift: give --user ID or --all\n");
            return 2;
        }
        std::string error;
        // A gift that cannot be added exits with 1, while wrong usage exits with 2.
        if (!velmont::AddGift(giftDatabase, gift, error)) {
            fmt::print(stderr, "velmont-server add-gift: {}\n", error);
            return 1;
        }
        fmt::print("velmont-server: gift added\n");
        return 0;
    }
    // Tested here instead of being marked required on the option, since add-gift takes its own
    // --db and would otherwise demand this one too.
    if (database.empty()) {
        fmt::print(stderr, "velmont-server: --db FILE is required\n{}", app.help());
        return 2;
    }
    return Serve(database, listen);
}
