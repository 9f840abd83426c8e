/*
 * Finds scene objects for scripted taps and works out where they appear in the picture. Find and
 * List both start from the live roots of the current engine: Find follows a path of names down,
 * List walks the shown objects and keeps those with an enabled handler. Bounds projects an
 * object's corners to screen points, which FromScreen flips to a top-left origin. List flips each
 * centre back to ask the event system and the colliders what a press there would hit.
 */
#include "engine/input/TapTargets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/Engine.h"
#include "engine/input/Collider2D.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace vellora::engine {
namespace {

std::vector<GameObject*> Roots() {
    std::vector<GameObject*> roots;
    const Engine* engine = Engine::TryCurrent();
    if (!engine) return roots;
    std::vector<Scene*> scenes = engine->loadedScenes();
    scenes.push_back(engine->persistentScene());
    for (const Scene* scene : scenes)
        if (scene)
            for (GameObject* go : scene->GetRootGameObjects())
                if (go->IsAlive()) roots.push_back(go);
    return roots;
}

void Collect(GameObject* go, std::string_view rest, std::vector<GameObject*>& out) {
    const auto slash = rest.find('/');
    // For "Canvas/Footer" this level compares "Canvas" and the children get "Footer". Without a
    // slash, npos takes the whole rest. A name that holds '/' itself never matches.
    if (go->name() != rest.substr(0, slash)) return;
    if (slash == std::string_view::npos) {
        out.push_back(go);
        return;
    }
    for (Transform* child : go->transform()->children())
        if (child->gameObject()->IsAlive()) Collect(child->gameObject(), rest.substr(slash + 1), out);
}

// The top-most enabled canvas above the object, or null when it is on none.
Canvas* RootCanvasOf(const GameObject* go) {
    // Starts at the object itself and overwrites on the way up, so the outermost enabled canvas
    // wins over nested ones.
    Canvas* root = nullptr;
    for (const Transform* t = go->transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    return root;
}

bool HasEnabledHandler(const GameObject* go) {
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        // A handler is a second base beside Component, so the cast goes across the object's type
        // at run time.
        if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(c)) return true;
    }
    return false;
}

// The object that the event system hands a UI press to: the nearest one with
// a handler from the hit element upwards.
GameObject* UiReceiverAt(Vec2 screen) {
    EventSystem* events = EventSystem::current();
    Graphic* hit = events ? events->RaycastUI(screen) : nullptr;
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (HasEnabledHandler(t->gameObject())) return t->gameObject();
    return nullptr;
}

// Screen points (origin bottom left) to picture pixels (origin top left).
TapTargets::PixelRect FromScreen(const std::vector<Vec2>& points) {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (Vec2 p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const float h = static_cast<float>(Camera::screenHeight());
    // Flipping y turns the highest screen point into the top edge: on a 600 pixel screen, y from
    // 100 to 150 gives y 450 and height 50.
    return {x0, h - y1, x1 - x0, y1 - y0};
}

std::optional<TapTargets::PixelRect> WorldBox(const GameObject* go, Vec2 min, Vec2 max) {
    const Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    std::vector<Vec2> points;
    // All four corners are projected, since two of them do not span the box of a rotated object.
    for (Vec2 local : {min, Vec2{min.x, max.y}, max, Vec2{max.x, min.y}})
        points.push_back(cam->WorldToScreenPoint(go->transform()->TransformPoint({local.x, local.y, 0.0f})).xy());
    return FromScreen(points);
}

} // namespace

bool TapTargets::OnScreen(Vec2 pixel) {
    // The right and bottom edges are outside: at width 800, x 799.5 is in and 800 is not.
    return pixel.x >= 0.0f && pixel.y >= 0.0f && pixel.x < static_cast<float>(Camera::screenWidth()) &&
           pixel.y < static_cast<float>(Camera::screenHeight());
}

GameObject* TapTargets::Find(std::string_view path) {
    std::vector<GameObject*> found;
    for (GameObject* root : Roots()) Collect(root, path, found);
    for (GameObject* go : found)
        if (go->activeInHierarchy()) return go;
    return found.empty() ? nullptr : found.front();
}

