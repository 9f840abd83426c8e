#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/input/TapTargets.h"
#include "support/LateGameScene.h"

namespace {

// A scripted tap names its element by path: of several with one path only the
// first could be reached, so every station of a full world has its own.
TEST(TapPaths, EveryStationOfAFullWorldHasAPathOfItsOwn) {
    vellora::testing::LateGameScene scene(1.0);
    std::set<std::string> seen;
    for (const auto& target : vellora::engine::TapTargets::List()) {
        if (target.path.find("/WorldObjectsPanel/") != std::string::npos) {
            EXPECT_TRUE(seen.insert(target.path).second) << target.path;
        }
    }
    for (const char* station : {"DocksPanel/Dock_3", "FactoryPanel/Factory_3", "CarrierPanel/CarrierBuilding_3"})
        EXPECT_NE(vellora::engine::TapTargets::Find(
                      std::string("InitGameObjectManager/WorldObjectsPanel/WorldObjectPrefab(Clone)/") + station),
                  nullptr)
            << station;
}

} // namespace
