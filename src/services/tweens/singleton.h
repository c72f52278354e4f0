#pragma once
// The single instance of a behaviour type T, found or made on first use: the first active T in
// the loaded scenes, else a new object of the active scene named T::kTypeName + "_Instance"
// carrying a new T. The made object ends with its scene; the next use then finds or makes
// another. The lookup runs under one lock per T.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

#include <mutex>
#include <string>

namespace fq {

template <class T> class Singleton : public eng::Behaviour {
public:
    // nullptr only when no scene is loaded to hold a new instance.
    static T* Instance(eng::SceneManager& scenes) {
        std::lock_guard<std::mutex> lock(padlock_);
        T* current = instance_.Get();
        if (current && !current->GetObject().PendingDestroy())
            return current;
        current = nullptr;
        for (eng::Scene* scene : scenes.All()) {
            if ((current = scene->template FindComponent<T>()) != nullptr &&
                !current->GetObject().PendingDestroy())
                break;
            current = nullptr;
        }
        if (!current) {
            eng::Scene* scene = scenes.Active();
            if (!scene)
                return nullptr;
            eng::Object& object = scene->CreateObject(std::string(T::kTypeName) + "_Instance");
            current = &object.AddComponent<T>();
        }
        instance_ = current;
        return current;
    }

private:
    static inline eng::Ref<T> instance_;
    static inline std::mutex padlock_;
};

} // namespace fq
