/*
 * Plays the game from text commands, one line in and one JSON reply out. Execute parses the line
 * and picks a handler by its name. Game time advances here only through RunFrames, in fixed steps,
 * so the handlers that imitate input feed the engine and then run frames to let it react. Handlers
 * that merely report run none. Once a frame says the game is over, or quit is given, finished_ is
 * set and Execute refuses whatever follows.
 */
#include "driver.h"

#include "app/application.h"
#include "command_line.h"
#include "engine/audio/audio_device.h"
#include "engine/core/image.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/io/http_client.h"
#include "engine/io/key_value_store.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/imgui/gui_items.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"

#include <fstream>
#include <unistd.h>

namespace fq::driver {

using nlohmann::json;

json Fail(std::string message) {
    return json{{"ok", false}, {"error", std::move(message)}};
}

namespace {
json Ok() {
    return json{{"ok", true}};
}

// The finger the driver presses with; the mouse and real fingers keep theirs.
constexpr int64_t kFinger = 1;

// Whether a scroll could bring the button into view: it is switched on, takes presses, and no
// mask other than a scrolling view's (a closed accordion row, say) cuts it away wholly.
bool Reachable(const eng::ui::Button& button) {
    if (!button.GetObject().ActiveInHierarchy() || !button.IsInteractable())
        return false;
    // Without a finished layout there is no rectangle to hold against the masks, so such a button
    // counts as out of reach.
    const eng::ui::RectTransform* own = button.GetRect();
    if (!own || !own->LaidOut())
        return false;
    const eng::ui::Rect rect = own->LayoutRect();
    // Climbs from the parent to the root. Any overlap with a mask is enough, and a mask on an
    // object that also has a ScrollView is passed over, since scrolling can change what it cuts
    // away.
    for (const eng::Object* o = button.GetObject().Parent(); o; o = o->Parent()) {
        const eng::ui::RectMask* mask = o->GetComponent<eng::ui::RectMask>();
        const eng::ui::RectTransform* area = o->GetComponent<eng::ui::RectTransform>();
        if (mask && mask->Enabled() && !o->GetComponent<eng::ui::ScrollView>() && area &&
            !area->LayoutRect().Overlaps(rect))
            return false;
    }
    return true;
}

// The arguments as one text: the editor's labels and key names may hold blanks.
std::string RestOfLine(const std::vector<std::string>& args) {
    // Joins with single blanks, because ParseCommand has already dropped the originals: "Save
    // as" comes back as "Save as".
    std::string joined;
    for (const std::string& a : args)
        joined += (joined.empty() ? "" : " ") + a;
    return joined;
}

} // namespace

Driver::Driver(Application& app) : app_(app) {
    // The listener captures this, so the subscription must not outlive the driver. Only errors and
    // exceptions are kept, and they pile up until Events hands them over.
    logListener_ = eng::Log::Written().Subscribe([this](const eng::LogMessage& m) {
        if (m.level == eng::LogLevel::Error || m.level == eng::LogLevel::Exception)
            errors_.push_back(m.text);
    });
}

Driver::~Driver() = default;

// Returns false as soon as the game ends, leaving the remaining frames unrun. The frame that
// reported the end is not counted in framesRun_. Zero frames succeed without touching the game.
bool Driver::RunFrames(int frames) {
    // The step depends on the frame rate option and not on real time, so the same commands give
    // the same steps on a slow machine. At 60 fps it is 1/60 s; the lower bound of 1 prevents a
    // division by zero.
    const float step = 1.0f / static_cast<float>(std::max(1, app_.Options().fps));
    for (int i = 0; i < frames; ++i) {
        if (!app_.Frame(step)) {
            finished_ = true;
            return false;
        }
        ++framesRun_;
    }
    return true;
}

// Rounds to the nearest whole frame. At 60 fps, 0.51 s is 30.6 and runs 31 frames, while 0.005 s
// is 0.3 and runs none.
bool Driver::RunSeconds(double seconds) {
    return RunFrames(static_cast<int>(std::lround(seconds * static_cast<double>(app_.Options().fps))));
}

json Driver::Execute(std::string_view line) {
    const Command c = ParseCommand(line);
    if (c.name.empty())
        return Fail("empty command");
    // Comes before the dispatch, so commands that only read, such as state, are refused too after
    // the end.
    if (finished_)
        return Fail("the game has quit");
    if (c.name == "step")
        return Step(c.args);
    if (c.name == "until")
        return Until(c.args);
    if (c.name == "tap")
        return Tap(c.args);
    if (c.name == "touch")
        return Touch(c.args);
    if (c.name == "drag")
        return Drag(c.args);
    if (c.name == "swipe")
        return Swipe(c.args);
    if (c.name == "key")
        return Key(c.args);
    if (c.name == "type")
        return Type(c.args);
    if (c.name == "bot")
        return Bot(c.args);
    if (c.name == "state")
        return State();
    if (c.name == "prefs")
        return Prefs();
    if (c.name == "events")
        return Events();
    if (c.name == "shot")
        return Shot(c.args);
    if (c.name == "stats")
        return Stats();
    if (c.name == "clock")
        return Clock(c.args);
    // The three switches share a handler, which gets the name as well to tell them apart.
    if (c.name == "focus" || c.name == "background" || c.name == "network")
        return Switch(c.name, c.args);
    if (c.name == "service")
        return Service(c.args);
    if (c.name == "monkey")
        return Monkey(c.args);
    if (c.name == "quit")
        return Quit();
    return Fail("unknown command " + c.name);
}

// Zero seconds is valid and runs no frame. If the game ends on the way, the reply is a failure
// although part of the time has passed.
json Driver::Step(Args args) {
    double seconds = 0;
    if (args.size() != 1 || !ParseSeconds(args[0], seconds))
        return Fail("step takes SECONDS");
    if (!RunSeconds(seconds))
        return Fail("the game quit");
    return Ok();
}

json Driver::Until(Args args) {
    double limit = 0;
    if (args.size() != 2 || !ParseSeconds(args[1], limit))
        return Fail("until takes SCREEN SECONDS");
    const int frames = static_cast<int>(std::lround(limit * app_.Options().fps));
    // Looks before running, so a screen already on top answers with 0 seconds. There is one more
    // look than there are frames: a limit of 1 s at 60 fps gives 61 looks and 60 frames, the last
    // look coming after the last frame.
    for (int i = 0; i <= frames; ++i) {
        if (app_.Probe().screens) {
            const std::vector<std::string> screens = app_.Probe().screens();
            // The last entry of the list is taken as the screen on top; one lower in the list does
            // not count. The time in the reply is game time, so frame 30 at 60 fps reads 0.5.
            if (!screens.empty() && screens.back() == args[0])
                return json{{"ok", true}, {"seconds", static_cast<double>(i) / app_.Options().fps}};
        }
        if (i < frames && !RunFrames(1))
            return Fail("the game quit before " + args[0] + " showed");
    }
    return Fail(args[0] + " was not on top within " + args[1] + " s");
}

// One whole gesture: finger down, moveFrames moves and finger up, with a frame after each. A tap
// passes zero moves and takes two frames; a drag with eight takes ten.
void Driver::Press(float x, float y, float toX, float toY, int moveFrames) {
    eng::Input& input = app_.Engine().GetInput();
    input.OnFingerDown(kFinger, x, y);
    // The frame between down and up lets the game see the finger held; without it both events
    // would fall into the same frame.
    RunFrames(1);
    for (int i = 1; i <= moveFrames && !finished_; ++i) {
        // Runs from 1/moveFrames to 1, so four moves go to 0.25, 0.5, 0.75 and 1 and the last lies
        // on the target. With zero moves the loop is skipped and nothing is divided by zero.
        const float t = static_cast<float>(i) / static_cast<float>(moveFrames);
        input.OnFingerMove(kFinger, x + (toX - x) * t, y + (toY - y) * t);
        RunFrames(1);
    }
    input.OnFingerUp(kFinger, toX, toY);
    RunFrames(1);
}

json Driver::Tap(Args args) {
    // Several words are accepted only where the immediate-mode interface exists, since its labels
    // may hold blanks.
    if (args.empty() || (args.size() != 1 && !app_.Engine().HasGui()))
        return Fail("tap takes NAME");
    const std::string label = RestOfLine(args);
    const ButtonName wanted = ParseButtonName(label);
    if (wanted.index < 0)
        return Fail("bad button name " + label);
    // The immediate-mode interface answers in the scene that draws it (the editor's), not in
    // the play-test that the editor starts.
    const eng::Scene* active = app_.Engine().Scenes().Active();
    if (app_.Engine().HasGui() && active && active->UsesImmediateGui())
        return TapGuiItem(wanted, label);
    eng::ui::UiSystem& ui = app_.Engine().Ui();
    // The chosen button of that name, scrolled into view; then what a tap reaches.
    std::vector<eng::ui::Canvas*> holders;
    // Holders runs parallel to the buttons: the canvas at index i belongs to the button at index
    // i.
    std::vector<eng::ui::Button*> named = ui.FindAllButtons(wanted.name, &holders);
    if (named.empty())
        return Fail("no button " + wanted.name);
    // The choice counts those a scroll can reach, as the press below counts those showing, so
    // that the buttons of closed rows or hidden screens do not shift it.
    std::vector<size_t> reachable;
    for (size_t i = 0; i < named.size(); ++i)
        if (Reachable(*named[i]))
            reachable.push_back(i);
    // The index picks from the reachable ones, not from all of that name. With three buttons of
    // which the first is unreachable, the list holds 1 and 2, so "#1" scrolls to the third. An
    // index past the end scrolls nothing.
    if (static_cast<size_t>(wanted.index) < reachable.size()) {
        const size_t chosen = reachable[static_cast<size_t>(wanted.index)];
        holders[chosen]->ScrollIntoView(named[chosen]->GetObject());
    }
    int seen = 0;
    // Asks for the buttons afresh after the scroll, because the press needs the centre where the
    // button is now.
    for (const eng::ui::ButtonInfo& info : ui.Buttons()) {
        if (info.fieldName != wanted.name)
            continue;
        if (seen++ == wanted.index) {
            Press(info.center.x, info.center.y, info.center.x, info.center.y, 0);
            return Ok();
        }
    }
    return Fail(args[0] + " is hidden, disabled or covered");
}

json Driver::TapGuiItem(const ButtonName& wanted, const std::string& label) {
    // The immediate-mode interface's items of the last frame, by their shown label.
    int seen = 0;
    for (const eng::gui::GuiItem& item : eng::gui::ItemsLastFrame()) {
        // The counter rises only for items with the right label, as the left test ends the
        // expression for others. Hidden and disabled ones count too, so they are reported as such
        // instead of being skipped.
        if (item.label != wanted.name || seen++ != wanted.index)
            continue;
        if (!item.visible || !item.enabled)
            return Fail(label + " is hidden or disabled");
        const eng::Vec2 centre = (item.min + item.max) * 0.5f;
        // The press goes to a point and not to an item, so another window lying over the centre
        // would receive it. The tap is refused in that case.
        if (eng::gui::WindowAt(centre) != item.window)
            return Fail(label + " is covered");
        Press(centre.x, centre.y, centre.x, centre.y, 0);
        return Ok();
    }
    return Fail("no button " + label);
}

// Coordinates go through the parser for seconds, which takes decimals and refuses negatives. Start
// and end are the same point, so this is a tap at a place instead of on a name.
json Driver::Touch(Args args) {
    double x = 0, y = 0;
    if (args.size() != 2 || !ParseSeconds(args[0], x) || !ParseSeconds(args[1], y))
        return Fail("touch takes X Y");
    Press(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x), static_cast<float>(y), 0);
    return Ok();
}

