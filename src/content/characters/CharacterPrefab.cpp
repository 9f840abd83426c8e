/*
 * Builds the complete character object under one template name: a jointed body of sprites, its
 * faces, its particle effects, and the panels and buttons over its head. Build creates the
 * components first, then the helpers hang child objects under the root and write pointers to them
 * into those components. The clothes slots and most head pictures start without a sprite; the rig
 * and the outfit component hold the references through which they are filled. What must move with
 * the body hangs under the Rig, Body or Head points, while panels and buttons hang directly on the
 * root. The rig is initialized last.
 */
#include "content/characters/CharacterPrefab.h"

#include <string>
#include <string_view>

#include "content/PrefabParts.h"
#include "core/loading/LoadingBarFillSpriteHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "content/world/WorldBackgroundPrefabs.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/text/TextMesh.h"
#include "presentation/characters/CharacterAnimationHandler.h"
#include "presentation/characters/CharacterExpressionHandler.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/movers/CharacterMovementHandler.h"
#include "presentation/characters/CharacterOutfitHandler.h"
#include "presentation/characters/CharacterRig.h"
#include "presentation/characters/ExpressionModel.h"
#include "presentation/world/InitialLayerHelper.h"
#include "stations/parts/ProductProjectileUI.h"
#include "ui/buttons/ActionButtonHelper.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/FlyingObjectAnimation.h"
#include "ui/RisingNumbers.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::Vec3;
using Style = engine::SpriteArt::Style;

// Orders within the character's sorting group: the far (left) limbs behind
// the body, the near (right) arm in front of it.
enum Order : int {
    // Values are bases, not single layers: helpers add small offsets to them. Check the gaps
    // before moving one or putting a new layer in between.
    Shadow = -20,
    Boost = -19,
    Bag = -10,
    FarArm = 0,
    // A leg takes two orders, thigh and shin: 3 and 4 for the far one, 5 and 6 for the near one.
    // Hips at 7 then cover the tops of both.
    FarLeg = 3,
    NearLeg = 5,
    Hips = 7,
    Chest = 8,
    HeadBase = 10,
    Eyes = 11,
    EyeBrows = 12,
    Mouth = 13,
    Mask = 14,
    Hair = 15,
    Glasses = 16,
    // The near arm uses 20 to 25: upper arm, sleeve, forearm, hand, thumb, megaphone. A further
    // layer on it would collide with Held at 26.
    NearArm = 20,
    Held = 26, // the product in the near hand
    Effects = 40,
    Flying = 45,
    // The amount panel reaches the highest offset, its text at Panel + 3, or 53.
    Panel = 50, // the amount panel, the action button and the speech bubble over the head
};

// Far limbs are drawn a little darker, for depth.
constexpr engine::Color kFar{0.82f, 0.82f, 0.86f, 1.0f};

// The rig's own pictures, outside the character atlas.
const engine::Sprite* Own(std::string_view name, Style style) { return engine::Sprite::Get(name, style); }

// The sprite may be null, which makes an empty slot to be filled later through the returned
// renderer. The scale sits on the new child, so the parent joint stays unscaled and its other
// children keep their sizes.
engine::SpriteRenderer* Picture(GameObject& parent, std::string_view child, const engine::Sprite* sprite, Vec3 local,
                                float scale, int order) {
    GameObject* go = PrefabParts::Point(parent, child, local);
    go->transform()->SetLocalScale({scale, scale, 1.0f});
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return renderer;
}

// A clothes slot of the rig, centred `length / 2` below its joint.
engine::SpriteRenderer* Slot(CharacterRig& rig, GameObject& joint, std::string_view part, float length, float scale,
                             int order) {
    // With the picture's centre half a length below the joint, its upper end lies on the joint. A
    // thigh of length 0.19 is centred at -0.095, and turning the joint swings it from the hip.
    engine::SpriteRenderer* renderer =
        Picture(joint, std::string(part), nullptr, {0.0f, -length / 2.0f, 0.0f}, scale, order);
    // The part name recorded here is the slot's key, and it need not be unique.
    rig.clothesSlots.push_back({std::string(part), renderer});
    return renderer;
}

