/*
 * Plays the platform's sign-in for a test. Authenticate settles its status and the signed-in flag
 * during the call, and that flag decides whether CurrentServerAuthCode gives a code or an empty
 * text; statuses and fresh codes reach the caller later, through the main thread dispatcher.
 */
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/MainThreadDispatcher.h"
#include "services/signin/IGamesSignIn.h"

namespace vellora::test {

// A games sign-in answering the scripted statuses in turn (then Success),
// with the code of the sign-in and a fresh code "fresh-N" on each request.
class ScriptedGamesSignIn : public IGamesSignIn {
public:
    std::deque<Status> statuses;
    std::string signInCode = "signin-code";
    bool authenticated = false;
    int freshCodes = 0;
    std::vector<std::string> log;

    void Configure(const Configuration& configuration) override {
        std::string line = "Configure";
        for (const std::string& scope : configuration.scopes) line += " " + scope;
        log.push_back(line);
    }
    void Authenticate(PromptLevel promptLevel, std::function<void(Status)> onAnswer) override {
        log.push_back("Authenticate " + std::to_string(static_cast<int>(promptLevel)));
        Status status = Status::Success;
        if (!statuses.empty()) {
            status = statuses.front();
            statuses.pop_front();
        }
        // Set before the answer is posted, so IsAuthenticated tells the new state while the
        // callback still waits. A later attempt with another status signs the player out again.
        authenticated = status == Status::Success;
        engine::MainThreadDispatcher::Post([onAnswer, status] { onAnswer(status); });
    }
    bool IsAuthenticated() const override { return authenticated; }
    std::string CurrentServerAuthCode() const override { return authenticated ? signInCode : std::string(); }
    void RequestServerAuthCode(bool, std::function<void(std::string)> onCode) override {
        // Counted up before use, so the codes run "fresh-1", "fresh-2"; they are given without
        // regard to the signed-in flag.
        const std::string code = "fresh-" + std::to_string(++freshCodes);
        log.push_back("RequestServerAuthCode");
        engine::MainThreadDispatcher::Post([onCode, code] { onCode(code); });
    }
};

} // namespace vellora::test
