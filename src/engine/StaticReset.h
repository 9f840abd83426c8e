#pragma once
#include <functional>

namespace vellora::engine {

// Puts every piece of static state back to its start: every Static (its
// initial value), registered reset functions, every static event, the
// main-thread queue. Tests call ResetAll between tests so that each test
// starts from a clean process.
//
// A static that only needs its initial value back is a Static<T> and needs no
// entry; events register themselves too. Register is for resets that do more
// than that:
//
//   // in Foo.cpp, next to Foo's statics:
//   static const bool fooReset = StaticReset::Register([] { Foo::Rebuild(); });
//
// Statics go back first, then the registered resets in registration order.
class StaticReset {
public:
    static bool Register(std::function<void()> reset);
    static void ResetAll();
};

} // namespace vellora::engine
