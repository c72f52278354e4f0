/*
 * A set of free functions that keep no state between calls: number rounding, text shortening and
 * wrapping, URL escaping, and building simple flat objects in a scene. The scramble and comma
 * functions only pass on to WFUtility. WordWrap asks BreakLine where to cut each row, and the
 * plane makers fill mesh data, compute its normals and hand it to MakeDrawnObject, which creates
 * the object and attaches the mesh.
 */
#include "services/legacy/utility.h"

#include "engine/core/log.h"
#include "engine/core/rounding.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_resource.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "services/legacy/billboard_plane.h"
#include "services/utility/wf_utility.h"

#include <array>
#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace fq::WFSharedScripts::Utility {

namespace {
bool Blank(char c) {
    // isspace is undefined for negative values, which a plain char above 127 can be, hence the
    // cast.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
} // namespace

std::string NumberWithCommas(long long value) {
    return WFUtility::NumberWithCommas(value);
}

float RoundToNumber(float value, float target) {
    // Rejecting a target of zero or less also avoids a division by zero. Otherwise the value goes
    // down to a multiple: 17 with target 5 gives 15, and 3 gives 0.
    if (target <= 0.0f || value < target)
        return 0.0f;
    return std::floor(value / target) * target;
}

std::string ShortenName(std::string_view name, size_t length) {
    if (name.size() <= length)
        return std::string(name);
    const size_t blank = name.find(' ');
    // Tries first name plus initial: "Alexander Smith" with length 12 becomes "Alexander S.",
    // exactly 12 characters. With length 11 that no longer fits, and the plain cut below gives
    // "Alexander S". The second test keeps name[blank + 1] in range when the blank comes last.
    if (blank != std::string_view::npos && blank + 1 < name.size()) {
        std::string shortName = std::string(name.substr(0, blank)) + " " + name[blank + 1] + ".";
        if (shortName.size() <= length)
            return shortName;
    }
    return std::string(name.substr(0, length));
}

int RoundUp(float value) {
    const float whole = std::trunc(value);
    // Truncation goes toward zero, so only a positive fraction adds one: 2.1 gives 3, while -2.1
    // gives -2.
    return static_cast<int>(whole) + (value > whole ? 1 : 0);
}

int RoundFloatToInt(float value) {
    const float whole = std::trunc(value);
    // The comparison is strict, so an exact half stays down: 2.5 gives 2 and 2.6 gives 3.
    return static_cast<int>(whole) + (value - whole > 0.5f ? 1 : 0);
}

double Round(double value, int digits) {
    if (digits < -15 || digits > 15)
        throw std::out_of_range("digits: Rounding digits must be between -15 and 15, inclusive.");
    if (digits >= 0)
        return eng::RoundHalfEven(value, digits);
    // Negative digits round to the left of the decimal point: with -2, p is 100, so 1260 becomes
    // 12.6, then 13, then 1300.
    const double p = std::pow(10.0, -digits);
    return p * eng::RoundHalfEven(value / p);
}

std::string ScrambleString(std::string_view text) {
    return WFUtility::ScrambleString(text);
}

std::string ScrambleStringFlip(std::string_view text) {
    return WFUtility::ScrambleStringFlip(text);
}

// Returns how many characters from position fit on a row without splitting a word, max if there is
// no blank to break at, or 0 if only blanks precede the break. For "hello world" with max 8 it
// steps back from index 8 to the blank at 5, then to the "o" at 4, and returns 5.
size_t BreakLine(std::string_view text, size_t position, size_t max) {
    if (text.empty())
        return max;
    // Starts one character past the row, so a word that ends exactly at max is kept whole.
    size_t i = std::min(position + max, text.size() - 1);
    while (i >= position && !Blank(text[i])) {
        // Leaving here before the decrement keeps the unsigned index from wrapping around when
        // position is 0.
        if (i == position)
            return max;
        --i;
    }
    while (i >= position && Blank(text[i])) {
        if (i == position)
            return 0;
        --i;
    }
    return i + 1 - position;
}

// Wraps each input line on its own and ends each row with a line break, the last one included:
// "hello world" at width 8 gives "hello\nworld\n". Width counts bytes. A width of zero or less
// returns the text unchanged.
std::string WordWrap(std::string_view text, int width) {
    if (width <= 0)
        return std::string(text);
    const size_t w = static_cast<size_t>(width);
    std::string out;
    size_t lineStart = 0;
    while (lineStart <= text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = text.size();
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        if (line.empty())
            out += "\n";
        size_t pos = 0;
        while (pos < line.size()) {
            size_t length = line.size() - pos;
            if (length > w) {
                length = BreakLine(line, pos, w);
                if (length == 0 || length > w)
                    length = w; // no place to break: a hard cut
            }
            out.append(line.substr(pos, length));
            out += "\n";
            pos += length;
            // Blanks at the break are dropped, so the next row starts with a word; each pass
            // consumes at least one character, so the loop ends.
            while (pos < line.size() && Blank(line[pos]))
                ++pos;
        }
        if (lineEnd == text.size())
            break;
        lineStart = lineEnd + 1;
    }
    return out;
}

namespace {

// Each vertex's normal is the sum of its triangles' faces, made unit length.
void RecalculateNormals(eng::MeshData& data) {
    // Cleared first because the loop below adds to whatever is there.
    for (eng::Vertex& v : data.vertices)
        v.normal = eng::Vec3(0.0f);
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        eng::Vertex& a = data.vertices[data.indices[i]];
        eng::Vertex& b = data.vertices[data.indices[i + 1]];
        eng::Vertex& c = data.vertices[data.indices[i + 2]];
        // The cross product is left at its full length, which grows with the triangle's area, so
        // larger triangles weigh more in a shared normal.
        const eng::Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += face;
        b.normal += face;
        c.normal += face;
    }
    for (eng::Vertex& v : data.vertices)
        v.normal = eng::Normalized(v.normal);
}

// The object is created and returned even without a renderer, but then has no MeshRenderer, so
// callers must check for that component before using it.
eng::Object& MakeDrawnObject(eng::Scene& scene, std::string name, eng::MeshData data, std::string meshName,
                             const eng::MaterialParams& material) {
    eng::Object& object = scene.CreateObject(std::move(name));
    // The bounds must be in the data before MakeMesh receives it.
    data.ComputeBounds();
    if (eng::Renderer* renderer = scene.GetEngine().GetRenderer())
        object.AddComponent<eng::MeshRenderer>(eng::MakeMesh(*renderer, data, std::move(meshName)), material);
    else
        eng::Log::Error("WFUtility:: {} - no renderer to hold its mesh", object.Name());
    return object;
}

eng::MeshData QuadData(float size) {
    eng::MeshData data;
    // size is half the side: a size of 5 gives a 10 x 10 quad. The corners run so that the normal
    // comes out along +z.
    const std::array<eng::Vec3, 4> corners{eng::Vec3(-size, -size, 0.01f), eng::Vec3(size, -size, 0.01f),
                                           eng::Vec3(size, size, 0.01f), eng::Vec3(-size, size, 0.01f)};
    const std::array<eng::Vec2, 4> uvs{eng::Vec2(0, 0), eng::Vec2(0, 1), eng::Vec2(1, 1), eng::Vec2(1, 0)};
    for (size_t i = 0; i < 4; ++i) {
        eng::Vertex v;
        v.position = corners[i];
        v.uv = uvs[i];
        data.vertices.push_back(v);
    }
    data.indices = {0, 1, 2, 0, 2, 3};
    RecalculateNormals(data);
    return data;
}

bool Unreserved(unsigned char c) {
    return std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.' || c == '~';
}

} // namespace