json Driver::Drag(Args args) {
    double v[4];
    if (args.size() != 4)
        return Fail("drag takes X1 Y1 X2 Y2");
    // All four numbers are read before the finger goes down, so a bad one leaves the game
    // untouched.
    for (int i = 0; i < 4; ++i)
        if (!ParseSeconds(args[static_cast<size_t>(i)], v[i]))
            return Fail("drag takes X1 Y1 X2 Y2");
    Press(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
          static_cast<float>(v[3]), 8);
    return Ok();
}

json Driver::Swipe(Args args) {
    if (args.size() != 1)
        return Fail("swipe takes up|down|left|right");
    const float w = static_cast<float>(app_.Options().width), h = static_cast<float>(app_.Options().height);
    // Starts in the middle, six tenths down, and travels 15% of the height in either direction,
    // sideways too. On a 400 by 800 screen that is from (200, 480) over 120: up ends at (200,
    // 360), right at (320, 480). Up is negative because y grows downwards.
    const float cx = w * 0.5f, cy = h * 0.6f, reach = h * 0.15f;
    float dx = 0, dy = 0;
    if (args[0] == "up")
        dy = -reach;
    else if (args[0] == "down")
        dy = reach;
    else if (args[0] == "left")
        dx = -reach;
    else if (args[0] == "right")
        dx = reach;
    else
        return Fail("swipe takes up|down|left|right");
    Press(cx, cy, cx + dx, cy + dy, 4);
    return Ok();
}

