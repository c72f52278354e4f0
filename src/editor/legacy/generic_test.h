#pragma once
// Tries out classes over a type parameter: TestLog writes a value's text and one blank.

#include "engine/core/log.h"

#include <fmt/format.h>

namespace fq {

template <class T> class GenericTest {
public:
    virtual ~GenericTest() = default;
    void TestLog(const T& value) const { eng::Log::Info(fmt::format("{} ", value)); }
};

class GenericPolyTest final : public GenericTest<int> {
public:
    GenericPolyTest() = default;
};

} // namespace fq
