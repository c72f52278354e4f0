#pragma once
// Tries out handlers made in place: the one added first is replaced before the call, so the
// log shows "Do nowt" only.

#include "editor/legacy/multicast_delegate.h"
#include "engine/scene/behaviour.h"

namespace fq {

class AnonymousMethodTest final : public eng::Behaviour {
public:
    using testDel1 = MulticastDelegate<int, int>;
    testDel1 del;

    void Start() override;
};

} // namespace fq
