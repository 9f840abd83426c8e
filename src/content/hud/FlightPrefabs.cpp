/*
 * Builds the two templates behind flying rewards and registers them by name. The first is a canvas
 * with a scaled flight space holding nine particle emitters, each paired with a component that
 * pulls its particles, and the canvas's controller gets a reference to each of those components.
 * The second is a single picture with an explosion animator. Sizes, speeds and distances are
 * written in flight units, and the scale of the flight space turns them into canvas units.
 */
#include "content/hud/FlightPrefabs.h"

#include <string>
#include <string_view>

#include "content/UiParts.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/BackgroundAnimationUI.h"
#include "ui/FlyingObjectAnimation.h"
#include "ui/ParticlesTargetMovementAnimation.h"

namespace vellora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

// How a kind of reward bursts and flies, in flight units. The pull starts
// at baseSpeed and gains acceleration each second, so a burst from the
// middle of the screen reaches the title bar within about 1.2 s.
struct EmitterLook {
    float sizeMin, sizeMax;
    float speedMin, speedMax; // the free spread before the pull
    float spread;             // radius the burst starts in
    // With the values below, a pull of 8 units a second gaining 40 each second covers 8t + 20t²,
    // so 20 units, half the screen's height, take about 0.82 s. A lifetime of 3 s outlasts that;
    // one shorter than the flight would end particles before they reach their icon.
    float lifetime;           // longer than any flight
    float baseSpeed, acceleration;
    // Last and with a default, so the looks below can list eight numbers in field order and stay
    // white.
    Color color = Color::white();
};

constexpr EmitterLook kCoins{1.5f, 1.9f, 4.0f, 10.0f, 0.8f, 3.0f, 8.0f, 40.0f};
constexpr EmitterLook kCurrency{1.2f, 1.5f, 4.0f, 9.0f, 0.6f, 3.0f, 8.0f, 40.0f};
constexpr EmitterLook kBadge{1.0f, 1.4f, 3.0f, 8.0f, 0.6f, 3.0f, 8.0f, 40.0f};

// Badges of the five rarities glow in their colours.
constexpr Color kRarityColors[] = {Color::FromBytes(225, 225, 225), Color::FromBytes(110, 210, 90),
                                   Color::FromBytes(80, 160, 255), Color::FromBytes(190, 100, 240),
                                   Color::FromBytes(255, 170, 40)};

ParticlesTargetMovementAnimation* Emitter(engine::Transform* space, std::string_view name, const EmitterLook& look,
                                          const engine::Sprite* sprite = nullptr) {
    RectTransform* rt = RectTransform::For(GameObject::Create(std::string(name), space));
    rt->SetSizeDelta({0, 0});
    auto* ps = rt->gameObject()->AddComponent<engine::ParticleSystem>();
    // The emitter must stay quiet until a reward is given, so it neither starts on waking nor
    // repeats.
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 1.0f;
    // Particles live in the emitter's own space, below the scaled flight space, which is what
    // makes the look's numbers flight units.
    ps->simulationSpace = engine::ParticleSystem::SimulationSpace::Local;
    ps->startLifetimeMin = ps->startLifetimeMax = look.lifetime;
    ps->startSpeedMin = look.speedMin;
    ps->startSpeedMax = look.speedMax;
    ps->startSizeMin = look.sizeMin;
    ps->startSizeMax = look.sizeMax;
    ps->startColor = look.color;
    ps->shapeRadius = look.spread;
    ps->maxParticles = engine::ParticleSystem::kMaxParticles;
    if (sprite) ps->SetSprite(sprite);
    auto* pull = rt->gameObject()->AddComponent<ParticlesTargetMovementAnimation>();
    pull->baseSpeed = look.baseSpeed;
    pull->acceleration = look.acceleration;
    return pull;
}

} // namespace

void FlightPrefabs::Register() {
    engine::Resources::RegisterTemplate("BackgroundAnimation", BuildBackgroundAnimation);
    engine::Resources::RegisterTemplate("FlyingObjectPrefab", BuildFlyingObject);
}

void FlightPrefabs::BuildBackgroundAnimation(GameObject& root) {
    root.AddComponent<engine::Canvas>()->sortingOrder = CanvasSortingOrder;
    UiParts::Area(&root);
    auto* flights = root.AddComponent<BackgroundAnimationUI>();

    // Origin in the middle of the screen, where the bursts start.
    RectTransform* space = RectTransform::For(GameObject::Create("FlightSpace", root.transform()));
    space->SetSizeDelta({0, 0});
    // One unit becomes 48 canvas units, so a coin particle of size 1.5 measures 72. Emitters must
    // be created under this transform to get that scale.
    space->transform()->SetLocalScale({FlightUnit, FlightUnit, 1.0f});
    flights->flightSpace = space->gameObject();
    engine::Transform* s = space->transform();

    flights->coinParticleTargetMovement = Emitter(s, "CoinParticles", kCoins);
    flights->starTokenParticleTargetMovement = Emitter(s, "StarTokenParticles", kCurrency);
    flights->gemParticleTargetMovement = Emitter(s, "GemParticles", kCurrency);
    flights->genericParticleTargetMovement = Emitter(s, "GenericParticles", kCurrency);
    // Pointers to the controller's fields let the loop fill them by index: entry 0 is level 1 and
    // takes the first rarity colour. This array, kRarityColors and the loop's bound of 5 must
    // change together.
    engine::Ref<ParticlesTargetMovementAnimation>* badges[] = {&flights->ParticleTargetMovementMajorLevel_1,
                                                               &flights->ParticleTargetMovementMajorLevel_2,
                                                               &flights->ParticleTargetMovementMajorLevel_3,
                                                               &flights->ParticleTargetMovementMajorLevel_4,
                                                               &flights->ParticleTargetMovementMajorLevel_5};
    for (int i = 0; i < 5; ++i) {
        // A copy, since kBadge is constexpr and just the colour differs between the five.
        EmitterLook look = kBadge;
        look.color = kRarityColors[i];
        *badges[i] = Emitter(s, "BadgeParticles_" + std::to_string(i + 1), look,
                             engine::Sprite::Get("badge_particle", engine::SpriteArt::Style::Glow));
    }
}

void FlightPrefabs::BuildFlyingObject(GameObject& root) {
    RectTransform::For(&root)->SetSizeDelta({0, 0});
    auto* flight = root.AddComponent<FlyingObjectAnimation>();
    RectTransform* coin = RectTransform::For(GameObject::Create("Coin", root.transform()));
    coin->SetSizeDelta({1.6f, 1.6f});
    auto* image = coin->gameObject()->AddComponent<engine::Image>();
    image->preserveAspect = true;
    // A picture crossing the screen must not catch taps meant for the buttons under it.
    image->raycastTarget = false;
    flight->coin = coin->gameObject();
    // The explosion: the picture swells and shrinks away in its last 0.3 s.
    auto* explosion = coin->gameObject()->AddComponent<engine::Animator>();
    // The time comes from FlyingObjectAnimation's own constant, so the swelling and the flight's
    // last stretch stay equally long when it is changed.
    explosion->AddDriver({engine::Animator::DriverKind::Bounce, "start", 0.8f, FlyingObjectAnimation::kExplosionTime});
    flight->explosion = explosion;
}

} // namespace vellora
