#pragma once
#include <string_view>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace vellora {

// Opens the link under a tap on its rich-text label (<link="https://...">).
// Labels may carry text from the backend, so only web and mail addresses
// are handed to the platform; anything else is logged and dropped.
class TextLinkHelper : public engine::Component, public engine::PointerHandler {
public:
    // http, https and mailto, any case.
    static bool IsOpenable(std::string_view url);

    void OnPointerClick(const engine::PointerEventData& e) override;
};

} // namespace vellora
