#pragma once
#include <functional>
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/time/DateTime.h"
#include "services/backend/BackendStore.h"

namespace vellora {

// The game backend's rules over a store, one request at a time: the logins
// and their tickets, linking, the three cloud scripts, server time, title
// news and analytics batches. Each request is checked whole before it runs,
// in one transaction: bad input answers a 4xx and changes nothing.
class BackendCore {
public:
    static constexpr size_t MaxBodyBytes = 4 * 1024 * 1024;
    static constexpr int MaxJsonDepth = 64;
    static constexpr int MaxSections = 64;
    static constexpr int MaxNewsCount = 100;

    struct Reply {
        int httpCode = 200;
        nlohmann::json body; // BackendProtocol's answer object
    };

    // The server's clock is the system's UTC clock moved by clockOffset.
    explicit BackendCore(BackendStore& store, engine::TimeSpan clockOffset = {});

    // One request: the operation (the path after BackendProtocol::PathPrefix),
    // the JSON body text and the ticket ("" for none).
    Reply Handle(std::string_view operation, std::string_view body, std::string_view ticket);

    engine::DateTime Now() const;
    // Another clock in place of the system's (the offset still applies).
    void SetClock(std::function<engine::DateTime()> clock) { clock_ = std::move(clock); }
    BackendStore& Store() { return store_; }

    // A new random identifier of the given number of bytes, as hex.
    static std::string RandomHex(size_t bytes);

private:
    nlohmann::json Dispatch(std::string_view operation, const nlohmann::json& body, std::string_view ticket);
    nlohmann::json Login(const std::string& kind, const std::string& key, bool create, const std::string& device);
    nlohmann::json Link(const std::string& playerId, const nlohmann::json& body);
    nlohmann::json CloudScript(const std::string& playerId, const nlohmann::json& body);
    nlohmann::json InitialDataComparison(const std::string& playerId, const nlohmann::json& argument);
    nlohmann::json UpdateUserData(const std::string& playerId, const nlohmann::json& argument);
    nlohmann::json SingleLoginCheck(const std::string& playerId, const nlohmann::json& argument);
    nlohmann::json TitleNews(const nlohmann::json& body);
    nlohmann::json Analytics(const std::string& playerId, const nlohmann::json& body);
    std::string PlayerOfTicket(std::string_view ticket);

    BackendStore& store_;
    engine::TimeSpan clockOffset_;
    std::function<engine::DateTime()> clock_;
};

} // namespace vellora
