#pragma once
#include <algorithm>
#include <vector>

namespace vellora::engine {

// The enabled components of one kind, in the order they were enabled, for
// the renderer and the event system to find without walking the scene.
// Components add themselves in OnEnable and remove themselves in OnDisable
// and in their destructor (objects freed without callbacks at the very end).
template <class T>
class ComponentRegistry {
public:
    static void Add(T* c) {
        if (std::find(list().begin(), list().end(), c) == list().end()) list().push_back(c);
    }
    static void Remove(T* c) { std::erase(list(), c); }
    static const std::vector<T*>& All() { return list(); }

private:
    static std::vector<T*>& list() {
        static std::vector<T*> items;
        return items;
    }
};

} // namespace vellora::engine
