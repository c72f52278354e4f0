/*
 * Switches two models on and off in opposite ways, so that one takes the other's place; an empty
 * reference is skipped.
 */
#include "run/obstacles/mesh_swapper.h"

#include "engine/scene/object.h"

namespace fq {

namespace {

void Show(const eng::Ref<eng::Object>& ref, bool on) {
    if (eng::Object* object = ref.Get())
        object->SetActive(on);
}

} // namespace

void MeshSwapper::Switch() {
    Show(objectOne, false);
    Show(objectTwo, true);
}

void MeshSwapper::ResetSwitch() {
    Show(objectOne, true);
    Show(objectTwo, false);
}

} // namespace fq