json Driver::Key(Args args) {
    if (args.empty() || (args.size() != 1 && !app_.Engine().HasGui()))
        return Fail("key takes NAME");
    const std::string name = RestOfLine(args);
    eng::Input& input = app_.Engine().GetInput();
    // Press and release lie a frame apart, so the game runs once with the key held and once after
    // it is let go.
    input.OnKey(name, true);
    RunFrames(1);
    input.OnKey(name, false);
    RunFrames(1);
    return Ok();
}

json Driver::Type(Args args) {
    // ParseCommand leaves the whole text in the first argument, blanks included, so the others
    // need no look.
    if (args.empty() || args[0].empty())
        return Fail("type takes TEXT");
    app_.Engine().GetInput().OnText(args[0]);
    RunFrames(1);
    return Ok();
}

json Driver::Bot(Args args) {
    if (args.size() != 1 || (args[0] != "on" && args[0] != "off"))
        return Fail("bot takes on|off");
    // The probe's functions may be unset, and calling an empty std::function throws, hence this
    // test first. No frame is run for the change.
    if (!app_.Probe().bot)
        return Fail("there is no bot in this game yet");
    app_.Probe().bot(args[0] == "on");
    return Ok();
}

json Driver::State() {
    eng::Engine& engine = app_.Engine();
    eng::Scene* active = engine.Scenes().Active();
    json buttons = json::array();
    // Buttons without a field name are left out, as tap would have no name to find them by.
    for (const eng::ui::ButtonInfo& info : engine.Ui().Buttons())
        if (!info.fieldName.empty())
            buttons.push_back(info.fieldName);
    json texts = engine.Ui().Texts();
    // The immediate-mode interface (the level editor): its items and lines of the last frame.
    if (engine.HasGui()) {
        for (const eng::gui::GuiItem& item : eng::gui::ItemsLastFrame())
            if (item.visible && !item.label.empty())
                buttons.push_back(item.label);
        for (const std::string& line : eng::gui::TextsLastFrame())
            texts.push_back(line);
    }
    // The keys are there whatever the game offers: without a probe, screens is an empty list and
    // run and dive are null, and without an active scene the name is empty.
    return json{{"ok", true},
                {"scene", active ? active->Name() : ""},
                {"screens", app_.Probe().screens ? json(app_.Probe().screens()) : json::array()},
                {"texts", texts},
                {"buttons", buttons},
                {"run", app_.Probe().run ? app_.Probe().run() : json(nullptr)},
                {"dive", app_.Probe().dive ? app_.Probe().dive() : json(nullptr)}};
}

