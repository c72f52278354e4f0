#pragma once
// Writes a Model (see model.h) as a binary glTF 2.0 file (.glb): one buffer, vertex colours as
// normalised bytes, node extras as their JSON text stands, clip events in the animation's extras.

#include "engine/io/assets/model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// The .glb bytes, or nothing (with the reason in `error`) for a model that cannot be written:
// a node or mesh index out of range, extras that are not JSON, a clip naming no node.
std::vector<uint8_t> WriteGlb(const Model& model, std::string* error = nullptr);
bool WriteGlbFile(const Model& model, const std::string& path, std::string* error = nullptr);

} // namespace eng
