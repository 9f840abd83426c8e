#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/SingleInstance.h"

namespace vellora {

// The one info bar for short messages. Only what the economy calls so far;
// the texts, the other messages and the show animation come with the HUD.
class PopUpInfoBarManager : public engine::Component, public engine::SingleInstance<PopUpInfoBarManager> {
public:
    enum class Message { IdleCashAdded = 5 };

    // Shows a fixed message; par fills "{NUMBER}", replace fills "{TEXT}".
    void Init(Message /*message*/, int /*par*/, const std::string& /*replace*/) {}

protected:
    void Awake() override { ClaimInstance(); }
};

} // namespace vellora
