/*
 * Builds the game's services from a launch option and a stored setting, one pair per table row,
 * and checks by dynamic_cast which of the two backend clients comes out.
 */
#include <gtest/gtest.h>

#include "core/boot/GameServices.h"
#include "core/device/PlayerPrefs.h"
#include "services/backend/EmbeddedBackendClient.h"
#include "services/backend/HttpBackendClient.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

class GameServicesTest : public test::EngineTest {};

TEST_F(GameServicesTest, TheBackendByOptionOrSettingElseTheEmbeddedOne) {
    using Keys = SaveGameManager::PlayerPrefs::Keys;
    struct Case {
        const char* what;
        std::string option, setting;
        bool http;
    };
    const Case cases[] = {
        {"neither", "", "", false},
        {"the option", "http://127.0.0.1:8080", "", true},
        {"the setting", "", "http://10.0.0.2:9000", true},
        {"a setting that is no address", "", "file:///etc/passwd", false},
    };
    for (const Case& c : cases) {
        // Written in every pass, empty or not, so that no row inherits the address of the row
        // before it.
        store().SetString(Keys::BackendURL, c.setting);
        engine::AppOptions options;
        options.backendUrl = c.option;
        options.deltaTime = 0.015625f;
        const GameServices services = GameServices::ForGame(options, dataDir());
        EXPECT_EQ(dynamic_cast<HttpBackendClient*>(services.backend.get()) != nullptr, c.http) << c.what;
        EXPECT_EQ(dynamic_cast<EmbeddedBackendClient*>(services.backend.get()) != nullptr, !c.http) << c.what;
    }
    // Looked up after the loop, so it tells that some row logged the setting's key, not which one.
    EXPECT_TRUE(logs().Contains("BackendURL"));
}

} // namespace
} // namespace vellora
