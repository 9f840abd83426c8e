#pragma once

namespace vellora {

// The vellora-backend program: `serve` runs the service, the other
// subcommands change or list its store (see Usage()).
class BackendTool {
public:
    static int Main(int argc, const char* const* argv);
    static const char* Usage();
};

} // namespace vellora
