#pragma once
// The "behaviours" entries of a model node's extras (see node_extras.h), put on the object made
// from that node for the game to read and act on. The engine makes nothing of them.

#include "engine/io/assets/node_extras.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {

class ModelBehaviours final : public Behaviour {
public:
    explicit ModelBehaviours(std::vector<BehaviourDesc> entries) : entries_(std::move(entries)) {}
    ModelBehaviours(const ModelBehaviours& other) : Behaviour(other), entries_(other.entries_) {}

    const std::vector<BehaviourDesc>& Entries() const { return entries_; }

private:
    std::vector<BehaviourDesc> entries_;
};

} // namespace eng
