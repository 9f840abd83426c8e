#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace vellora::engine {

class Component;

// Handlers for GameObject::SendMessage, registered by method name per class
// (there is no reflection). Registration lasts for the process.
//
//   // ShopWindow.cpp
//   static const bool shopMessages = MessageRegistry::Register<ShopWindow>("Open", &ShopWindow::Open);
//
// A handler of a base class serves its derived classes too.
class MessageRegistry {
public:
    template <class T>
    static bool Register(std::string method, void (T::*handler)()) {
        return RegisterRaw(std::move(method), [handler](Component* c) {
            auto* t = dynamic_cast<T*>(c);
            if (!t) return false;
            (t->*handler)();
            return true;
        });
    }
    // Calls the handlers of `method` that fit the component; false when none did.
    static bool Invoke(Component* component, std::string_view method);

private:
    static bool RegisterRaw(std::string method, std::function<bool(Component*)> handler);
};

} // namespace vellora::engine
