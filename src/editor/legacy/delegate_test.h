#pragma once
// Tries out a delegate with two handlers: calling it with 10 logs "DELEGATE INT 10" and then
// "DELGATE INT TWO 100".

#include "editor/legacy/multicast_delegate.h"
#include "engine/scene/behaviour.h"

namespace fq {

class DelegateTest final : public eng::Behaviour {
public:
    using TestDelegate = MulticastDelegate<int>;
    TestDelegate Del;

    void Start() override;
    // Calls the given delegate with 10.
    void HandleDelegate(const TestDelegate& handler) const { handler(10); }

    static void DoSomeDelegateThing(int number);
    static void DoSomeDelegateThing2(int number);
};

} // namespace fq