std::optional<TapTargets::PixelRect> TapTargets::Bounds(GameObject* go) {
    if (!go || !go->IsAlive()) return std::nullopt;
    if (auto* rt = go->GetComponent<RectTransform>()) {
        // A rectangle on no enabled canvas falls through to the collider and then the sprite.
        if (const Canvas* canvas = RootCanvasOf(go)) {
            Vec3 corners[4];
            rt->GetWorldCorners(corners);
            std::vector<Vec2> points;
            for (const Vec3& c : corners) points.push_back(canvas->WorldToScreen(c));
            return FromScreen(points);
        }
    }
    if (const auto* collider = go->GetComponent<Collider2D>()) {
        Vec2 min, max;
        collider->LocalBounds(min, max);
        return WorldBox(go, min, max);
    }
    if (const auto* sprite = go->GetComponent<SpriteRenderer>(); sprite && sprite->sprite) {
        const Vec2 half = sprite->DrawSize() * 0.5f;
        return WorldBox(go, -half, half);
    }
    return std::nullopt;
}

std::vector<TapTargets::Target> TapTargets::List() {
    std::vector<Target> out;
    const float h = static_cast<float>(Camera::screenHeight());
    auto visit = [&](auto&& self, GameObject* go) -> void {
        // Returning here leaves out the object's whole subtree as well.
        if (!go->IsAlive() || !go->activeInHierarchy()) return;
        // The same test as in Bounds, so a UI element is judged by its rectangle and not by a
        // collider it may carry.
        const bool ui = go->GetComponent<RectTransform>() && RootCanvasOf(go);
        const Collider2D* collider = ui ? nullptr : go->GetComponent<Collider2D>();
        if (HasEnabledHandler(go) && (ui || (collider && collider->isActiveAndEnabled()))) {
            if (const auto bounds = Bounds(go)) {
                Target t;
                t.path = go->transform()->GetPath();
                t.bounds = *bounds;
                if (const auto* button = go->GetComponent<Button>()) t.interactable = button->interactable;
                const Vec2 centre = bounds->centre();
                // The raycasts take a bottom-left origin, so the flip in FromScreen is undone: at
                // height 600 a centre at 475 goes back to 125.
                const Vec2 screen{centre.x, h - centre.y};
                t.offScreen = !OnScreen(centre);
                if (ui) {
                    // Also covered when no UI element is hit, or when a child with its own handler
                    // takes the press.
                    t.covered = !t.offScreen && UiReceiverAt(screen) != go;
                } else if (!t.offScreen) {
                    EventSystem* events = EventSystem::current();
                    const Camera* cam = Camera::main();
                    const Collider2D* top =
                        cam ? Collider2D::TopmostAt(
                                  cam->ScreenToWorld(screen, static_cast<float>(Camera::screenWidth()), h).xy())
                            : nullptr;
                    // A press over UI still reaches scene objects, but PointerHandler leaves it to
                    // them to ask about the UI, so it counts as covered. Finding no collider at
                    // the point counts too.
                    t.covered = (events && events->IsPointerOverUI(screen)) || !top || top->gameObject() != go;
                }
                out.push_back(std::move(t));
            }
        }
        for (Transform* child : go->transform()->children()) self(self, child->gameObject());
    };
    for (GameObject* root : Roots()) visit(visit, root);
    return out;
}

std::string TapTargets::ListText() {
    std::string text;
    // Four 64-bit numbers of up to 20 characters, each with a space, take 84, so 96 is enough.
    char numbers[96];
    for (const Target& t : List()) {
        std::snprintf(numbers, sizeof numbers, " %ld %ld %ld %ld", std::lround(t.bounds.x), std::lround(t.bounds.y),
                      std::lround(t.bounds.width), std::lround(t.bounds.height));
        text += t.path;
        text += numbers;
        if (t.offScreen) text += " off-screen";
        if (!t.interactable) text += " not-interactable";
        if (t.covered) text += " covered";
        text += '\n';
    }
    return text;
}

bool TapTargets::WriteList(const std::string& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << ListText();
    // Closing flushes, so a failed last write shows in the stream state that is returned; a failed
    // open shows there too.
    out.close();
    return static_cast<bool>(out);
}

} // namespace vellora::engine
