/*
 * Formats a backend error as one line, such as "401 Unauthorized (error 1074): text".
 */
#include "services/backend/IBackendClient.h"

namespace vellora {

std::string IBackendClient::Error::Report() const {
    return std::to_string(HttpCode) + " " + HttpStatus + " (error " + std::to_string(ErrorCode) + "): " + ErrorMessage;
}

} // namespace vellora
