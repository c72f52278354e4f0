#pragma once
// Reads glTF 2.0 models, binary (.glb) or text (.gltf), into a Model (see model.h).
// Meshes: triangle primitives with POSITION and optionally NORMAL, COLOR_0 (float or
// normalised integers, RGB or RGBA), TEXCOORD_0 and indices; other primitive modes are skipped.
// Clips: node translation, rotation and scale channels, linear or step (cubic splines keep
// their key values and play linearly); clip events come from the animation's extras,
// {"events": [{"time": 0.4, "name": "Footstep"}]}. Images are not decoded.

#include "engine/io/assets/model.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace eng {

// `baseDir` is where a .gltf finds buffers it names by relative path. On failure returns
// nothing and says why in `error` (without the file's name; the caller adds it).
std::optional<Model> ReadGltf(std::span<const uint8_t> bytes, std::string* error,
                              const std::string& baseDir = "");
std::optional<Model> ReadGltfFile(const std::string& path, std::string* error);

} // namespace eng