// What differs between the two legs. The suffix only names the joint objects; legOrder sets the
// layer and also decides whether the leg gets the far tint.
struct Side {
    const char* suffix; // "L" or "R"
    float x;
    int legOrder;
};

// Builds thigh and shin as a chain, so turning the hip carries the knee along. The two joints are
// handed back through the reference parameters, which Build binds directly to the rig's joint
// fields.
void Leg(CharacterRig& rig, GameObject& body, const Side& side, engine::Ref<GameObject>& hip,
         engine::Ref<GameObject>& knee) {
    GameObject* thigh = PrefabParts::Point(body, std::string("Leg") + side.suffix, {side.x, 0.37f, 0.0f});
    // Both legs register their slots as "Leg" and "Shin" without a side, so each name occurs twice
    // in the list. Code that dresses a leg must treat every match, not stop at the first.
    engine::SpriteRenderer* upper = Slot(rig, *thigh, "Leg", 0.19f, 0.297f, side.legOrder);
    // The knee is 0.175 down a thigh of 0.19, so the two pictures overlap by 0.015 and leave no
    // gap when the knee bends. From the hip at 0.37 the shin then ends at 0.37 - 0.175 - 0.2 =
    // -0.005, about ground level.
    GameObject* shin = PrefabParts::Point(*thigh, std::string("Shin") + side.suffix, {0.0f, -0.175f, 0.0f});
    engine::SpriteRenderer* lower = Slot(rig, *shin, "Shin", 0.2f, 0.3125f, side.legOrder + 1);
    // The test is on the order value, so a far leg given any order but FarLeg would lose its
    // darker tint.
    if (side.legOrder == FarLeg) upper->color = lower->color = kFar;
    hip = thigh;
    knee = shin;
}

// An arm from the shoulder: upper arm, forearm and hand; the near arm also
// has its sleeve, thumb and the megaphone.
GameObject* Arm(CharacterRig& rig, CharacterOutfitHandler& outfit, GameObject& body, bool nearSide) {
    const std::string side = nearSide ? "R" : "L";
    const int order = nearSide ? NearArm : FarArm;
    GameObject* shoulder = PrefabParts::Point(body, "Arm" + side, {nearSide ? -0.115f : 0.11f, 0.64f, 0.0f});
    // Unlike the legs, arm slots carry the side in their name, so each arm can be dressed with its
    // own picture.
    engine::SpriteRenderer* upper = Slot(rig, *shoulder, "Arm" + side, 0.15f, 0.234f, order);
    if (nearSide) Slot(rig, *shoulder, "SleeveR", 0.06f, 0.2f, order + 1);
    // Elbow and wrist each lie 0.13 below the joint above, shorter than the 0.15 and 0.14 of the
    // limb pictures, so the parts overlap. At rest the hand is at 0.64 - 0.26 = 0.38.
    GameObject* elbow = PrefabParts::Point(*shoulder, "Forearm" + side, {0.0f, -0.13f, 0.0f});
    engine::SpriteRenderer* lower = Slot(rig, *elbow, "Forearm" + side, 0.14f, 0.22f, order + 2);
    GameObject* hand = PrefabParts::Point(*elbow, "Hand" + side, {0.0f, -0.13f, 0.0f});
    engine::SpriteRenderer* palm = Picture(*hand, "Hand" + side, nullptr, {}, 0.25f, order + 3);
    rig.clothesSlots.push_back({"Hand" + side, palm});
    // The hand is listed twice: as a clothes slot by name, and as a body part for the outfit
    // component.
    outfit.bodyParts.emplace_back(palm->gameObject());
    // The far arm ends here. It has no thumb or megaphone, and those rig fields are written only
    // by the near arm.
    if (!nearSide) {
        upper->color = lower->color = kFar;
        rig.joints.armL = shoulder;
        rig.joints.forearmL = elbow;
        return hand;
    }
    engine::SpriteRenderer* thumb = Picture(*hand, "Finger", nullptr, {0.022f, 0.012f, 0.0f}, 0.25f, order + 4);
    rig.clothesSlots.push_back({"Finger", thumb});
    outfit.bodyParts.emplace_back(thumb->gameObject());
    engine::SpriteRenderer* megaphone = Picture(*hand, "Megafon", Own("character_megaphone", Style::CharacterPart),
                                                {0.0f, -0.07f, 0.0f}, 0.3f, order + 5);
    megaphone->transform()->SetLocalRotationZ(-90.0f);
    // Hidden by default; the rig keeps the object so it can be switched on.
    megaphone->gameObject()->SetActive(false);
    rig.megafon = megaphone->gameObject();
    rig.joints.armR = shoulder;
    rig.joints.forearmR = elbow;
    return hand;
}

