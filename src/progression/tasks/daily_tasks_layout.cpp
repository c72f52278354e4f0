/*
 * Creates the daily tasks manager and builds the screen that shows its tasks.
 * BuildDailyTasksManager connects the manager and the challenge manager to the menu world through
 * callbacks, then starts the manager. BuildDailyTaskPanel makes the rows and stores their widgets
 * in the panel's tabs, and BuildMenuDailyTasks sets such a panel under the legendary crate card.
 * The manager should be built before the screen, because the screen registers its panel with the
 * manager that exists at that moment.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "progression/tasks/challenge_manager.h"
#include "progression/tasks/daily_task_panel.h"
#include "progression/tasks/daily_tasks_manager.h"
#include "progression/tasks/menu_daily_tasks.h"
#include "progression/tasks/tasks_layout.h"
#include "progression/tasks/tasks_layout_parts.h"
#include "run/run_hooks.h"
#include "services/audio/game_audio_controller.h"
#include "services/platform/wf_firebase.h"
#include "state/xp/xp_data.h"

namespace fq {

using namespace eng::ui::theme;
using namespace tasks_layout;
using eng::Vec2;
using eng::Vec4;

// The services are filled in before Initialise, which at once reads the clock and may draw tasks
// with the random source. The callbacks keep a pointer to world, so world must outlive both
// managers' use of them.
DailyTasksManager& BuildDailyTasksManager(eng::Scene& scene, MenuWorld& world) {
    DailyTasksManager& manager = scene.CreateObject("DailyTasksManager").AddComponent<DailyTasksManager>();
    DailyTaskServices& s = manager.services;
    s.random = world.random;
    s.remote = world.remote;
    // The engine is looked at once, here. Without it the manager has no clock, and its Now() gives
    // DateTime::Min().
    if (eng::Engine* engine = world.engine)
        s.now = [engine] { return engine->GetClock().Now(); };
    MenuWorld* w = &world;
    // The callbacks test the world's members at each call, so xp, manager and analytics may be set
    // after this function has run.
    s.addXP = [w](int amount, const std::string& reason) {
        if (w->xp)
            w->xp->AddXP(amount, reason);
    };
    s.notify = [w](const std::string& title, const std::string& text) {
        if (w->manager)
            w->manager->SendNotification(title, text, NotifSpriteType::DailyTask);
    };
    s.logCompleted = [w](int completed) {
        if (w->analytics)
            w->analytics->Analytics().LogEvent("Missions", "Completed", int64_t{completed});
    };
    s.playCompleteSound = [] { GameAudioController::PlayMenuMissionComplete(); };
    manager.Initialise();

    ChallengeManager& challenges = ChallengeManager::Instance();
    challenges.characters = world.characters;
    challenges.notify = [w](const std::string& title, const std::string& text) {
        if (w->manager)
            w->manager->SendNotification(title, text, NotifSpriteType::Award);
    };
    // Must come after s.addXP is assigned above, as it takes over that callback.
    challenges.addXP = s.addXP;
    challenges.completeChallengeTask = [] {
        // The manager is looked up at call time, so a challenge finished when there is none is
        // simply not counted.
        if (DailyTasksManager* tasks = DailyTasksManager::Manager())
            tasks->AddProgress(DailyTaskType::CompleteChallenge, 1);
    };
    return manager;
}

// Builds one card for each entry of taskTabs and leaves the texts empty; UpdateTabs has to run
// before the rows show real tasks. The starting height of 100 is replaced by the size fit.
DailyTaskPanel& BuildDailyTaskPanel(eng::Object& parent, float rowWidth) {
    eng::Object& holder = Node(parent, "DailyTaskPanel");
    auto& column = holder.AddComponent<eng::ui::ColumnLayout>();
    column.spacing = 10.0f;
    auto& fit = holder.AddComponent<eng::ui::ContentSizeFit>();
    fit.fitHeight = true;
    Place(holder, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(rowWidth, 100.0f));
    DailyTaskPanel& panel = holder.AddComponent<DailyTaskPanel>();
    panel.panel = &holder;
    const float inner = rowWidth - 32.0f;
    for (size_t i = 0; i < panel.taskTabs.size(); ++i) {
        DailyTaskPanel::TaskTab& tab = panel.taskTabs[i];
        const std::string name = "TaskTab" + std::to_string(i + 1);
        eng::Object& card = ColumnCard(holder, name.c_str(), rowWidth);
        tab.row = &card;
        eng::Object& top = Row(card, "Description", 56.0f, inner);
        eng::ui::Text& description = PaperText(top, "", 26.0f, 0, true);
        // The 52 kept free on the right holds the 46 wide completion mark and a gap of 6.
        Stretch(description.GetObject(), Vec4(0.0f, 0.0f, 52.0f, 0.0f));
        tab.taskDescription = &description;
        eng::Object& done = Node(top, "taskCompletedObject");
        Place(done, Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f), Vec2(46.0f));
        done.AddComponent<eng::ui::Image>().SetBox(ButtonBox(kGo, 23.0f));
        eng::ui::Image& check = Icon(done, "check.svg");
        Stretch(check.GetObject(), Vec4(8.0f));
        tab.taskCompletedObject = &done;

        eng::Object& bottom = Row(card, "Progress", 44.0f, inner);
        eng::Object& barHolder = Node(bottom, "Bar");
        // The two reward chips with their gap of 4 take the last 196 of the row. The bar gives up
        // 2 * 96 + 12 = 204, so it ends 8 before the first chip.
        Place(barHolder, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f),
              Vec2(inner - 2.0f * 96.0f - 12.0f, 30.0f));
        eng::ui::Text* completion = nullptr;
        eng::ui::Image& fill = LabelledBar(barHolder, kGo, &completion, 20.0f);
        // LabelledBar hands back the fill, whose size shows the progress, so the stretch goes to
        // its parent. If there is no parent, the holder is stretched instead.
        Stretch(fill.GetObject().Parent() ? *fill.GetObject().Parent() : barHolder);
        tab.taskCompletionSlider = &fill;
        tab.taskCompletion = completion;
        eng::ui::Image* oneImage = nullptr;
        eng::ui::Text* oneAmount = nullptr;
        // The pictures given to the chips are starting ones; UpdateTab replaces them by the task's
        // reward types, which matters for the task that gives a crate.
        eng::Object& one = RewardChip(bottom, "RewardOne", "xp.svg", &oneImage, &oneAmount);
        Place(one, Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-100.0f, 0.0f), Vec2(96.0f, 44.0f));
        eng::ui::Image* twoImage = nullptr;
        eng::ui::Text* twoAmount = nullptr;
        eng::Object& two = RewardChip(bottom, "RewardTwo", "hub_key.svg", &twoImage, &twoAmount);
        Place(two, Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f), Vec2(96.0f, 44.0f));
        tab.rewardOneImage = oneImage;
        tab.rewardOneAmountText = oneAmount;
        tab.rewardTwoImage = twoImage;
        tab.rewardTwoAmountText = twoAmount;
    }
    return panel;
}

// Builds the screen in the order it is read: the crate card with the key count and its button,
// then the heading and the day's tasks.
MenuDailyTasks& BuildMenuDailyTasks(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Node(layer, "MenuDailyTasks");
    Stretch(holder);
    MenuDailyTasks& menu = holder.AddComponent<MenuDailyTasks>();
    Frame f = BuildFrame(holder, menu, world, "Daily Tasks", Page::DailyTasks);
    TakeFrame(menu, f);

    // The keys towards the legendary crate.
    eng::Object& crate = ColumnCard(*f.content, "LegendaryCrateCard");
    eng::Object& head = Row(crate, "Heading", 40.0f);
    eng::ui::Image& key = Icon(head, "hub_key.svg");
    Place(key.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(40.0f));
    eng::ui::Text& title = PaperText(head, "Legendary Crate", 28.0f);
    Stretch(title.GetObject(), Vec4(50.0f, 0.0f, 0.0f, 0.0f));
    eng::Object& progress = Row(crate, "Keys", 52.0f);
    eng::Object& barHolder = Node(progress, "Bar");
    // The bar leaves 150 on the right for the 140 wide button and a gap of 10.
    Place(barHolder, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f),
          Vec2(kCardWidth - 32.0f - 150.0f, 32.0f));
    eng::ui::Text* keysText = nullptr;
    eng::ui::Image& keysFill = LabelledBar(barHolder, kPay, &keysText, 22.0f);
    if (eng::Object* bar = keysFill.GetObject().Parent())
        Stretch(*bar);
    menu.legendaryCrateSlider = &keysFill;
    menu.legendaryCrateProgressText = keysText;
    eng::ui::Button& claim =
        BigButton(progress, "claimLegendaryCrateButton", kGo, "Open", "crate_legendary.svg", 26.0f);
    Place(claim.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f), Vec2(140.0f, 52.0f));
    menu.claimLegendaryCrateButton = &claim;

    Heading(*f.content, "TasksHeading", "Today's Tasks");
    DailyTaskPanel& panel = BuildDailyTaskPanel(*f.content, kCardWidth);
    menu.dailyTaskPanel = &panel;
    // CheckDay refreshes the panel registered here after a new draw. If no manager exists yet, the
    // panel is not registered.
    if (DailyTasksManager* manager = DailyTasksManager::Manager())
        manager->taskPanel = &panel;
    // The frame's panel starts hidden, while the holder that carries the menu component is not
    // switched off here.
    f.panel->SetActive(false);
    return menu;
}

} // namespace fq
