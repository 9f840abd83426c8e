/*
 * Plays the social layer inside a test: Init finishes within the call itself, with no frame to
 * wait for, and the start and event calls share one list, so a test can check their order against
 * each other.
 */
#pragma once
#include <string>
#include <vector>

#include "services/attribution/ISocial.h"

namespace vellora::test {

// A social service that initialises when asked, logging every call.
class RecordingSocial : public ISocial {
public:
    std::vector<std::string> calls;
    bool initialized = false;

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)>) override {
        calls.push_back("Init");
        initialized = true;
        // The flag is already set here, so a callback that asks IsInitialized gets true.
        onInitComplete();
    }
    void ActivateApp() override { calls.push_back("ActivateApp"); }
    void LogAppEvent(const std::string& name) override { calls.push_back("LogAppEvent " + name); }
};

} // namespace vellora::test
