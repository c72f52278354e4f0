/*
 * Adds two handlers to one delegate and calls it once; both receive the same number, and the
 * second squares it.
 */
#include "editor/legacy/delegate_test.h"

#include "engine/core/log.h"

namespace fq {

void DelegateTest::Start() {
    Del += DoSomeDelegateThing;
    Del += DoSomeDelegateThing2;
    Del(10);
}

void DelegateTest::DoSomeDelegateThing(int number) {
    eng::Log::Info("DELEGATE INT {}", number);
}

void DelegateTest::DoSomeDelegateThing2(int number) {
    eng::Log::Info("DELGATE INT TWO {}", number * number);
}

} // namespace fq
