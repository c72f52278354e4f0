/*
 * Looks nodes up by a linear search and adds them so that parent, child and root links stay in
 * step.
 */
#include "engine/io/assets/model.h"

namespace eng {

int Model::FindNode(std::string_view name) const {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int Model::AddNode(std::string name, int parent) {
    const int index = static_cast<int>(nodes.size());
    const bool hasParent = parent >= 0 && parent < index;
    ModelNode node;
    node.name = std::move(name);
    // An out-of-range parent counts as none: with 3 nodes, parent 5 makes the new node a root.
    node.parent = hasParent ? parent : -1;
    nodes.push_back(std::move(node));
    if (hasParent)
        nodes[static_cast<size_t>(parent)].children.push_back(index);
    else
        roots.push_back(index);
    return index;
}

} // namespace eng
