#pragma once
#include <cstdint>

namespace vellora::engine {

// The id of a timer started with Invoke or InvokeRepeating.
struct TimerHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TimerHandle&) const = default;
};

} // namespace vellora::engine
