#pragma once

namespace vellora {

// The floating present "SpawingPresentPrefab" (the spelling the presents
// ask for): a coin pile that bobs on its place, floating wider on the
// water, with a tap area around it.
class PresentPrefabs {
public:
    PresentPrefabs() = delete;

    static void Register();
};

} // namespace vellora
