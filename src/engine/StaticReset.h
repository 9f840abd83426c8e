#pragma once
#include <functional>

namespace vellora::engine {

// Puts every piece of static state back to its start: registered reset
// functions (instance pointers, caches of game classes), every static event,
// the main-thread queue. Tests call ResetAll between tests so that each test
// starts from a clean process.
//
//   // in Foo.cpp, next to Foo's statics:
//   static const bool fooReset = StaticReset::Register([] { Foo::cache.clear(); });
//
// Registration order is the order the resets run in. Events register
// themselves and need no entry.
class StaticReset {
public:
    static bool Register(std::function<void()> reset);
    static void ResetAll();
};

} // namespace vellora::engine
