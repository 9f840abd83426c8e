#pragma once
#include <memory>
#include <string>

#include "services/backend/BackendCore.h"

namespace vellora {

// The game-backend service over HTTP: every POST to BackendProtocol's paths
// goes to the core, one request at a time (one transaction each). Listens
// on one address, 127.0.0.1 unless told otherwise.
class BackendServer {
public:
    explicit BackendServer(BackendCore& core);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Binds the port (0: any free one) and answers it; -1 when it cannot.
    int Bind(const std::string& host, int port);
    // Serves until Stop; false when it could not.
    bool Run();
    // From any thread.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace vellora
