#pragma once
// The shared extension library: membership tests, last and random elements, copies of a
// behaviour's object, ordinal text equality, colour alpha and single-axis vector additions.

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

#include <cassert>
#include <initializer_list>
#include <string_view>

namespace fq {

namespace GenericExtensions {

// True when `value` equals any of `values`.
template <class T> bool EqualsOr(const T& value, std::initializer_list<T> values) {
    for (const T& v : values)
        if (value == v)
            return true;
    return false;
}

// The last element; the collection must not be empty.
template <class C> decltype(auto) LastItem(C& collection) {
    assert(!std::empty(collection));
    return *(std::end(collection) - 1);
}

// An element at an index drawn from [0, size); the collection must not be empty.
template <class C> decltype(auto) Random(C& collection, eng::Random& random) {
    assert(!std::empty(collection));
    const int index = random.Range(0, static_cast<int>(std::size(collection)));
    return *(std::begin(collection) + index);
}

// Ordinal equality, or ordinal equality of the ASCII letters folded to one case.
bool EqualsOrdinal(std::string_view a, std::string_view b, bool ignoreCase);

// A copy of the behaviour's object beside it (under the same parent) with the source's world
// position and rotation and its local scale; the copy's behaviour of the same type (nullptr if
// it could not be copied).
template <class T> T* Duplicate(const T& behaviour) {
    const eng::Object& source = behaviour.GetObject();
    eng::Object& copy = source.GetScene().Instantiate(source, source.Parent());
    copy.SetPositionAndRotation(source.Position(), source.Rotation());
    copy.SetLocalScale(source.LocalScale());
    return copy.template GetComponent<T>();
}

} // namespace GenericExtensions

namespace ColorX {
// RGBA colour with its alpha replaced.
inline eng::Vec4 SetAlpha(eng::Vec4 colour, float alpha) {
    colour.a = alpha;
    return colour;
}
} // namespace ColorX

namespace Vector3X {
inline eng::Vec3 AddX(eng::Vec3 v, float delta) {
    v.x += delta;
    return v;
}
inline eng::Vec3 AddY(eng::Vec3 v, float delta) {
    v.y += delta;
    return v;
}
inline eng::Vec3 AddZ(eng::Vec3 v, float delta) {
    v.z += delta;
    return v;
}
} // namespace Vector3X

} // namespace fq
