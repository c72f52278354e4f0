/*
 * Adds one handler, assigns another over it, then calls the delegate once.
 */
#include "editor/legacy/anonymous_method_test.h"

#include "engine/core/log.h"

namespace fq {

void AnonymousMethodTest::Start() {
    del += [](int a, int b) { eng::Log::Info("numbers {} {}", a, b); };
    del = [](int, int) { eng::Log::Info("Do nowt"); };
    del(1, 1);
}

} // namespace fq
