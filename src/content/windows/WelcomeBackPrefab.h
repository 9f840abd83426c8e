#pragma once

namespace vellora {

// The welcome-back window's template ("WelcomeBackWindowPrefab"): a
// full-screen layout over a dimmed island and a half-screen panel that
// leaves the title bar's and the footer's strips free, the rows of idle
// time, time bar and earnings laid over the chosen one, the three collect
// panels, and the two greetings (a new player, a new world) with their
// tap-anywhere close.
class WelcomeBackPrefab {
public:
    WelcomeBackPrefab() = delete;

    static void Register();
};

} // namespace vellora