// The rig's own faces, one for each face type, shown until dressing writes
// an outfit's faces and kept wherever a face table leaves a part empty.
void Expressions(CharacterRig& rig) {
    using T = ExpressionModel::ExpressionType;
    // One row of the face table. The pointers refer to string literals, so the table can be a
    // compile-time constant.
    struct Face {
        T type;
        const char* eyes;
        Style eyesStyle;
        const char* eyeBrows; // none for sleep and death
        Style browsStyle;
        const char* mouth;
        Style mouthStyle;
    };
    // Default and Default_2 differ only in the eyes, as do Excited and Excited_2. In the Dead and
    // Sleepy rows the brow style is just a filler, as it isn't read when the brow name is null.
    static constexpr Face kFaces[] = {
        {T::Default, "rig_eyes_r", Style::EyesOpen, "rig_brows", Style::Brows, "rig_mouth_smile", Style::MouthSmile},
        {T::Default_2, "rig_eyes_l", Style::EyesOpen, "rig_brows", Style::Brows, "rig_mouth_smile", Style::MouthSmile},
        {T::Angry, "rig_eyes_r", Style::EyesOpen, "rig_brows_angry", Style::BrowsFrown, "rig_mouth_angry",
         Style::MouthTeeth},
        {T::Dead, "rig_eyes_dead", Style::EyesCrossed, nullptr, Style::Brows, "rig_mouth_flat", Style::MouthFlat},
        {T::Sleepy, "rig_eyes_shut", Style::EyesClosed, nullptr, Style::Brows, "rig_mouth_flat", Style::MouthFlat},
        {T::Whistle, "rig_eyes_shut", Style::EyesClosed, "rig_brows_raised", Style::BrowsRaised, "rig_mouth_round",
         Style::MouthRound},
        {T::Excited, "rig_eyes_r", Style::EyesOpen, "rig_brows_raised", Style::BrowsRaised, "rig_mouth_laugh",
         Style::MouthGrin},
        {T::Excited_2, "rig_eyes_l", Style::EyesOpen, "rig_brows_raised", Style::BrowsRaised, "rig_mouth_laugh",
         Style::MouthGrin},
        {T::Sad, "rig_eyes_r", Style::EyesOpen, "rig_brows_worried", Style::BrowsWorried, "rig_mouth_sad",
         Style::MouthFrown},
        {T::Annoyed, "rig_eyes_half", Style::EyesLidded, "rig_brows_angry", Style::BrowsFrown, "rig_mouth_sad",
         Style::MouthFrown},
        {T::Hearts, "rig_eyes_heart", Style::EyesHeart, "rig_brows", Style::Brows, "rig_mouth_smile",
         Style::MouthSmile},
        {T::Sigh, "rig_eyes_shut", Style::EyesClosed, "rig_brows_worried", Style::BrowsWorried, "rig_mouth_sad",
         Style::MouthFrown},
        {T::InLove, "rig_eyes_heart", Style::EyesHeart, "rig_brows_raised", Style::BrowsRaised, "rig_mouth_laugh",
         Style::MouthGrin},
        {T::EnemyPortrait, "portrait_rig_eyes_r", Style::EyesOpen, "portrait_rig_brows_angry", Style::BrowsFrown,
         "portrait_rig_mouth_flat", Style::MouthFlat},
    };
    // Faces are stored under the type's name as text, not its enum value. A null brow name becomes
    // a null sprite rather than a lookup with a null string.
    for (const Face& f : kFaces)
        rig.expressions.push_back({std::string(ExpressionModel::TypeName(f.type)),
                                   f.eyeBrows ? Own(f.eyeBrows, f.browsStyle) : nullptr, Own(f.eyes, f.eyesStyle),
                                   Own(f.mouth, f.mouthStyle)});
}

