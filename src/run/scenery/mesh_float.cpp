/*
 * Bobs an object on a sine wave around the height it had at Start.
 */
#include "run/scenery/mesh_float.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

#include <cmath>

namespace fq {

void MeshFloat::Start() {
    m_Position = GetObject().Position();
    yOffset = m_Position.y;
}

void MeshFloat::Update() {
    m_ActiveTime += Time().deltaTime;
    if (m_ActiveTime <= StillTime)
        return;
    eng::Object& self = GetObject();
    // Only x and z follow the parent; the height stays tied to yOffset.
    const eng::Vec3 base = self.Parent() ? self.Parent()->Position() : m_Position;
    self.SetPosition(eng::Vec3(base.x, yOffset + std::sin(m_ActiveTime * Speed) * Height, base.z));
}

} // namespace fq
