#pragma once
// What the content pipeline stores in a node's glTF "extras" object, and its reading.
//
// Every key is optional; unknown keys are kept in the file and ignored here.
//   {
//     "collider": { "type": "box",    "center": [x, y, z], "size": [x, y, z], "trigger": false }
//               | { "type": "sphere", "center": [x, y, z], "radius": r,       "trigger": false }
//               | { "type": "mesh",   "convex": false,                        "trigger": false },
//     "tag": "Obstacle",        // the object's tag
//     "layer": 9,               // the object's layer, 0..31
//     "active": true,           // false: the object starts inactive
//     "behaviours": ["CoinSpin", {"name": "Bob", "height": 0.2}]
//   }
// Collider vectors are in the node's own space, in metres, in the file's coordinates (glTF's:
// see model.h), so "center" x is mirrored like node positions; "size" is the full box size.
// Defaults: center 0, size 1, radius 0.5, trigger false, convex false. A mesh collider uses the
// node's own mesh.
// "behaviours" is the game's: each entry is a name or an object with a "name" and any other
// fields; the engine hands the entries over as they stand and makes nothing of them.

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class ColliderShape : uint8_t { Box, Sphere, Mesh };

struct ColliderDesc {
    ColliderShape shape = ColliderShape::Box;
    Vec3 center{0.0f}; // engine coordinates
    Vec3 size{1.0f};   // box: full size
    float radius = 0.5f;
    bool trigger = false;
    bool convex = false;
};

struct BehaviourDesc {
    std::string name;
    std::string json; // the whole entry as JSON text (a bare name gives "\"Name\"")
};

struct NodeExtras {
    std::optional<ColliderDesc> collider;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::vector<BehaviourDesc> behaviours;
};

// Reads the extras JSON `text` ("" reads as empty extras). On malformed text or a key of the wrong
// kind, returns false with a message in `error` and fills what it could.
bool ParseNodeExtras(std::string_view text, NodeExtras& out, std::string* error = nullptr);
// The JSON text for these extras, in file coordinates; "" when there is nothing to write.
std::string FormatNodeExtras(const NodeExtras& extras);

} // namespace eng