// A looping emitter of one picture rising from above the head, off until
// an emotion plays it.
engine::ParticleSystem* Rising(GameObject& parent, std::string_view child, const engine::Sprite* sprite, Vec3 local) {
    auto* particles = PrefabParts::Point(parent, child, local)->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->loop = true;
    particles->duration = 2.0f;
    // At 1.5 particles a second living 1.6 seconds each, about two or three are in the air at
    // once.
    particles->rateOverTime = 1.5f;
    particles->startLifetimeMin = particles->startLifetimeMax = 1.6f;
    particles->startSpeedMin = 0.25f;
    particles->startSpeedMax = 0.35f;
    particles->shapeArcDegrees = 40.0f;
    particles->startSizeMin = 0.16f;
    particles->startSizeMax = 0.2f;
    // Particles grow while they fade: one that starts at 0.16 ends near 0.29, with its alpha
    // multiplied down to zero.
    particles->endSizeFactor = 1.8f;
    particles->endColorMultiply = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    particles->SetSprite(sprite);
    particles->sortingOrder = Effects;
    return particles;
}

// The load over the head: the count, and under it a bar with an icon.
void AmountPanel(CharacterHandler& character, GameObject& root) {
    // Hangs on the root, so the panel keeps its place when the body or head turns.
    GameObject* panel = PrefabParts::Point(root, "AmountPanel", {0.0f, 1.45f, 0.0f});
    character.amountPanel = panel;
    engine::TextMesh* label = PrefabParts::Label(*panel, "AmountText", {0.0f, 0.3f, 0.0f}, 0.42f, Panel + 3);
    label->size = {2.0f, 0.5f};
    label->text = "0";
    character.amountDisplay = label->gameObject()->AddComponent<RisingNumbers>();

    constexpr float kBarWidth = 1.0f, kBarHeight = 0.22f, kRim = 0.04f;
    engine::SpriteRenderer* back =
        Picture(*panel, "BarBackground", SpriteLoader::GetSpriteByName("LoadingBar_Black"), {}, 1.0f, Panel);
    back->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    back->size = {kBarWidth, kBarHeight};
    // The filler grows to the right from the bar's left end.
    engine::SpriteRenderer* filler =
        Picture(*panel, "BarFiller", SpriteLoader::GetSpriteByName("LoadingBar_FillerYellow"),
                {-kBarWidth / 2.0f + kRim, 0.0f, 0.0f}, 1.0f, Panel + 1);
    filler->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    // Width starts at zero and is driven by the slider below; only the height is fixed, 0.22 less
    // a rim of 0.04 above and below, giving 0.14.
    filler->size = {0.0f, kBarHeight - 2.0f * kRim};
    auto* slider = filler->gameObject()->AddComponent<LoadingBarFillSpriteHelper>();
    // The sliced ends need this much width to be drawn whole.
    slider->minWidth = 0.12f;
    // The filler starts at -0.46 and at most grows 0.92 wide, ending at 0.46, which leaves the
    // same 0.04 rim on the right as on the left. Keep this in step with the start position if the
    // bar or rim changes.
    slider->maxWidth = kBarWidth - 2.0f * kRim;
    slider->FillBarInstant(0.0f);
    character.slider = slider;
    character.sliderIcon = Picture(*panel, "SliderIcon", SpriteLoader::GetSpriteByName("box2_front"),
                                   {-kBarWidth / 2.0f - 0.2f, 0.0f, 0.0f}, 0.3f, Panel + 2)
                               ->gameObject();
    panel->SetActive(false);
}