json Driver::Prefs() {
    json prefs = json::object();
    eng::KeyValueStore& store = app_.Prefs();
    // Visiting the stored variant keeps its type in the JSON, so a number stays a number. A key
    // without a value is skipped.
    for (const std::string& key : store.Keys())
        if (auto value = store.Value(key))
            std::visit([&](const auto& v) { prefs[key] = v; }, *value);
    return json{{"ok", true}, {"prefs", prefs}};
}

json Driver::Events() {
    json sounds = json::array();
    for (const eng::PlayedSound& s : app_.Engine().Audio().TakePlayed())
        sounds.push_back(s.clip);
    json analytics = app_.Probe().analytics ? json(app_.Probe().analytics()) : json::array();
    // Copied before the list is cleared, so each error is reported once, in the first events reply
    // after it.
    json errors = errors_;
    errors_.clear();
    return json{{"ok", true}, {"analytics", analytics}, {"sounds", sounds}, {"errors", errors}};
}

json Driver::Shot(Args args) {
    if (args.size() != 1)
        return Fail("shot takes FILE");
    eng::Renderer& renderer = *app_.Engine().GetRenderer();
    // Asked before reading pixels, so a run without drawing gets its own message instead of a
    // failed write.
    if (!renderer.Draws())
        return Fail("shot needs --render");
    const eng::Image image = renderer.ReadPixels(0);
    if (image.Empty() || !eng::WritePng(image, args[0]))
        return Fail("cannot write " + args[0]);
    return Ok();
}

