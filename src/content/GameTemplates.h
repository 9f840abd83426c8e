#pragma once

namespace vellora {

// Registers every object template the game instantiates by name.
class GameTemplates {
public:
    GameTemplates() = delete;

    static void Register();
};

} // namespace vellora
