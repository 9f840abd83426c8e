/*
 * Registers five monument templates whose builders differ only in the number that selects the
 * picture.
 */
#include "content/MonumentPrefabs.h"

#include <string>

#include "content/PrefabParts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "progression/MonumentUI.h"

namespace vellora {

// Number 3 shows the picture "monument_3", raised 0.9 so that the root stays near the building's
// foot.
void MonumentPrefabs::Build(engine::GameObject& root, int number) {
    root.AddComponent<MonumentUI>();
    PrefabParts::Picture(root, "Building", "monument_" + std::to_string(number), {0.0f, 0.9f, 0.0f},
                         {1.2f, 1.2f, 1.0f});
}

void MonumentPrefabs::Register() {
    // The number is captured by value, since each builder outlives the loop variable.
    for (int n = 1; n <= 5; ++n)
        engine::Resources::RegisterTemplate("Monument_" + std::to_string(n),
                                            [n](engine::GameObject& root) { Build(root, n); });
}

} // namespace vellora
