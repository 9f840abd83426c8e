/*
 * Builds the JSON answers for success and failure, both with a status text chosen from the HTTP
 * code.
 */
#include "services/backend/BackendProtocol.h"

namespace vellora {

const char* BackendProtocol::StatusText(int httpCode) {
    switch (httpCode) {
    case 200: return "OK";
    case 400: return "BadRequest";
    case 401: return "Unauthorized";
    case 404: return "NotFound";
    case 413: return "PayloadTooLarge";
    case 503: return "ServiceUnavailable";
    // A code without its own case falls back by range: 502 gives InternalServerError, 409 gives
    // Error.
    default: return httpCode >= 500 ? "InternalServerError" : "Error";
    }
}

nlohmann::json BackendProtocol::Success(nlohmann::json data) {
    return {{"code", 200}, {"status", StatusText(200)}, {"data", std::move(data)}};
}

nlohmann::json BackendProtocol::Failure(int httpCode, int errorCode, const std::string& message) {
    return {{"code", httpCode}, {"status", StatusText(httpCode)}, {"error", errorCode}, {"errorMessage", message}};
}

} // namespace vellora
