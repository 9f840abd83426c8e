#pragma once

namespace vellora {

// Star counts that gate stations, worlds, monuments, fog and battles. So far
// only the worlds; the other gates come with the locks.
class StarLockCatalog {
public:
    // World 1: 0, 2: 4, 3: 10, 4: 15; any other id 100.
    static int StardNeededForWorld(int worldID);
};

} // namespace vellora
