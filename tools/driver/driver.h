#pragma once
// The driver's commands: one line in, one JSON object out. See driver_main.cpp for the flags.

#include "engine/core/event.h"
#include "engine/core/log.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace fq {
class Application;
}

namespace fq::driver {

struct ButtonName;

class Driver {
public:
    explicit Driver(Application& app);
    ~Driver();

    // Runs one command line; the reply has "ok" and what the command adds.
    nlohmann::json Execute(std::string_view line);
    bool Finished() const { return finished_; }

private:
    using Args = const std::vector<std::string>&;
    nlohmann::json Step(Args args);
    nlohmann::json Until(Args args);
    nlohmann::json Tap(Args args);
    nlohmann::json TapGuiItem(const ButtonName& wanted, const std::string& label);
    nlohmann::json Touch(Args args);
    nlohmann::json Drag(Args args);
    nlohmann::json Swipe(Args args);
    nlohmann::json Key(Args args);
    nlohmann::json Type(Args args);
    nlohmann::json Bot(Args args);
    nlohmann::json State();
    nlohmann::json Prefs();
    nlohmann::json Events();
    nlohmann::json Shot(Args args);
    nlohmann::json Stats();
    nlohmann::json Clock(Args args);
    nlohmann::json Switch(std::string_view what, Args args);
    nlohmann::json Service(Args args);
    nlohmann::json Quit();
    nlohmann::json Monkey(Args args); // in monkey.cpp
    std::string Place();
    bool CanLeave(std::string& where);

    // Runs frames of one frame time each; false when the game quit meanwhile.
    bool RunFrames(int frames);
    bool RunSeconds(double seconds);
    void Press(float x, float y, float toX, float toY, int moveFrames);

    Application& app_;
    eng::Subscription logListener_;
    std::vector<std::string> errors_;
    bool finished_ = false;
    uint64_t framesRun_ = 0; // every frame the driver has run
};

nlohmann::json Fail(std::string message);

} // namespace fq::driver
