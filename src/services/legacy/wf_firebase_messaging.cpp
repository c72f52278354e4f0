#include "services/legacy/wf_firebase_messaging.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace fq {

WFFirebaseMessaging& WFFirebaseMessaging::Instance(eng::SceneManager& scenes) {
    if (WFFirebaseMessaging* current = instance_.Get(); current && !current->GetObject().PendingDestroy())
        return *current;
    eng::Object& object = scenes.Persistent().CreateObject("WFFirebaseMessaging");
    WFFirebaseMessaging& made = object.AddComponent<WFFirebaseMessaging>();
    instance_ = &made;
    return made;
}

} // namespace fq
