#pragma once
#include <string>

#include "engine/MainThreadDispatcher.h"
#include "services/signin/IAdvertisingId.h"

namespace vellora::test {

// An advertising id answering with the given id.
class ScriptedAdvertisingId : public IAdvertisingId {
public:
    std::string id = "ad-id-1";
    int requests = 0;
    void Request(std::function<void(std::string, bool, std::string)> onAnswer) override {
        ++requests;
        engine::MainThreadDispatcher::Post([onAnswer, value = id] { onAnswer(value, true, ""); });
    }
};

} // namespace vellora::test
