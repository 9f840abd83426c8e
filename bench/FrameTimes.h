#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace vellora::bench {

// Each iteration timed on its own, so a frame figure can be quoted as the
// median: the autosave's frame every ten simulated seconds leaves it alone.
class FrameTimes {
public:
    template <class F>
    void Time(F&& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        const auto end = std::chrono::steady_clock::now();
        micros_.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    // The frame timed last, in microseconds.
    double Last() const { return micros_.empty() ? 0.0 : micros_.back(); }
    // median_us and p99_us as counters.
    void Report(benchmark::State& state) {
        if (micros_.empty()) return;
        std::sort(micros_.begin(), micros_.end());
        state.counters["median_us"] = micros_[micros_.size() / 2];
        state.counters["p99_us"] = micros_[std::min(micros_.size() - 1, micros_.size() * 99 / 100)];
    }

private:
    std::vector<double> micros_;
};

} // namespace vellora::bench
