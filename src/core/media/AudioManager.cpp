/*
 * Builds one audio source per configured sound and keeps them in two maps, effects and music,
 * inside a shared state. Init has to fill the maps first; until then, play requests find no source
 * and do nothing. Effects are checked against the sound setting and the ad state at the moment
 * they play, whereas music keeps running and is silenced through HandleMute. HandleMainTheme
 * compares the wanted placement with the stored one and hands the change to a coroutine that fades
 * between the two tracks.
 */
#include "core/media/AudioManager.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <typeinfo>
#include <utility>
#include <vector>

#include "content/manifests/SoundManifests.h"
#include "core/CoroutineHelper.h"
#include "core/boot/InitGame.h"
#include "core/LogHelper.h"
#include "core/device/PlayerPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/Mathf.h"
#include "engine/OrderedMap.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/Static.h"
#include "engine/time/Time.h"
#include "presentation/daylight/DaylightManager.h"
#include "presentation/camera/ViewManager.h"
#include "shop/AppLovinManager.h"

namespace vellora {
namespace {

using Type = AudioManager::Type;
using Config = AudioManager::Config;
using Sources = engine::OrderedMap<Type, engine::Ref<engine::AudioSource>>;

// Each row gives the type, then file name, volume and pitch: CoinsAdded plays at volume 0.74 and
// pitch 0.95. Sources are found by type, so the order of rows has no effect on lookups, but a type
// without a row gets no source and stays silent.
const std::vector<std::pair<Type, Config>>& EffectConfigs() {
    static const std::vector<std::pair<Type, Config>> table = {
        {Type::Click, {"Click", 0.75f, 1.0f}},
        {Type::Pop, {"Pop", 0.9f, 1.0f}},
        {Type::Tab, {"Tab", 0.77f, 1.0f}},
        {Type::ToggleSwitch, {"ToggleSwitch", 0.4f, 1.0f}},
        {Type::PopUpInfo, {"PopUpInfo", 0.6f, 1.0f}},
        {Type::WindowOpen, {"WindowOpen", 0.52f, 1.0f}},
        {Type::WindowClose, {"WindowClose", 0.62f, 1.0f}},
        {Type::ScreenTransition, {"ScreenTransition", 1.0f, 1.0f}},
        {Type::MapOpen, {"MapOpen", 0.92f, 1.0f}},
        {Type::Swoosh, {"Swoosh", 1.0f, 1.0f}},
        {Type::BoxDrop, {"BoxDrop", 1.0f, 1.0f}},
        {Type::BoxOpen, {"BoxOpen", 1.0f, 1.0f}},
        {Type::BoxItem, {"BoxItem", 0.15f, 1.0f}},
        {Type::ItemPurchase, {"ItemPurchase", 0.75f, 1.0f}},
        {Type::ItemClaim, {"ItemClaim", 0.84f, 1.0f}},
        {Type::QuestDone, {"QuestDone", 0.5f, 1.0f}},
        {Type::CoinsAdded, {"CoinsAdded", 0.74f, 0.95f}},
        {Type::PremiumCurrencyAdded, {"PremiumCurrencyAdded", 0.76f, 1.0f}},
        {Type::BadgeAdded, {"BadgeAdded", 0.76f, 1.0f}},
        {Type::WelcomeBack, {"WelcomeBack", 0.8f, 1.0f}},
        {Type::AdReward, {"AdReward", 0.8f, 1.0f}},
        {Type::Automated, {"Automated", 0.76f, 1.0f}},
        {Type::StationUpgrade, {"StationUpgrade", 0.6f, 0.95f}},
        {Type::StationUnlock, {"StationUnlock", 1.05f, 1.0f}},
        {Type::BattleHit, {"BattleHit", 0.6f, 1.0f}},
        {Type::BattleWin, {"BattleWin", 0.93f, 1.0f}},
        {Type::BattleLose, {"BattleLose", 0.98f, 1.0f}},
        {Type::FactoryExpand, {"FactoryExpand", 1.2f, 1.0f}},
        {Type::MonumentStart, {"MonumentStart", 0.72f, 1.0f}},
        {Type::Drone, {"Drone", 0.62f, 0.7f}},
        {Type::OrderAccept, {"OrderAccept", 1.0f, 1.0f}},
        {Type::OrderReject, {"OrderReject", 0.9f, 1.0f}},
        {Type::ChampionSelect, {"ChampionSelect", 0.72f, 1.0f}},
        {Type::ChampionDeselect, {"ChampionDeselect", 0.8f, 1.0f}},
        {Type::ChampionEvolve, {"ChampionEvolve", 0.85f, 1.0f}},
        {Type::ChampionUpgrade, {"ChampionUpgrade", 0.68f, 1.0f}},
    };
    return table;
}

// Kept apart from the effects because these sources loop and follow the music switch instead of
// the sound switch.
const std::vector<std::pair<Type, Config>>& MusicConfigs() {
    static const std::vector<std::pair<Type, Config>> table = {
        {Type::Day1Music, {"Day1", 0.6f, 1.0f}},
        {Type::Night1Music, {"Night1", 0.6f, 1.0f}},
        {Type::Battle1Music, {"Battle1", 0.6f, 1.0f}},
    };
    return table;
}

// Reads the configured volume rather than the source's own, which may be anywhere between zero and
// its maximum during a fade.
float MusicVolume(Type type) {
    for (const auto& [t, config] : MusicConfigs())
        if (t == type) return config.Volume;
    return 0.0f;
}

// placement is the track last chosen, even while its fade is still running. fade is kept so that
// the next change can stop that run.
struct State {
    Sources effects;
    Sources music;
    AudioManager::PlacementType placement = AudioManager::PlacementType::Day;
    engine::RoutineHandle fade;
};

// The state is constructed on the first call, not during program start-up.
State& S() {
    static engine::Static<State> state;
    return state;
}

// Gives null for a type that was not loaded, an empty reference or a source without a clip, so
// callers need a single test.
engine::AudioSource* Playable(const Sources& sources, Type type) {
    const engine::Ref<engine::AudioSource>* source = sources.Find(type);
    if (!source || !*source || !(*source)->clip) return nullptr;
    return source->get();
}

// The class's own name, without its namespaces: windows are told apart by class.
std::string ClassName(const engine::Component& object) {
    // Component has virtual methods, so typeid on the reference yields the class of the actual
    // window, not Component.
    const char* mangled = typeid(object).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // If demangling fails, the mangled name is used; it will simply match none of the class lists.
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates its result with malloc, so it must be released with free, which
    // accepts null. The text has already been copied into name.
    std::free(demangled);
    // For "vellora::ShopWindow" the last "::" is at index 7, so nine characters go and
    // "ShopWindow" remains.
    if (const size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

// The comparison is exact, so renaming a window class means changing the lists below as well. A
// null window matches nothing and therefore gets the ordinary open or close sound.
bool ClassIn(const engine::Component* window, std::initializer_list<std::string_view> classes) {
    if (!window) return false;
    const std::string name = ClassName(*window);
    for (std::string_view c : classes)
        if (name == c) return true;
    return false;
}

// The sources hang below the persistent start-up object; without one (a test,
// a tool) below a persistent object of their own.
engine::Transform* SourceParent() {
    if (InitGame::instance) return InitGame::instance->transform();
    static engine::Ref<engine::GameObject> own;
    if (!own) {
        own = engine::GameObject::Create("AudioManager");
        engine::DontDestroyOnLoad(own.get());
    }
    return own->transform();
}

// Creates a child object with its own source for each configured clip. A clip missing from the
// manifest is logged and skipped, leaving any source already stored for that type in place.
void LoadInto(Sources& sources, const std::vector<std::pair<Type, Config>>& configs, std::string_view folder,
              const char* warning, bool loop) {
    engine::Transform* parent = SourceParent();
    for (const auto& [type, config] : configs) {
        // The manifest is searched with the folder in front, as in "Audio/Click", while the clip
        // itself is requested by bare file name plus the kind found.
        const std::string path = std::string(folder) + config.FileName;
        const SoundManifests::Kind* kind = SoundManifests::Shared().Find(path);
        if (!kind) {
            // Two blanks, an en dash, a blank.
            LogHelper::LogWarning(std::string(warning) + std::string(AudioManager::TypeName(type)) + "  \u2013 " +
                                  config.FileName);
            continue;
        }
        engine::GameObject* go = engine::GameObject::Create(std::string(AudioManager::TypeName(type)), parent);
        auto* source = go->AddComponent<engine::AudioSource>();
        source->clip = engine::AudioClip::Get(config.FileName, *kind);
        source->SetVolume(config.Volume);
        source->pitch = config.Pitch;
        source->loop = loop;
        // Sources start through Play calls, not by themselves on creation; otherwise loading would
        // set off the sounds.
        source->playOnAwake = false;
        // A second load replaces the first; its source must not play on beside it.
        if (const engine::Ref<engine::AudioSource>* old = sources.Find(type); old && *old)
            engine::Object::Destroy((*old)->gameObject());
        sources.insert_or_assign(type, source);
    }
}

// The references are taken by value so that they live in the coroutine's frame: the caller returns
// long before the fade ends.
engine::Routine CrossFade(engine::Ref<engine::AudioSource> from, engine::Ref<engine::AudioSource> to, float fromMax,
                          float toMax) {
    if (!from || !from->clip || !to || !to->clip) co_return;
    // Silenced before it starts, so the new track is not heard at its old volume for a moment. One
    // that is already playing is not restarted.
    to->SetVolume(0.0f);
    if (!to->isPlaying()) to->Play();
    constexpr float d = AudioManager::CrossFadeSeconds;
    for (float t = 0.0f; t < d; t += engine::Time::deltaTime()) {
        // Tested again on each pass, because a source may be gone after the wait for the next
        // frame.
        if (!from || !to) co_return;
        // A steep start: the new track is clearly heard within a few frames.
        const float f = std::pow(t / d, 0.2f);
        // With both maxima at 0.6, t = 0.0625 gives (0.03125)^0.2 = 0.5, so after a sixteenth of a
        // second both tracks are at 0.3. The rest of the two seconds covers the slower second
        // half.
        from->SetVolume(engine::Mathf::Lerp(fromMax, 0.0f, f));
        to->SetVolume(engine::Mathf::Lerp(0.0f, toMax, f));
        co_await engine::NextFrame{};
    }
    // The last pass runs with t still below d, so the exact end volumes are set here. Each source
    // is tested separately, so one that has gone does not keep the other from its final state.
    if (to) to->SetVolume(toMax);
    if (from) {
        from->SetVolume(0.0f);
        from->Stop();
    }
}

} // namespace

// The table is indexed by enum value, so a new type needs its name at the matching position. These
// names also label the created objects and the warnings about missing clips.
std::string_view AudioManager::TypeName(Type type) {
    // By value, 0 to 38.
    static constexpr std::string_view names[] = {
        "Click",
        "Pop",
        "Tab",
        "ToggleSwitch",
        "PopUpInfo",
        "WindowOpen",
        "WindowClose",
        "ScreenTransition",
        "MapOpen",
        "Swoosh",
        "BoxDrop",
        "BoxOpen",
        "BoxItem",
        "ItemPurchase",
        "ItemClaim",
        "QuestDone",
        "CoinsAdded",
        "PremiumCurrencyAdded",
        "BadgeAdded",
        "WelcomeBack",
        "AdReward",
        "Automated",
        "StationUpgrade",
        "StationUnlock",
        "BattleHit",
        "BattleWin",
        "BattleLose",
        "FactoryExpand",
        "MonumentStart",
        "Drone",
        "OrderAccept",
        "OrderReject",
        "ChampionSelect",
        "ChampionDeselect",
        "ChampionEvolve",
        "ChampionUpgrade",
        "Day1Music",
        "Night1Music",
        "Battle1Music",
    };
    // A negative value becomes a huge unsigned one, so the single upper check covers both ends;
    // out of range gives an empty view.
    const auto i = static_cast<size_t>(type);
    return i < std::size(names) ? names[i] : std::string_view{};
}

// The order matters: muting needs the sources to exist, and it comes before PlayMusic so that the
// day track starts muted when music is off. The placement is set to Day to match the track just
// started, since HandleMainTheme compares against it.
void AudioManager::Init() {
    LoadInto(S().effects, EffectConfigs(), SoundManifests::EffectsFolder, "Audio Clip not found: ", false);
    LoadInto(S().music, MusicConfigs(), SoundManifests::MusicFolder, "Music Clip not found: ", true);
    HandleMute();
    PlayMusic(DayType);
    S().placement = PlacementType::Day;
}

// Looks among the effects only, so a music type does nothing here. A type has one source, so a
// repeated request acts on that same source instead of layering a second one.
void AudioManager::Play(Type type) {
    engine::AudioSource* source = Playable(S().effects, type);
    if (!source || SaveGameManager::PlayerPrefs::SoundDisabled() || AdPlaying()) return;
    source->Play();
}

namespace {
// The checks sit in Play, after the wait, so an ad that begins during the delay suppresses the
// sound.
engine::Routine PlayAfter(Type type, float timeS) {
    co_await engine::WaitSeconds{timeS};
    AudioManager::Play(type);
}
} // namespace

// The handle is not kept, so a delayed sound cannot be cancelled from here.
void AudioManager::PlayIn(Type type, float timeS) { CoroutineHelper::StartCoroutine(PlayAfter(type, timeS)); }

void AudioManager::PlayWindowOpen(const engine::Component* window) {
    if (ClassIn(window, {"BattleWindow", "BoxWindow", "GrantAnimationWindow"})) return;
    // Windows outside both lists, and a null window, get the ordinary opening sound.
    Play(ClassIn(window, {"WelcomeBackWindow"}) ? Type::WelcomeBack : Type::WindowOpen);
}

void AudioManager::PlayWindowClose(const engine::Component* window) {
    if (ClassIn(window,
                {"BattleWindow", "CollectiblesWindow", "ShopWindow", "WorldSwitchWindow", "GrantAnimationWindow"}))
        return;
    Play(Type::WindowClose);
}

// Leaves volume, placement and the other tracks alone; changing from one track to another goes
// through HandleMainTheme.
void AudioManager::PlayMusic(Type type) {
    if (engine::AudioSource* source = Playable(S().music, type)) source->Play();
}

// Covers all music sources, not just the current one, so a track that fades in later already has
// the right mute state. Nothing here watches the setting or the ad, so this has to be called again
// when either changes.
void AudioManager::HandleMute() {
    const bool mute = SaveGameManager::PlayerPrefs::MusicDisabled() || AdPlaying();
    for (auto& [type, source] : S().music)
        if (source) source->SetMute(mute);
}

// Without a manager instance no ad counts as playing, whatever the static flag holds.
bool AudioManager::AdPlaying() { return AppLovinManager::instance && AppLovinManager::AdPlaying; }

AudioManager::PlacementType AudioManager::CurrentPlacement() { return S().placement; }

// Day is also the default, so a value outside the enum still yields a track.
AudioManager::Type AudioManager::TrackForPlacement(PlacementType placement) {
    switch (placement) {
    case PlacementType::Night: return NightType;
    case PlacementType::Battle: return BattleType;
    default: return DayType;
    }
}

// Battle view takes precedence over the time of day, so a battle at night gets the battle track.
void AudioManager::HandleMainTheme() {
    PlacementType next = PlacementType::Day;
    if (ViewManager::instance && ViewManager::instance->currentViewMode == ViewManager::ViewMode::battle)
        next = PlacementType::Battle;
    else if (DaylightManager::CurrentDaylight == DaylightManager::DaylightMode::Night) next = PlacementType::Night;
    // Calling this again with nothing changed leaves a running fade undisturbed.
    if (next == S().placement) return;

    // Has to be read before placement is overwritten two lines down, or both ends of the fade
    // would be the same track.
    const Type from = TrackForPlacement(S().placement);
    const Type to = TrackForPlacement(next);
    S().placement = next;
    // An interrupted fade can leave a third track audible. If Day to Night is cut off by a battle,
    // the new fade handles Night and Battle, and Day is silenced here.
    for (auto& [type, source] : S().music)
        if (type != from && type != to && source) source->SetVolume(0.0f);

    // Two fades at once would both write the volume of the track they share, so the old one ends
    // before the new one starts.
    CoroutineHelper::StopCoroutine(S().fade);
    const engine::Ref<engine::AudioSource>* fromSource = S().music.Find(from);
    const engine::Ref<engine::AudioSource>* toSource = S().music.Find(to);
    // A track that was not loaded is passed as null, and CrossFade then returns without touching
    // the other one.
    S().fade =
        CoroutineHelper::StartCoroutine(CrossFade(fromSource ? *fromSource : nullptr, toSource ? *toSource : nullptr,
                                                  MusicVolume(from), MusicVolume(to)));
}

} // namespace vellora