eng::Object& CreatePlane(eng::Scene& scene, float size) {
    return MakeDrawnObject(scene, "New_Plane_Fom_Script", QuadData(size), "Scripted_Plane_New_Mesh", {});
}

eng::Object& CreatePlaneWithTexture(eng::Scene& scene, std::string_view textureName,
                                    const TextureLookup& textures) {
    constexpr float kHalf = 5.0f; // a 10 x 10 ground plane, facing up
    eng::MeshData data;
    const std::array<eng::Vec3, 4> corners{eng::Vec3(-kHalf, 0, -kHalf), eng::Vec3(-kHalf, 0, kHalf),
                                           eng::Vec3(kHalf, 0, kHalf), eng::Vec3(kHalf, 0, -kHalf)};
    const std::array<eng::Vec2, 4> uvs{eng::Vec2(1, 1), eng::Vec2(1, 0), eng::Vec2(0, 0), eng::Vec2(0, 1)};
    for (size_t i = 0; i < 4; ++i) {
        eng::Vertex v;
        v.position = corners[i];
        v.uv = uvs[i];
        data.vertices.push_back(v);
    }
    // This winding gives a normal along +y; reversing it would make the plane face down.
    data.indices = {0, 1, 2, 0, 2, 3};
    RecalculateNormals(data);

    eng::MaterialParams material;
    // The lookup itself may be empty, so it is tested before the call. Without a texture the plane
    // is still made, with default material settings.
    const std::optional<eng::TextureId> texture = textures ? textures(textureName) : std::nullopt;
    if (texture)
        material.texture = *texture;
    else
        eng::Log::Warning("WFUtility:: CreatePlaneWithTexture({}) - no such texture", textureName);
    return MakeDrawnObject(scene, "Plane", std::move(data), "Plane", material);
}

eng::Object& CreateBillboardWithMaterial(eng::Scene& scene, const eng::MaterialParams& material, float size) {
    eng::Object& object = CreatePlane(scene, size);
    // The quad lies in x-y, so it needs the turn about z rather than the default one about x.
    object.AddComponent<BillboardPlane>().rotated = false;
    if (auto* drawn = object.GetComponent<eng::MeshRenderer>())
        drawn->Material() = material;
    return object;
}

eng::Object& Instantiate(const eng::Object& original) {
    return original.GetScene().Instantiate(original);
}

std::string URLEscape(std::string_view url) {
    constexpr std::string_view kPlain = "http://";
    std::string out;
    // The prefix is copied as it is, since its colon would otherwise turn into %3A.
    if (url.starts_with(kPlain)) {
        out = kPlain;
        url.remove_prefix(kPlain.size());
    }
    for (const char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '/' || Unreserved(c))
            out += ch;
        else if (c == ' ')
            out += '+';
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

} // namespace fq::WFSharedScripts::Utility
