#pragma once
// The builders of the daily tasks, the challenges, the career hub and the collections, and of the
// daily-task manager and task list that other screens show too.

namespace eng {
class Object;
class Scene;
} // namespace eng

namespace fq {

class DailyTaskPanel;
class DailyTasksManager;
class MenuCareerHub;
class MenuChallenges;
class MenuCollections;
class MenuDailyTasks;
struct MenuWorld;

// The day's tasks of the main scene, with the challenges' reach into the program; before the
// screens that show them.
DailyTasksManager& BuildDailyTasksManager(eng::Scene& scene, MenuWorld& world);
// A list of five task rows, placed by the caller (stretched over `parent`).
DailyTaskPanel& BuildDailyTaskPanel(eng::Object& parent, float rowWidth);

MenuDailyTasks& BuildMenuDailyTasks(eng::Object& layer, MenuWorld& world);
MenuChallenges& BuildMenuChallenges(eng::Object& layer, MenuWorld& world);
MenuCareerHub& BuildMenuCareerHub(eng::Object& layer, MenuWorld& world);
MenuCollections& BuildMenuCollections(eng::Object& layer, MenuWorld& world);

} // namespace fq
