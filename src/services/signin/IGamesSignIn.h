#pragma once
#include <functional>
#include <string>
#include <vector>

namespace vellora {

// The platform's games sign-in as the login sees it. Every answer runs later
// on the main thread, never inside the call. Without one installed (the
// desktop) the login treats every attempt as NotAvailable.
class IGamesSignIn {
public:
    enum class Status { Success, NetworkError, Canceled, NotAvailable, InternalError };
    enum class PromptLevel { NoPrompt = 0, CanAlwaysPrompt = 1, CanPromptOnce = 2 };

    struct Configuration {
        bool requestServerAuthCode = true;
        bool forceRefresh = false;
        std::vector<std::string> scopes;
    };

    virtual ~IGamesSignIn() = default;

    virtual void Configure(const Configuration& configuration) = 0;
    virtual void Authenticate(PromptLevel promptLevel, std::function<void(Status)> onAnswer) = 0;
    virtual bool IsAuthenticated() const = 0;
    // The code of the last sign-in; empty when there is none.
    virtual std::string CurrentServerAuthCode() const = 0;
    // Another code, re-authenticating first when asked to.
    virtual void RequestServerAuthCode(bool reauthenticate, std::function<void(std::string code)> onCode) = 0;

    static const char* StatusName(Status status);
};

} // namespace vellora
