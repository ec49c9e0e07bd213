#pragma once
// One persistent instance per type: the first active one in the loaded scenes, else one
// created here and kept across scene loads; none once its object has been destroyed, until
// the quitting flag is cleared again. T derives from Singleton<T> and names itself with
// `static constexpr const char* FULL_TYPE_NAME`.
#include <mutex>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/World.h"

namespace Nalvo2 {

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (applicationIsQuitting) return nullptr;
        std::lock_guard lock(_lock);
        if (!_instance) {
            engine::World& world = engine::World::Current();
            _instance = world.FindObjectOfType<T>();
            if (world.FindObjectsOfType<T>().size() >= 2) return _instance.Get();
            if (!_instance) {
                engine::GameObject* holder = engine::GameObject::Create(std::string("(singleton) ") + T::FULL_TYPE_NAME);
                _instance = holder->AddComponent<T>();
                engine::DontDestroyOnLoad(holder);
            }
        }
        return _instance.Get();
    }
    static T* instance() { return Instance(); }

    static inline bool applicationIsQuitting = false;

    // Derived types that override this call it too.
    void OnDestroy() override { applicationIsQuitting = true; }

private:
    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
};

} // namespace Nalvo2
