/*
 * Checks the lookups of ExportCatalog, which turn a world and a visual level into sprite, scale,
 * prefab and facing, and fall back to a usable entry with a log line when the tables have none.
 * The catalog remembers which gaps it has reported and whether it has checked its tables, so the
 * order of the calls within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "production/export/ExportCatalog.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using engine::LogLevel;

class ExportCatalogTest : public test::EngineTest {};

TEST_F(ExportCatalogTest, LooksTemplatesAndFacings) {
    using D = PellickExtensions::Direction_h;
    const struct {
        int world, level;
        const char* sprite;
        float scale;
    } buildings[] = {
        {1, 0, "exportBuilding_1_1", 1.0f}, {2, 0, "exportBuilding_2_1", 1.2f}, {3, 9, "exportBuilding_3_5", 1.5f},
        {4, 2, "exportBuilding_4_1", 2.0f}, {4, 0, "exportBuilding_4_1", 2.0f}, {1, -1, "exportBuilding_1_1", 1.0f},
        {5, 1, "exportBuilding_1_1", 1.0f}, {2, 3, "exportBuilding_2_4", 1.2f},
    };
    // Levels count from 0 and sprite names from 1, so world 2 at level 3 gives 2_4. A level past
    // the end takes the last look, as 9 does in world 3; a negative one takes the first. Unknown
    // worlds 0 and 5 use world 1, including its scale.
    for (const auto& b : buildings)
        EXPECT_EQ(ExportCatalog::GetExportBuilding(b.world, b.level), std::make_pair(std::string(b.sprite), b.scale))
            << b.world << "/" << b.level;
    EXPECT_EQ(ExportCatalog::GetExportBuilding(0, 0), std::make_pair(std::string("exportBuilding_1_1"), 1.0f));

    const struct {
        int world, level;
        const char* prefab;
        std::vector<std::string> warnings;
    } ships[] = {
        {1, 0, "ExportShipPrefab_1", {}}, // below the first boost step: the first ship, no gap
        {1, 1, "ExportShipPrefab_1", {}},
        {3, 5, "ExportShipPrefab_5", {}},
        {1, 6, "ExportShipPrefab_6", {}},
        {2, 14, "ExportShipPrefab_6", {"Export Ship: Visual level: 14. Max configured level: 11"}},
        {4,
         3,
         "ExportShipPrefab_1",
         {"Export Ship: Visual level: 3. Max configured level: 0",
          "ExportShip prefab name not configured. Returning Fallback."}},
        {4, 0, "ExportShipPrefab_1", {}}, // the same gap is said once
    };
    for (const auto& s : ships) {
        // Clears the lines but not the catalog's memory of what it has said. That is why world 4
        // warns at level 3 and is silent at level 0 afterwards; swapping those rows would change
        // both results.
        logs().Clear();
        EXPECT_EQ(ExportCatalog::GetExportShipPrefab(s.world, s.level), std::make_pair(std::string(s.prefab), 1));
        std::vector<std::string> warnings;
        // Compares just the first line of each warning, since a message may go on after a line
        // break.
        for (const auto& line : logs().Lines())
            if (line.level == LogLevel::Warning) warnings.push_back(line.text.substr(0, line.text.find('\n')));
        EXPECT_EQ(warnings, s.warnings) << s.world << "/" << s.level;
    }

    EXPECT_EQ(ExportCatalog::GetExportPrefabName(4), "ExportBuildingsPrefab_4");
    logs().Clear();
    EXPECT_EQ(ExportCatalog::GetExportPrefabName(5), "ExportBuildingsPrefab_1");
    EXPECT_TRUE(logs().Contains("Export building prefab name not configured. Returning Fallback."));
    EXPECT_EQ(logs().Lines().front().level, LogLevel::Error);

    EXPECT_EQ(ExportCatalog::GetChampionOrientation(0), D::right);
    EXPECT_EQ(ExportCatalog::GetChampionOrientation(1), D::right);
    EXPECT_EQ(ExportCatalog::GetChampionOrientation(2), D::left);
    EXPECT_EQ(ExportCatalog::GetChampionOrientation(3), D::left);
    EXPECT_EQ(ExportCatalog::GetChampionOrientation(4), D::right);
    // The same 12 s as the full Load, Send and Arrive of a daytime trip, 2 + 5 + 5.
    EXPECT_EQ(ExportCatalog::TotalTimeRaw(), 12.0f);
}

// The first query runs the check for the whole catalog, so asking for a second world adds no
// further line.
TEST_F(ExportCatalogTest, DesktopChecksItsTablesOncePerStart) {
    ExportCatalog::GetMaxVisualLevel(1);
    ExportCatalog::GetMaxVisualLevel(2);
    EXPECT_EQ(logs().Count("Export Catalog evaluated without Error", LogLevel::Info), 1);
}

class ExportCatalogOnPhoneTest : public test::EngineTest {
public:
    // Set in the constructor because gtest constructs the fixture before it calls SetUp, so the
    // platform is already chosen when the engine is prepared.
    ExportCatalogOnPhoneTest() { platformKind = engine::PlatformKind::Android; }
};

TEST_F(ExportCatalogOnPhoneTest, PhonesSkipTheCheck) {
    // Looks count from 0, so 4 fits the fifth sprite that world 3 ends on.
    EXPECT_EQ(ExportCatalog::GetMaxVisualLevel(3), 4);
    // Searches without a level, so a failure message from the check would be noticed as well.
    EXPECT_EQ(logs().Count("Export Catalog"), 0);
}

} // namespace
} // namespace vellora
