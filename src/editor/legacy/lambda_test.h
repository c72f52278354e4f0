#pragma once
// Tries out a handler written in place, made once for the class at the first frame: it adds a
// number to a number given as text. Nothing calls it.

#include "engine/scene/behaviour.h"

#include <functional>
#include <string>

namespace fq {

class LambdaTest final : public eng::Behaviour {
public:
    using del = std::function<int(int, const std::string&)>;
    static inline del handler; // made by the first LambdaTest to start

    void Start() override;
    void CallDel(const del& /*handler*/) const {}

    // The number plus the text read as a whole number; throws std::invalid_argument when the
    // text is no whole number.
    static int AddText(int number, const std::string& text);
};

} // namespace fq