json Driver::Stats() {
    FrameStats& stats = app_.Stats();
    auto percentiles = [](const Percentiles& p) {
        return json{{"p50", p.p50}, {"p99", p.p99}, {"max", p.max}};
    };
    size_t objects = 0;
    // Counts the objects of all scenes the manager holds, not just the active one.
    for (eng::Scene* scene : app_.Engine().Scenes().All())
        objects += scene->ObjectCount();
    json reply{{"ok", true},
               {"frames", stats.Frames()},
               {"simMs", percentiles(stats.Sim())},
               {"frameMs", percentiles(stats.Frame())},
               {"drawCalls", stats.MaxDrawCalls()},
               {"triangles", stats.MaxTriangles()},
               {"objects", objects},
               {"rssMb", ResidentMegabytes()}};
    // Must follow the building of the reply, which still reads the figures. The next stats command
    // then covers only the frames run since this one.
    stats.Reset();
    return reply;
}

json Driver::Clock(Args args) {
    double seconds = 0;
    // The last argument lets negative seconds through, which step and until refuse.
    if (args.size() != 1 || !ParseSeconds(args[0], seconds, true))
        return Fail("clock takes SECONDS");
    if (!app_.Calendar())
        return Fail("the calendar is the system's");
    app_.Calendar()->Move(seconds);
    return Ok();
}

json Driver::Switch(std::string_view what, Args args) {
    if (args.size() != 1 || (args[0] != "on" && args[0] != "off"))
        return Fail(std::string(what) + " takes on|off");
    const bool on = args[0] == "on";
    eng::Input& input = app_.Engine().GetInput();
    if (what == "focus")
        input.OnFocus(on);
    else if (what == "background")
        input.OnPause(on);
    else
        app_.Http().SetNetworkEnabled(on);
    // One frame lets the game react before the reply goes out.
    RunFrames(1);
    return Ok();
}

json Driver::Service(Args args) {
    if (args.size() != 2)
        return Fail("service takes NAME OUTCOME");
    // A missing service function and one that answers false give the same error. The test for
    // presence comes first, so an empty function is not called.
    if (!app_.Probe().service || !app_.Probe().service(args[0], args[1]))
        return Fail("no service " + args[0] + " that answers " + args[1]);
    return Ok();
}

json Driver::Quit() {
    app_.Quit();
    // Set at once, without waiting for a frame to report the end, so the next command is already
    // refused.
    finished_ = true;
    return Ok();
}

} // namespace fq::driver
