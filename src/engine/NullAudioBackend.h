#pragma once
#include "engine/AudioBackend.h"

namespace vellora::engine {

// No sound device.
class NullAudioBackend final : public AudioBackend {
public:
    bool IsNull() const override { return true; }
};

} // namespace vellora::engine