// The product held in the near hand, and where it flies from.
void ThrowObject(CharacterHandler& character, GameObject& root, GameObject& hand) {
    // Being a child of the hand, this panel swings with the arm, and the product in it too. The
    // flying panel hangs on the root instead, so it is free of the arm's motion.
    GameObject* handPanel = PrefabParts::Point(hand, "ThrowObjectHandPanel", {0.0f, -0.05f, 0.0f});
    character.throwObjectHandPanel = handPanel;
    character.throwObjectFlyingPanel = PrefabParts::Point(root, "ThrowObjectFlyingPanel", {});
    GameObject* thrown = PrefabParts::Point(*handPanel, "ThrowObject", {});
    thrown->AddComponent<engine::SpriteRenderer>()->sortingOrder = Held;
    thrown->AddComponent<FlyingObjectAnimation>();
    auto* projectile = thrown->AddComponent<ProductProjectileUI>();
    // The icon has no sprite yet and shares the Held order with the renderer on its parent.
    projectile->productIcon = Picture(*thrown, "ProductIcon", nullptr, {}, 0.3f, Held)->gameObject();
    projectile->projectileEffectPanel = PrefabParts::Point(*thrown, "EffectPanel", {});
    character.throwObject = thrown;
}

// The tap on the character and the round action button over its head, both off.
void Buttons(CharacterHandler& character, GameObject& root) {
    GameObject* tapArea = PrefabParts::Point(root, "TapArea", {});
    auto* collider = tapArea->AddComponent<engine::BoxCollider2D>();
    collider->size = {0.8f, 1.3f};
    // Half the height, so the tap area runs from the feet at 0 up to 1.3 instead of being centred
    // on them.
    collider->offset = {0.0f, 0.65f};
    auto* button = tapArea->AddComponent<ButtonHandler>();
    button->SetActive(false);
    character.button = button;

    // At 2.1 with a collider of 0.7, its tap area spans 1.75 to 2.45, clear of the character's
    // own, which ends at 1.3.
    GameObject* actionRoot = PrefabParts::Point(root, "ActionButton", {0.0f, 2.1f, 0.0f});
    // Over the head, the start button takes the tap before the building the character waits behind.
    actionRoot->AddComponent<engine::SortingGroup>()->sortingOrder = WorldBackgroundPrefabs::FogOrder - 1;
    auto* actionCollider = actionRoot->AddComponent<engine::BoxCollider2D>();
    actionCollider->size = {0.7f, 0.7f};
    auto* action = actionRoot->AddComponent<ActionButtonHelper>();
    GameObject* container = PrefabParts::Point(*actionRoot, "Container", {});
    Picture(*container, "Plate", SpriteLoader::GetSpriteByName("Button_Station"), {}, 0.55f, Panel);
    // Without a sprite until one is assigned through this pointer; the plate behind it is fixed.
    action->iconSprite = Picture(*container, "Icon", nullptr, {}, 0.4f, Panel + 1);
    action->container = container;
    action->SetActive(false);
    character.actionButton = action;
}

// A bubble beside the head with a line of text; no one speaks yet.
void SpeechBubble(CharacterExpressionHandler& expression, GameObject& root) {
    GameObject* bubble = PrefabParts::Point(root, "SpeechBubble", {0.7f, 1.6f, 0.0f});
    engine::SpriteRenderer* panel = Picture(*bubble, "Panel", Own("speech_bubble", Style::Panel), {}, 1.0f, Panel);
    panel->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    panel->size = {1.4f, 0.6f};
    engine::TextMesh* text = PrefabParts::Label(*bubble, "Content", {}, 0.26f, Panel + 1);
    // The text area is 0.1 smaller than the panel both ways, a margin of 0.05 on each side.
    text->size = {1.3f, 0.5f};
    text->color = engine::Color(0.15f, 0.12f, 0.1f, 1.0f);
    expression.speechBubble = bubble;
    expression.speechBubbleContent = text;
    bubble->SetActive(false);
}

} // namespace

