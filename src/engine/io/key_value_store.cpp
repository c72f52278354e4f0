/*
 * Lists a memory store's keys, sorted because the hash map behind them has no fixed order.
 */
#include "engine/io/key_value_store.h"

#include <algorithm>

namespace eng {

std::vector<std::string> MemoryKeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_)
        keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace eng
