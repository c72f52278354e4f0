// The driver's `monkey SEED FRAMES`: a seeded stream of what a restless player and a flaky phone
// do (taps on buttons and anywhere, swipes, keys, the back key, losing focus, going to the
// background, clock jumps, the network dropping, services failing), checked as it goes. It stops
// at the first balance below zero or screen that neither the back key nor any of its buttons
// leaves, and reports it; a game that quits (its quit prompt answered yes) ends the stretch
// early, which the caller may restart on the same data folder.

#include "app/application.h"
#include "app/game_probe.h"
#include "driver.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/io/http_client.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "state/save_data.h"

#include <array>
#include <charconv>
#include <map>
#include <random>
#include <set>

namespace fq::driver {

namespace {

using nlohmann::json;

// What the player may see go below zero: every balance and stock of the save.
std::string NegativeBalance() {
    struct Balance {
        const char* name;
        int (*read)();
    };
    static constexpr Balance kBalances[] = {
        {"Coins", SaveData::Coins},
        {"Gems", SaveData::Gems},
        {"EventTokens", SaveData::EventTokens},
        {"LootCrates", SaveData::LootCrates},
        {"Ammo", SaveData::Ammo},
        {"ExoTokens", SaveData::ExoTokens},
        {"SuperBoost", SaveData::SuperBoost},
        {"ScoreMultiplier", SaveData::ScoreMultiplier},
        {"SkydivingBoosts", SaveData::SkydivingBoosts},
    };
    for (const Balance& b : kBalances)
        if (const int value = b.read(); value < 0)
            return std::string(b.name) + " is " + std::to_string(value);
    return {};
}

bool ParseCount(const std::string& text, uint64_t& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

// Where the game stands, as far as leaving a screen goes: the scene and the stack's top.
std::string Driver::Place() {
    const eng::Scene* scene = app_.Engine().Scenes().Active();
    std::string place = scene ? scene->Name() : "";
    if (app_.Probe().screens) {
        const std::vector<std::string> screens = app_.Probe().screens();
        place += "/" + (screens.empty() ? std::string() : screens.back());
    }
    return place;
}

// A screen is left when the back key or one of its buttons moves the game elsewhere within a
// few seconds, or the game is in a state that moves on by itself (a run, a dive, loading).
bool Driver::CanLeave(std::string& where) {
    where = Place();
    const std::string start = where;
    if (start.ends_with("/MenuMain2New") || start.ends_with("/"))
        return true; // the hub is home; an empty stack is a scene still loading
    // A run or a dive in play goes on by itself or waits for a gesture (a lesson's prompt).
    auto inPlay = [&] {
        const json run = app_.Probe().run ? app_.Probe().run() : json(nullptr);
        const json dive = app_.Probe().dive ? app_.Probe().dive() : json(nullptr);
        return (run.is_object() && run.value("state", "") == "Playing") || dive.is_object();
    };
    if (inPlay())
        return true;
    // Moving on is another screen on top, or the run going on under the same one (a resume's
    // count-down ends in play).
    auto movedWithin = [&](double seconds) {
        const int frames = static_cast<int>(seconds * app_.Options().fps);
        for (int i = 0; i < frames && !finished_; ++i) {
            RunFrames(1);
            if (Place() != start || inPlay())
                return true;
        }
        return finished_;
    };
    if (movedWithin(3.0)) // it may be a screen that closes by itself
        return true;
    eng::Input& input = app_.Engine().GetInput();
    for (int i = 0; i < 3; ++i) {
        input.OnKey("escape", true);
        RunFrames(1);
        input.OnKey("escape", false);
        if (movedWithin(1.5))
            return true;
    }
    // Its buttons in turn, read afresh before each press (a screen may go through stages: a
    // crate's smash, its cards, its rewards), and what is struck rather than pressed (a crate to
    // smash, a card to turn) mid-screen between them.
    const float x = static_cast<float>(app_.Options().width) * 0.5f;
    const float y = static_cast<float>(app_.Options().height) * 0.5f;
    for (size_t attempt = 0; attempt < 40; ++attempt) {
        const std::vector<eng::ui::ButtonInfo> buttons = app_.Engine().Ui().Buttons();
        if (attempt % 3 == 2 || buttons.empty()) {
            Press(x, y, x, y, 0);
            if (movedWithin(0.5))
                return true;
            continue;
        }
        const eng::ui::ButtonInfo& button = buttons[attempt % buttons.size()];
        Press(button.center.x, button.center.y, button.center.x, button.center.y, 0);
        if (movedWithin(1.5))
            return true;
    }
    return false;
}

json Driver::Monkey(Args args) {
    uint64_t seed = 0, frames = 0;
    if (args.size() != 2 || !ParseCount(args[0], seed) || !ParseCount(args[1], frames) || frames == 0)
        return Fail("monkey takes SEED FRAMES");
    std::mt19937_64 random(seed);
    auto pick = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    const float width = static_cast<float>(app_.Options().width);
    const float height = static_cast<float>(app_.Options().height);
    auto spot = [&](float size) { return std::uniform_real_distribution<float>(0.0f, size)(random); };
    eng::Input& input = app_.Engine().GetInput();
    const int fps = app_.Options().fps;

    // The actions, by weight out of 100.
    enum class Act { Button, Touch, Swipe, Key, Back, Wait, Focus, Background, Clock, Network, Service };
    static constexpr std::array<std::pair<Act, int>, 11> kWeights{{{Act::Button, 34},
                                                                   {Act::Touch, 8},
                                                                   {Act::Swipe, 20},
                                                                   {Act::Key, 8},
                                                                   {Act::Back, 6},
                                                                   {Act::Wait, 16},
                                                                   {Act::Focus, 2},
                                                                   {Act::Background, 1},
                                                                   {Act::Clock, 2},
                                                                   {Act::Network, 1},
                                                                   {Act::Service, 2}}};
    static const char* const kActNames[] = {"button", "touch",      "swipe", "key",     "back",   "wait",
                                            "focus",  "background", "clock", "network", "service"};
    static const char* const kKeys[] = {"left", "right", "up", "down", "space", "a", "d", "w", "s", "p"};
    struct Answer {
        const char* service;
        const char* outcome;
    };
    static constexpr Answer kAnswers[] = {
        {"rewarded", "earn"},        {"rewarded", "close"},    {"rewarded", "fail"},
        {"rewarded", "unready"},     {"interstitial", "show"}, {"interstitial", "fail"},
        {"interstitial", "unready"}, {"store", "buy"},         {"store", "cancel"},
        {"store", "fail"},           {"store", "ask"},         {"consent", "accept"},
        {"consent", "ask"},
    };

    std::map<std::string, int> counts;
    std::set<std::string> places;
    const uint64_t startFrame = framesRun_;
    const uint64_t checkEvery = static_cast<uint64_t>(fps) * 60; // a leave check each game minute
    uint64_t nextCheck = startFrame + checkEvery;
    std::string problem;
    while (!finished_ && framesRun_ - startFrame < frames && problem.empty()) {
        int roll = static_cast<int>(pick(100));
        Act act = Act::Wait;
        for (const auto& [what, weight] : kWeights) {
            if (roll < weight) {
                act = what;
                break;
            }
            roll -= weight;
        }
        ++counts[kActNames[static_cast<int>(act)]];
        switch (act) {
        case Act::Button: {
            const std::vector<eng::ui::ButtonInfo> buttons = app_.Engine().Ui().Buttons();
            if (buttons.empty()) {
                RunFrames(1);
                break;
            }
            const eng::ui::ButtonInfo& button = buttons[pick(buttons.size())];
            Press(button.center.x, button.center.y, button.center.x, button.center.y, 0);
            break;
        }
        case Act::Touch: {
            const float x = spot(width), y = spot(height);
            Press(x, y, x, y, 0);
            break;
        }
        case Act::Swipe: {
            static constexpr float kDirections[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
            const float* d = kDirections[pick(4)];
            const float x = spot(width), y = spot(height), reach = height * 0.15f;
            Press(x, y, x + d[0] * reach, y + d[1] * reach, 4);
            break;
        }
        case Act::Key:
        case Act::Back: {
            const char* key = act == Act::Back ? "escape" : kKeys[pick(std::size(kKeys))];
            input.OnKey(key, true);
            RunFrames(1);
            input.OnKey(key, false);
            RunFrames(1);
            break;
        }
        case Act::Wait:
            RunFrames(1 + static_cast<int>(pick(static_cast<size_t>(fps) * 3)));
            break;
        case Act::Focus:
        case Act::Background: {
            const bool focus = act == Act::Focus;
            focus ? input.OnFocus(false) : input.OnPause(true);
            RunFrames(1 + static_cast<int>(pick(static_cast<size_t>(fps))));
            focus ? input.OnFocus(true) : input.OnPause(false);
            RunFrames(1);
            break;
        }
        case Act::Clock:
            if (eng::SimulatedClock* calendar = app_.Calendar()) {
                // Minutes to days ahead, now and then an hour back (a corrected phone clock).
                static constexpr double kJumps[] = {90.0, 3600.0, 5 * 3600.0, 86400.0, 3 * 86400.0, -3600.0};
                calendar->Move(kJumps[pick(std::size(kJumps))]);
            }
            RunFrames(1);
            break;
        case Act::Network:
            app_.Http().SetNetworkEnabled(!app_.Http().NetworkEnabled());
            RunFrames(1);
            break;
        case Act::Service: {
            const Answer& answer = kAnswers[pick(std::size(kAnswers))];
            if (app_.Probe().service)
                app_.Probe().service(answer.service, answer.outcome);
            RunFrames(1);
            break;
        }
        }
        places.insert(Place());
        if (std::string negative = NegativeBalance(); !negative.empty())
            problem = negative + " after " + kActNames[static_cast<int>(act)] + " at " + Place();
        else if (!finished_ && framesRun_ >= nextCheck) {
            nextCheck = framesRun_ + checkEvery;
            std::string where;
            if (!CanLeave(where))
                problem = "no way out of " + where;
        }
    }
    if (!finished_)
        app_.Http().SetNetworkEnabled(true); // what follows the monkey finds the network as it was
    json actions = json::object();
    for (const auto& [name, count] : counts)
        actions[name] = count;
    return json{{"ok", problem.empty()},   {"frames", framesRun_ - startFrame}, {"quit", finished_},
                {"actions", actions},      {"places", places.size()},           {"problem", problem},
                {"errors", errors_.size()}};
}

} // namespace fq::driver