void CharacterPrefab::Register() { engine::Resources::RegisterTemplate("CharacterPrefab", Build); }

// Order matters here. The rig, outfit and expression components must exist before the helpers fill
// them, the near arm must exist before the product is put in its hand, and the buttons before they
// are listed as panels that don't flip.
void CharacterPrefab::Build(GameObject& root) {
    auto* character = root.AddComponent<CharacterHandler>();
    character->sortingGroup = root.AddComponent<engine::SortingGroup>();
    auto* animator = root.AddComponent<engine::Animator>();
    // Gives every listed parameter a defined value of false from the start.
    for (std::string_view parameter : CharacterRig::BoolParameters) animator->SetBool(parameter, false);
    auto* rig = root.AddComponent<CharacterRig>();
    rig->animator = animator;
    auto* outfit = root.AddComponent<CharacterOutfitHandler>();
    auto* expression = root.AddComponent<CharacterExpressionHandler>();
    character->outfit = outfit;
    character->expression = expression;
    character->animation = root.AddComponent<CharacterAnimationHandler>();

    GameObject* parts = PrefabParts::Point(root, "Rig", {});
    rig->parts = parts;
    auto* movement = root.AddComponent<CharacterMovementHandler>();
    movement->character = rig;
    movement->positionPointForLayerHandling = PrefabParts::Point(*parts, "Feet", {});
    character->movement = movement;
    // Sorted once, by the feet, until a walker switches to following them.
    auto* sorter = root.AddComponent<InitialLayerHelper>();
    sorter->isCharacter = true;
    // The sorter and the movement component share the same feet point, so a standing and a walking
    // character are sorted by the same reference.
    sorter->layerOrderReferencePoint = movement->positionPointForLayerHandling;
    engine::SpriteRenderer* shadow =
        Picture(*parts, "Shadow", Own("character_shadow", Style::CharacterPart), {}, 0.6f, Shadow);
    // Replaces the uniform 0.6 set by Picture: the height drops to 0.18, flattening the shadow on
    // the ground.
    shadow->transform()->SetLocalScale({0.6f, 0.18f, 1.0f});
    character->shadow = shadow->gameObject();

    engine::SpriteRenderer* boost =
        Picture(*parts, "SpeedBoostPanel", Own("character_boost_glow", Style::Glow), {0.0f, 0.5f, 0.0f}, 1.4f, Boost);
    boost->color = engine::Color(1.0f, 0.85f, 0.3f, 0.8f);
    boost->gameObject()->SetActive(false);
    outfit->speedBoostPanel = boost->gameObject();

    GameObject* sparkle = PrefabParts::Point(*parts, "UnlockParticles", {0.0f, 0.5f, 0.0f});
    auto* particles = sparkle->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->duration = 0.5f;
    // All 24 particles start at once. Some live up to 0.9 seconds, longer than the 0.5 second
    // duration, so the last ones fade after the emission period is over.
    particles->bursts = {{0.0f, 24}};
    particles->startLifetimeMin = 0.5f;
    particles->startLifetimeMax = 0.9f;
    particles->startSpeedMin = 0.8f;
    particles->startSpeedMax = 1.8f;
    particles->startSizeMin = 0.06f;
    particles->startSizeMax = 0.14f;
    particles->shapeRadius = 0.2f;
    particles->startColor = engine::Color(1.0f, 0.9f, 0.4f, 1.0f);
    particles->endColorMultiply = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    particles->sortingOrder = Effects;
    outfit->unlockParticles = particles;

    // The body turns about the feet.
    GameObject* body = PrefabParts::Point(*parts, "Body", {});
    rig->joints.body = body;

    // Attached to the body, so it leans along with it, and drawn behind even the far arm.
    engine::SpriteRenderer* bag = Picture(*body, "Backpack", nullptr, {-0.15f, 0.56f, 0.0f}, 0.45f, Bag);
    outfit->backpack = bag->gameObject();

    // The returned hand isn't needed, as products are held in the near one.
    Arm(*rig, *outfit, *body, false);
    Leg(*rig, *body, {"L", 0.055f, FarLeg}, rig->joints.legL, rig->joints.shinL);
    Leg(*rig, *body, {"R", -0.055f, NearLeg}, rig->joints.legR, rig->joints.shinR);
    // Pelvis and torso are registered by hand rather than through Slot because they are centred on
    // their position and don't hang from a joint.
    rig->clothesSlots.push_back({"Pelvis", Picture(*body, "Pelvis", nullptr, {0.0f, 0.38f, 0.0f}, 0.375f, Hips)});
    rig->clothesSlots.push_back({"Torso", Picture(*body, "Torso", nullptr, {0.0f, 0.53f, 0.0f}, 0.52f, Chest)});

    // Face, hair and what is worn on the head share the head's frame.
    constexpr float kHead = 0.8f;
    GameObject* head = PrefabParts::Point(*body, "Head", {0.0f, 0.884f, 0.0f});
    engine::SpriteRenderer* skin =
        Picture(*head, "Skin", Own("character_head", Style::CharacterPart), {}, kHead, HeadBase);
    // Inserted at the front because the far hand is already in the list. The parts added here end
    // up as head skin, far hand, near hand, thumb; code that goes by index relies on that order.
    outfit->bodyParts.insert(outfit->bodyParts.begin(), skin->gameObject());
    // The face renderers stay empty here; their sprites come from the expression entries.
    rig->eyesRenderer = Picture(*head, "Eyes", nullptr, {}, kHead, Eyes);
    rig->eyebrowsRenderer = Picture(*head, "EyeBrows", nullptr, {}, kHead, EyeBrows);
    rig->mouthRenderer = Picture(*head, "Mouth", nullptr, {}, kHead, Mouth);
    rig->maskRenderer = Picture(*head, "Mask", nullptr, {}, kHead, Mask);
    rig->hairRenderer = Picture(*head, "Hair", nullptr, {}, kHead, Hair);
    // The same object as the rig's hair renderer, so switching it off hides whatever hair the rig
    // has set.
    outfit->hairGO = rig->hairRenderer->gameObject();
    rig->glassesRenderer = Picture(*head, "Glasses", nullptr, {}, kHead, Glasses);

    GameObject* hand = Arm(*rig, *outfit, *body, true);
    // Fixed at 0.6 above the root, about chest height, and not moved by the body's animation.
    character->targetPoint = PrefabParts::Point(root, "TargetPoint", {0.0f, 0.6f, 0.0f});
    ThrowObject(*character, root, *hand);

    // Both emitters hang on the head, so their starting point follows it when it moves or tilts.
    expression->sleepParticles =
        Rising(*head, "SleepParticles", Own("character_sleep_z", Style::CharacterPart), {0.15f, 0.35f, 0.0f});
    expression->musicParticles =
        Rising(*head, "MusicParticles", Own("character_music_note", Style::CharacterPart), {0.25f, 0.05f, 0.0f});
    SpeechBubble(*expression, root);
    AmountPanel(*character, root);
    // Must come before the next statement, which dereferences actionButton.
    Buttons(*character, root);
    // Read the same way whichever way the character faces.
    movement->notFlippingPanels = {character->amountPanel, character->actionButton->gameObject()};

    Expressions(*rig);
    // Last, so that the rig starts with its joints, slots, renderers and faces all in place. Add
    // new rig parts above this call.
    rig->Initialize();
}

} // namespace vellora
