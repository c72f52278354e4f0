/*
 * Starts a play-test by running the caller's steps in a fixed order, saving before the windows are
 * destroyed, so a failed save leaves them open.
 */
#include "editor/files/re_test_launch.h"

#include "engine/core/log.h"

namespace fq {

bool StartTest(const RETestLaunchSteps& steps) {
    const auto run = [](const std::function<void()>& step) {
        if (step)
            step();
    };
    run(steps.setDunmereValues);
    // An unset save step counts as success.
    if (steps.saveWorkingFiles && !steps.saveWorkingFiles()) {
        eng::Log::Error("REMain:: The play-test did not start: the working files could not be saved");
        return false;
    }
    run(steps.enterTestingMode);
    run(steps.destroyAllWindows);
    run(steps.clearInstance);
    if (steps.loadScene)
        steps.loadScene(kTestingSceneName);
    return true;
}

} // namespace fq
