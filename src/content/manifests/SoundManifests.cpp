#include "content/manifests/SoundManifests.h"

#include "core/media/AudioManager.h"
#include "engine/Static.h"

namespace vellora {
namespace {
SoundManifests::Manifest BuiltIn() {
    SoundManifests::Manifest m;
    SoundManifests::AddBuiltIn(m);
    return m;
}
} // namespace

void SoundManifests::AddBuiltIn(Manifest& m) {
    using Type = AudioManager::Type;
    constexpr std::string_view musicSuffix = "Music";
    // One clip for every sound the game plays, so that none is left out here.
    for (int i = 0;; ++i) {
        const auto type = static_cast<Type>(i);
        const std::string_view name = AudioManager::TypeName(type);
        if (name.empty()) break;
        if (name.ends_with(musicSuffix)) {
            m.insert_or_assign(std::string(MusicFolder).append(name.substr(0, name.size() - musicSuffix.size())),
                               Kind::Music);
            continue;
        }
        Kind kind = Kind::Blip; // short tones for taps, rewards and results
        switch (type) {
        // Movement, impacts and machines are noise.
        case Type::WindowOpen:
        case Type::WindowClose:
        case Type::ScreenTransition:
        case Type::MapOpen:
        case Type::Swoosh:
        case Type::BoxDrop:
        case Type::BoxOpen:
        case Type::BattleHit:
        case Type::FactoryExpand:
        case Type::Drone: kind = Kind::Noise; break;
        default: break;
        }
        m.insert_or_assign(std::string(EffectsFolder).append(name), kind);
    }
}

SoundManifests::Manifest& SoundManifests::Shared() {
    static engine::Static<Manifest> manifest = BuiltIn();
    return manifest;
}

} // namespace vellora
