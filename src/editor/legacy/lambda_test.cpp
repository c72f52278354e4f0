/*
 * Adds a number to one read from text, and installs that function as the class-wide handler.
 */
#include "editor/legacy/lambda_test.h"

#include "engine/core/culture.h"

#include <stdexcept>

namespace fq {

int LambdaTest::AddText(int number, const std::string& text) {
    const std::optional<int> parsed = eng::culture::ParseInt(text);
    if (!parsed)
        throw std::invalid_argument("LambdaTest:: Not a whole number: " + text);
    return number + *parsed;
}

void LambdaTest::Start() {
    // A handler that is already set is kept.
    if (!handler)
        handler = AddText;
}

} // namespace fq
