#pragma once
// Calls over whole sequences.

#include <functional>
#include <ranges>
#include <utility>

namespace fq::Extensions {

// The action on each element in order; an action that throws stops the walk and the throw
// passes on (the range's iterators are plain values, so nothing is left held).
template <std::ranges::input_range Range, class Action> void ForEach(Range&& sequence, Action&& action) {
    for (auto&& element : sequence)
        std::invoke(action, std::forward<decltype(element)>(element));
}

} // namespace fq::Extensions
