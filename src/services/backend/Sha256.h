#pragma once
#include <string>
#include <string_view>

namespace vellora {

// SHA-256 of a text, as 64 lower-case hex digits. The service keeps only
// this digest of tickets and games-account codes, never the secret itself.
class Sha256 {
public:
    static std::string Hex(std::string_view data);
};

} // namespace vellora
