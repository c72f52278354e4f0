/*
 * Counts scaled game time and, each time a second is up, puts the next mesh of the list on the
 * target.
 */
#include "editor/tools/mesh_filter_test.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"

namespace fq {

void MeshFilterTest::Update() {
    m_Timer += Time().deltaTime;
    if (m_Timer < kSecondsPerMesh)
        return;
    m_Timer = 0.0f;
    if (m_MeshArray.empty())
        return;
    // The public list may have shrunk since the last change, so the index is checked before use.
    if (m_MeshArrayIndex >= m_MeshArray.size())
        m_MeshArrayIndex = 0;
    if (eng::MeshRenderer* renderer = target.Get())
        renderer->SetMesh(m_MeshArray[m_MeshArrayIndex]);
    m_MeshArrayIndex = (m_MeshArrayIndex + 1) % m_MeshArray.size();
}

} // namespace fq
