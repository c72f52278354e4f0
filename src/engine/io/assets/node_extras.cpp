/*
 * Translates between a node's extras text and NodeExtras, in both directions. ParseNodeExtras
 * checks the kind of each key it knows and stops at the first bad one, leaving the collider to
 * ReadCollider. FormatNodeExtras writes back only what is set. A collider's centre has its x
 * mirrored on the way in and again on the way out, so it survives a round trip.
 */
#include "engine/io/assets/node_extras.h"

#include <nlohmann/json.hpp>

namespace eng {
namespace {

using Json = nlohmann::json;

// File space to engine space and back: x is mirrored (see model.h).
Vec3 Mirror(Vec3 v) {
    return {-v.x, v.y, v.z};
}

// Accepts exactly three numbers. They go straight into `out`, so a bad third entry leaves the
// first two already changed.
bool ReadVec3(const Json& j, Vec3& out) {
    if (!j.is_array() || j.size() != 3)
        return false;
    for (size_t i = 0; i < 3; ++i) {
        if (!j[i].is_number())
            return false;
        out[static_cast<int>(i)] = j[i].get<float>();
    }
    return true;
}

// Overwrites only the fields present in the JSON; the rest keep the defaults the caller's
// ColliderDesc came with.
bool ReadCollider(const Json& j, ColliderDesc& c, std::string& problem) {
    if (!j.is_object()) {
        problem = "\"collider\" is not an object";
        return false;
    }
    const std::string type = j.value("type", std::string("box"));
    if (type == "box")
        c.shape = ColliderShape::Box;
    else if (type == "sphere")
        c.shape = ColliderShape::Sphere;
    else if (type == "mesh")
        c.shape = ColliderShape::Mesh;
    else {
        problem = "unknown collider type \"" + type + "\"";
        return false;
    }
    if (j.contains("center")) {
        if (!ReadVec3(j["center"], c.center)) {
            problem = "collider \"center\" is not three numbers";
            return false;
        }
        // Only the centre is a position and needs mirroring: (2, 1, 0) in the file becomes (-2, 1,
        // 0). The size below is an extent, the same on both sides.
        c.center = Mirror(c.center);
    }
    if (j.contains("size") && !ReadVec3(j["size"], c.size)) {
        problem = "collider \"size\" is not three numbers";
        return false;
    }
    if (j.contains("radius")) {
        if (!j["radius"].is_number()) {
            problem = "collider \"radius\" is not a number";
            return false;
        }
        c.radius = j["radius"].get<float>();
    }
    if (j.contains("trigger")) {
        if (!j["trigger"].is_boolean()) {
            problem = "collider \"trigger\" is not true or false";
            return false;
        }
        c.trigger = j["trigger"].get<bool>();
    }
    if (j.contains("convex")) {
        if (!j["convex"].is_boolean()) {
            problem = "collider \"convex\" is not true or false";
            return false;
        }
        c.convex = j["convex"].get<bool>();
    }
    return true;
}

} // namespace

bool ParseNodeExtras(std::string_view text, NodeExtras& out, std::string* error) {
    // Old contents are cleared first, so nothing from an earlier node lingers, even when parsing
    // fails.
    out = {};
    if (text.empty())
        return true;
    const Json j = Json::parse(text, nullptr, false);
    std::string problem;
    auto fail = [&](std::string message) {
        if (error)
            *error = std::move(message);
        return false;
    };
    if (j.is_discarded())
        return fail("extras are not valid JSON");
    if (!j.is_object())
        return true; // extras of another kind carry nothing for us
    if (j.contains("collider")) {
        // Filled in a local first, so a collider that fails halfway never reaches `out`.
        ColliderDesc c;
        if (!ReadCollider(j["collider"], c, problem))
            return fail(problem);
        out.collider = c;
    }
    if (j.contains("tag")) {
        if (!j["tag"].is_string())
            return fail("\"tag\" is not a string");
        out.tag = j["tag"].get<std::string>();
    }
    if (j.contains("layer")) {
        const Json& l = j["layer"];
        // The range is tested in 64 bits before narrowing to int. 9 is accepted, while 9.0 is
        // refused because JSON holds it as a float.
        if (!l.is_number_integer() || l.get<int64_t>() < 0 || l.get<int64_t>() > 31)
            return fail("\"layer\" is not a whole number from 0 to 31");
        out.layer = l.get<int>();
    }
    if (j.contains("active")) {
        if (!j["active"].is_boolean())
            return fail("\"active\" is not true or false");
        out.active = j["active"].get<bool>();
    }
    if (j.contains("behaviours")) {
        const Json& list = j["behaviours"];
        if (!list.is_array())
            return fail("\"behaviours\" is not a list");
        for (const Json& entry : list) {
            BehaviourDesc b;
            if (entry.is_string())
                b.name = entry.get<std::string>();
            else if (entry.is_object() && entry.contains("name") && entry["name"].is_string())
                b.name = entry["name"].get<std::string>();
            else
                return fail("a \"behaviours\" entry is neither a name nor an object with a \"name\"");
            // The whole entry is kept, so fields such as "height" reach the game and
            // FormatNodeExtras can write them back.
            b.json = entry.dump();
            out.behaviours.push_back(std::move(b));
        }
    }
    return true;
}

// Keys unknown to ParseNodeExtras are not held in NodeExtras, so they do not come back out here.
std::string FormatNodeExtras(const NodeExtras& extras) {
    Json j = Json::object();
    if (extras.collider) {
        const ColliderDesc& c = *extras.collider;
        Json cj = Json::object();
        cj["type"] =
            c.shape == ColliderShape::Box ? "box" : (c.shape == ColliderShape::Sphere ? "sphere" : "mesh");
        // Only fields that matter to the shape are written. A mesh collider's centre is dropped,
        // so it reads back as 0.
        if (c.shape != ColliderShape::Mesh) {
            const Vec3 center = Mirror(c.center);
            cj["center"] = {center.x, center.y, center.z};
        }
        if (c.shape == ColliderShape::Box)
            cj["size"] = {c.size.x, c.size.y, c.size.z};
        if (c.shape == ColliderShape::Sphere)
            cj["radius"] = c.radius;
        if (c.shape == ColliderShape::Mesh)
            cj["convex"] = c.convex;
        cj["trigger"] = c.trigger;
        j["collider"] = std::move(cj);
    }
    // These test whether a value is set, not what it is: an `active` of false or a layer of 0 is
    // still written.
    if (extras.tag)
        j["tag"] = *extras.tag;
    if (extras.layer)
        j["layer"] = *extras.layer;
    if (extras.active)
        j["active"] = *extras.active;
    if (!extras.behaviours.empty()) {
        Json list = Json::array();
        for (const BehaviourDesc& b : extras.behaviours) {
            // An entry's own JSON is preferred. With empty or unreadable text the bare name stands
            // in, so a desc named "CoinSpin" with no JSON is written as "CoinSpin".
            Json entry = b.json.empty() ? Json() : Json::parse(b.json, nullptr, false);
            list.push_back(entry.is_discarded() || entry.is_null() ? Json(b.name) : entry);
        }
        j["behaviours"] = std::move(list);
    }
    // Gives "" rather than "{}" when nothing was set, which WriteGlb takes as a node without
    // extras.
    return j.empty() ? std::string() : j.dump();
}

} // namespace eng
