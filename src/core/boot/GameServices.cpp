/*
 * Keeps one set of service pointers for the whole program and chooses between an HTTP backend and
 * the embedded one when a set is made; ForGame only returns a set, which takes effect once it is
 * passed to Install.
 */
#include "core/boot/GameServices.h"

#include <filesystem>

#include "core/device/PlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Static.h"
#include "engine/net/curl/CurlHttpClient.h"
#include "services/backend/EmbeddedBackendClient.h"
#include "services/backend/HttpBackendClient.h"

namespace vellora {

namespace {
engine::Static<GameServices> installed;
}

GameServices& GameServices::Current() { return installed; }

// The old struct is overwritten whole, so a slot left null in the new one becomes null.
void GameServices::Install(GameServices services) { installed = std::move(services); }

GameServices GameServices::ForGame(const engine::AppOptions& options, const std::string& dataDirectory) {
    GameServices services;
    std::string url = options.backendUrl;
    if (url.empty()) {
        url = SaveGameManager::PlayerPrefs::BackendURLFromPrefs();
        if (!url.empty() && url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
            engine::Log::Warning(
                "The setting BackendURL is no http:// or https:// address; the game's own backend is used");
            url.clear();
        }
    }
    if (!url.empty()) {
        services.backend = std::make_shared<HttpBackendClient>(std::make_shared<engine::CurlHttpClient>(), url);
    } else {
        const auto mode = options.deltaTime ? EmbeddedBackendClient::Mode::Inline : EmbeddedBackendClient::Mode::Worker;
        services.backend = std::make_shared<EmbeddedBackendClient>(std::filesystem::path(dataDirectory) /
                                                                       EmbeddedBackendClient::FileName,
                                                                   mode);
    }
    return services;
}

} // namespace vellora
