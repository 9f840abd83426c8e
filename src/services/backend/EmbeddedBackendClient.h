#pragma once
#include <filesystem>
#include <memory>

#include "services/backend/JsonBackendClient.h"

namespace vellora {

// The backend's rules in the game's own process over an SQLite file
// (<data dir>/backend.sqlite): offline play without a server. Inline, each
// request runs at once and its answer is posted for the next frame, so
// fixed-step runs repeat; otherwise a worker thread runs them in order. The
// file is opened at the first request.
class EmbeddedBackendClient final : public JsonBackendClient {
public:
    static constexpr const char* FileName = "backend.sqlite";

    enum class Mode { Inline, Worker };
    EmbeddedBackendClient(std::filesystem::path file, Mode mode);
    ~EmbeddedBackendClient() override;

protected:
    void Send(const std::string& operation, std::string body, const std::string& ticket,
              AnswerCallback onAnswer) override;

private:
    struct Service;
    std::unique_ptr<Service> service_;
};

} // namespace vellora
