/*
 * Turns the loaded scenes into one flat list of draw commands in target pixels. Build sorts the
 * world's renderers once, then for each camera emits the background, the lit world, the point
 * lights and that camera's canvases; canvases without a camera follow at the end. World and canvas
 * drawing share the particle, text and culling helpers, each passing its own mapping to the
 * target. The order of commands is the drawing order, and the multiply and clip commands act on
 * what follows them, so moving a push changes the picture. EmitWorld and EmitCanvas read the
 * target size and sorted list that Build sets beforehand.
 */
#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace vellora::engine {
namespace {

Rgba8 ToRgba(Color c) { return Rgba8::FromFloats(c.r, c.g, c.b, c.a); }

DrawCommand::Fill FillOf(SpriteFill::Method m) {
    switch (m) {
    case SpriteFill::Method::Horizontal: return DrawCommand::Fill::Horizontal;
    case SpriteFill::Method::Vertical: return DrawCommand::Fill::Vertical;
    case SpriteFill::Method::Radial360: break;
    }
    return DrawCommand::Fill::Radial;
}

void SetFill(DrawCommand& c, const SpriteFill& f) {
    c.fill = FillOf(f.method);
    // std::clamp would let a NaN through, so an amount that is not finite becomes an empty fill.
    c.fillAmount = std::isfinite(f.amount) ? std::clamp(f.amount, 0.0f, 1.0f) : 0.0f;
    // One flag serves two meanings: a radial fill is reversed when it runs counter-clockwise, a
    // straight one when it starts from the far end.
    c.fillReverse = f.method == SpriteFill::Method::Radial360 ? !f.clockwise : f.fromEnd;
    c.radialStart = f.radialStartDegrees;
}

// Outside the target even when turned: nothing to draw.
bool OffTarget(float cx, float cy, float w, float h, int width, int height) {
    // Half the diagonal is the radius of a circle that holds the box at any turn about its centre.
    // A 30 x 40 box has radius 25, so a centre at x = -26 is off the target and one at x = -24 is
    // kept.
    const float r = 0.5f * std::sqrt(w * w + h * h);
    return cx + r < 0.0f || cy + r < 0.0f || cx - r > static_cast<float>(width) || cy - r > static_cast<float>(height);
}

// A label's box of bw x bh target pixels centred at (cx, cy), faded by alpha.
DrawCommand TextCommand(const TextLayout::Result* layout, float cx, float cy, float bw, float bh, float scale,
                        float alpha) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.layout = layout;
    c.x = cx - bw * 0.5f;
    c.y = cy - bh * 0.5f;
    c.scale = scale;
    // Only the fade goes into the command; red, green and blue stay at full so that they do not
    // tint the layout.
    c.color = {255, 255, 255, Rgba8::ToByte(alpha)};
    return c;
}

const Sprite* Glow() { return Sprite::Get("light_glow", SpriteArt::Style::Glow); }

// An emitter's live particles as sprites; `unit` is target pixels per unit
// of the space its object lives in, `toTarget` maps that space to the target.
template <class ToTarget>
void EmitParticles(const ParticleSystem& ps, float unit, const ToTarget& toTarget, int width, int height, bool cull,
                   DrawList& out) {
    const Transform* t = ps.transform();
    const bool local = ps.simulationSpace == ParticleSystem::SimulationSpace::Local;
    // Only locally simulated particles grow with their object. The absolute value keeps sizes
    // positive under a mirrored parent.
    const float scale = local ? std::fabs(t->lossyScale().x) : 1.0f;
    // The minimum size is a fraction of the target's height: 0.01 on a target 1000 pixels high
    // keeps particles at least 10 pixels wide.
    const float minPx = std::max(0.0f, ps.minParticleSize) * static_cast<float>(height);
    for (const ParticleSystem::Particle& p : ps.particles()) {
        // Age runs from 0 at birth to 1 at death: 0.5 s left of 2 s gives 0.75. A particle without
        // a lifetime counts as fully aged, which avoids dividing by zero.
        const float age = p.startLifetime > 0.0f ? 1.0f - p.remainingLifetime / p.startLifetime : 1.0f;
        const float u = std::clamp(age, 0.0f, 1.0f);
        // The size factor moves from 1 to endSizeFactor with age: an end factor of 0.5 at half age
        // gives 0.75. The minimum is applied last, after scaling to pixels.
        const float px = std::max(minPx, p.startSize * (1.0f + (ps.endSizeFactor - 1.0f) * u) * scale * unit);
        const Vec2 at = toTarget(local ? t->TransformPoint(p.position) : p.position);
        if (px <= 0.0f || (cull && OffTarget(at.x, at.y, px, px, width, height))) continue;
        DrawCommand c;
        c.kind = DrawCommand::Kind::Sprite;
        // The particle's own seed picks the sprite, so it keeps the same picture from frame to
        // frame while the sprite list stays the same.
        c.sprite = ps.sprites.empty() ? Glow() : ps.sprites[p.randomSeed % ps.sprites.size()];
        if (!c.sprite) continue;
        c.x = at.x - px * 0.5f;
        c.y = at.y - px * 0.5f;
        c.width = c.height = px;
        // Rotation changes sign because the command's angle is clockwise on a target whose y
        // points down.
        c.angle = -p.rotation;
        // The end colour is a multiplier that fades in from white, so a newborn particle shows
        // exactly its start colour.
        c.color = ToRgba(p.startColor * Color::Lerp(Color::white(), ps.endColorMultiply, u));
        c.additive = ps.additive;
        out.commands.push_back(c);
    }
}

} // namespace

// Binary search by object address; it relies on SortWorld having filled and sorted groups_ before
// the walk.
const SortingGroup* DrawListBuilder::GroupOf(const GameObject* go) const {
    if (groups_.empty()) return nullptr;
    const auto it = std::lower_bound(groups_.begin(), groups_.end(), go,
                                     [](const auto& entry, const GameObject* key) { return entry.first < key; });
    return it != groups_.end() && it->first == go ? it->second : nullptr;
}

// Goes through the hierarchy parents first and records one item for each renderer that takes part.
// An inactive object ends its whole branch. `depth` and `inCanvas` are passed by value, so what an
// object adds holds for its descendants but not its siblings, while `seq` is shared and keeps
// counting across all scenes.
void DrawListBuilder::Walk(GameObject* go, Level* stack, int depth, uint32_t& seq, bool inCanvas) {
    if (!go->activeInHierarchy()) return;
    if (!inCanvas)
        if (const Canvas* c = go->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) inCanvas = true;
    const float z = go->transform()->position().z;
    // The last slot is kept free for the renderer's own level, so with kDepth 6 at most five
    // groups nest. A deeper group is ignored and its renderers sort directly within the fifth.
    if (const SortingGroup* g = GroupOf(go); g && depth < kDepth - 1) stack[depth++] = {g->sortingOrder, z, seq++};
    for (int i = 0; i < go->componentCount(); ++i) {
        auto* r = dynamic_cast<Renderer*>(go->GetComponentAt(i));
        if (!r || !r->isActiveAndEnabled()) continue;
        // A canvas draws its own particles, in its order.
        if (inCanvas && r->kind() == Renderer::Kind::Particles) continue;
        Item item;
        // Each item takes a copy because siblings overwrite the stack. Levels past `depth` stay
        // unset and must not be read.
        std::copy(stack, stack + depth, item.levels);
        item.levels[depth] = {r->sortingOrder, z, seq++};
        item.depth = depth + 1;
        item.renderer = r;
        items_.push_back(item);
    }
    for (Transform* child : go->transform()->children()) Walk(child->gameObject(), stack, depth, seq, inCanvas);
}

// Rebuilds the drawing order from nothing: collects the enabled groups, walks every loaded scene
// and then the persistent one, and sorts the items found. The walk needs groups_ complete and
// sorted first.
void DrawListBuilder::SortWorld(Engine& engine) {
    groups_.clear();
    for (const SortingGroup* g : ComponentRegistry<SortingGroup>::All())
        if (g->isActiveAndEnabled()) groups_.emplace_back(g->gameObject(), g);
    // Pairs compare by object address first, which is the order GroupOf searches by. It has no
    // bearing on the drawing order.
    std::sort(groups_.begin(), groups_.end());
    items_.clear();
    Level stack[kDepth];
    uint32_t seq = 0;
    auto walkScene = [&](const Scene* scene) {
        if (!scene) return;
        for (GameObject* go : scene->GetRootGameObjects()) Walk(go, stack, 0, seq, false);
    };
    for (const Scene* scene : engine.loadedScenes()) walkScene(scene);
    walkScene(engine.persistentScene());
    // Level by level: the first level where two items differ decides; the
    // same sequence number means the same sorting group.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        // A group sorts as one unit: renderers of order 0 and 99 inside a group of order 1 both
        // come before a loose renderer of order 2, since the first level already decides 1 against
        // 2.
        const int n = std::min(a.depth, b.depth);
        for (int i = 0; i < n; ++i) {
            const Level& x = a.levels[i];
            const Level& y = b.levels[i];
            if (x.seq == y.seq) continue;
            if (x.order != y.order) return x.order < y.order;
            // At equal order the greater z, farther along the camera's view, is drawn first. Equal
            // z falls back to hierarchy order, which keeps the result the same from frame to
            // frame.
            if (x.z != y.z) return x.z > y.z;
            return x.seq < y.seq;
        }
        // Each renderer's own level has a unique sequence number, so this is reached only when an
        // item meets itself; the answer is then false, as std::sort requires.
        return a.depth < b.depth;
    });
    sorted_.clear();
    for (const Item& i : items_) sorted_.push_back(i.renderer);
}

void DrawListBuilder::EmitWorld(const Camera& cam, DrawList& out) {
    const float W = static_cast<float>(width_), H = static_cast<float>(height_);
    // Pixels per world unit: a target 1080 high and an orthographicSize of 5 give 1080 / 10 = 108.
    const float ppu = cam.orthographicSize > 0.0f ? H / (2.0f * cam.orthographicSize) : 0.0f;
    // Written as a negated comparison so that NaN also leaves here. A camera without a usable
    // scale draws no world.
    if (!(ppu > 0.0f) || !std::isfinite(ppu)) return;
    auto toTarget = [&](Vec3 world) {
        const Vec2 s = cam.WorldToScreen(world, W, H);
        // Camera points count y from the bottom and commands from the top, hence the flip.
        return Vec2{s.x, H - s.y};
    };

    for (Renderer* r : sorted_) {
        Transform* t = r->transform();
        switch (r->kind()) {
        case Renderer::Kind::Sprite: {
            auto* sr = static_cast<SpriteRenderer*>(r);
            const Sprite* s = sr->sprite;
            if (!s) break;
            const Vec3 scale = t->lossyScale();
            const Vec2 size = sr->DrawSize();
            // Negative scale and flipping both end up in the sign of the size, so a flipped sprite
            // under a mirrored parent comes out unmirrored.
            const float w = size.x * scale.x * ppu * (sr->flipX ? -1.0f : 1.0f);
            const float h = size.y * scale.y * ppu * (sr->flipY ? -1.0f : 1.0f);
            const Vec2 p = toTarget(t->position());
            const Vec2 pivot = s->pivot();
            // The picture's middle, for culling: the pivot need not be it.
            const float cx = p.x + (0.5f - pivot.x) * w, cy = p.y + (pivot.y - 0.5f) * h;
            if (w == 0.0f || h == 0.0f) break;
            if (cull && (!(sr->color.a > 0.0f) || OffTarget(cx, cy, w, h, width_, height_))) break;
            DrawCommand c;
            c.kind = DrawCommand::Kind::Sprite;
            c.sprite = s;
            c.pivotX = pivot.x;
            // The sprite's pivot is measured from the bottom and the command's from the top: 0.25
            // becomes 0.75.
            c.pivotY = 1.0f - pivot.y;
            // This also holds for a negative width: with p.x = 100, pivot 0.25 and w = -40, x is
            // 110, and 110 + 0.25 * -40 is back at 100.
            c.x = p.x - c.pivotX * w;
            c.y = p.y - c.pivotY * h;
            c.width = w;
            c.height = h;
            c.angle = -t->rotationZ();
            c.color = ToRgba(sr->color);
            c.mode = sr->drawMode == SpriteRenderer::DrawMode::Sliced   ? DrawCommand::Mode::Sliced
                     : sr->drawMode == SpriteRenderer::DrawMode::Filled ? DrawCommand::Mode::Filled
                                                                        : DrawCommand::Mode::Simple;
            // At 108 target pixels per unit, a sprite of 100 pixels per unit and scale 1 gets
            // margins drawn at 1.08. The x scale alone is used, without its sign, so mirroring
            // does not make the margins negative.
            c.borderScale = ppu / s->pixelsPerUnit() * std::fabs(scale.x);
            if (c.mode == DrawCommand::Mode::Filled) SetFill(c, sr->fill);
            out.commands.push_back(c);
            break;
        }
        case Renderer::Kind::Particles:
            EmitParticles(*static_cast<ParticleSystem*>(r), ppu, toTarget, width_, height_, cull, out);
            break;
        // A trail becomes a strip with two vertices at each point, on either side of the path. The
        // recorded positions come first and the object's present place last, so a single recorded
        // position already gives one segment.
        case Renderer::Kind::Trail: {
            auto* tr = static_cast<TrailRenderer*>(r);
            const int n = tr->positionCount();
            if (n < 1 || !(tr->time > 0.0f)) break;
            // All trails share the list's vertices, so this trail's indices must be offset by what
            // is already there.
            const int first = static_cast<int>(out.vertices.size());
            const int points = n + 1; // the live head at the object
            for (int i = 0; i < points; ++i) {
                const Vec3 here = i < n ? tr->GetPosition(i) : t->position();
                const Vec3 prev = i > 0 ? tr->GetPosition(i - 1) : here;
                // Direction is taken from the point before to the point after, which smooths the
                // corners. An end point stands in for its own missing neighbour.
                const Vec3 next = i + 1 < n ? tr->GetPosition(i + 1) : (i + 1 == n ? t->position() : here);
                const float u = i < n ? std::clamp(tr->GetAge(i) / tr->time, 0.0f, 1.0f) : 0.0f;
                // From the head (start values) to the tail (end values).
                const float width = (tr->startWidth + (tr->endWidth - tr->startWidth) * u) * ppu;
                const Rgba8 color = ToRgba(Color::Lerp(tr->startColor, tr->endColor, u));
                const Vec2 a = toTarget(prev), b = toTarget(next), p = toTarget(here);
                Vec2 d = (b - a).normalized();
                // Where the neighbours coincide there is no direction; any unit vector will do,
                // and this one keeps the strip's width from collapsing.
                if (d == Vec2{}) d = {1.0f, 0.0f};
                const Vec2 normal{-d.y * width * 0.5f, d.x * width * 0.5f};
                out.vertices.push_back({p.x + normal.x, p.y + normal.y, color});
                out.vertices.push_back({p.x - normal.x, p.y - normal.y, color});
            }
            const int firstIndex = static_cast<int>(out.indices.size());
            for (int i = 0; i + 1 < points; ++i) {
                const int v = first + 2 * i;
                // Two triangles per segment sharing the edge v + 1 to v + 2. For three points and
                // first = 0 the indices are 0 1 2, 1 3 2, then 2 3 4, 3 5 4.
                for (int k : {v, v + 1, v + 2, v + 1, v + 3, v + 2}) out.indices.push_back(k);
            }
            DrawCommand c;
            c.kind = DrawCommand::Kind::Geometry;
            c.first = firstIndex;
            c.count = static_cast<int>(out.indices.size()) - firstIndex;
            if (c.count > 0) out.commands.push_back(c);
            break;
        }
        case Renderer::Kind::Label: {
            auto* tm = static_cast<TextMesh*>(r);
            if (tm->text.empty() || !(tm->color.a > 0.0f)) break;
            const auto& layout = tm->Layout();
            // Target pixels per layout unit. The constant cancels out of the box below: a label 4
            // world units wide at 108 pixels per unit and scale 1 is 432 pixels wide.
            const float s = ppu / TextMesh::kLayoutUnitsPerWorldUnit * std::fabs(t->lossyScale().x);
            const Vec2 p = toTarget(t->position());
            const float bw = tm->size.x * TextMesh::kLayoutUnitsPerWorldUnit * s;
            const float bh = tm->size.y * TextMesh::kLayoutUnitsPerWorldUnit * s;
            if (cull && OffTarget(p.x, p.y, bw, bh, width_, height_)) break;
            // The command borrows the layout's pointer, so the label must keep that layout until
            // the list has been drawn.
            out.commands.push_back(TextCommand(layout.get(), p.x, p.y, bw, bh, s, tm->color.a));
            break;
        }
        }
    }
}

// Draws one canvas in traversal order, keeping a stack of mask rectangles. The first callback
// draws an object and may open a clip; the second closes it, and the pairing relies on that call
// coming after the object's descendants.
void DrawListBuilder::EmitCanvas(Canvas& canvas, DrawList& out) {
    const float W = static_cast<float>(width_), H = static_cast<float>(height_);
    const float sw = static_cast<float>(Camera::screenWidth()), sh = static_cast<float>(Camera::screenHeight());
    const Camera* cam = canvas.placementCamera();
    // Target pixels per canvas world unit, and the map to the target.
    const float k = cam ? (cam->orthographicSize > 0.0f ? H / (2.0f * cam->orthographicSize) : 0.0f) : H / sh;
    auto toTarget = [&](Vec3 w) {
        if (cam) {
            const Vec2 s = cam->WorldToScreen(w, W, H);
            return Vec2{s.x, H - s.y};
        }
        // Without a camera the canvas is laid out in screen pixels. On a 960 x 540 target for a
        // 1920 x 1080 screen, the point (200, 100) lands at (100, 490).
        return Vec2{w.x * W / sw, H - w.y * H / sh};
    };
    DrawCommand noClip;
    noClip.kind = DrawCommand::Kind::Clip;
    noClip.width = -1.0f;
    clipStack_.clear();
    clipOwners_.clear();
    // The bottom entry means no clip and has no owner. It stays for the whole canvas, so closing
    // the outermost mask has something to return to.
    clipStack_.push_back(noClip);
    clipOwners_.push_back(nullptr);

    CanvasTraversal::Visit(
        &canvas,
        [&](GameObject* go, RectTransform* rt) {
            const RectTransform::Rect& r = CanvasTraversal::ResolvedRect(rt);
            Transform* t = go->transform();
            const Vec3 scale = t->lossyScale();
            // Drawing is placed by the rectangle's centre, which fits the command's default pivot
            // of one half and turns the picture about its middle.
            const Vec2 centre = toTarget(t->TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f}));
            float w = r.width * scale.x * k, h = r.height * scale.y * k;
            for (int i = 0; i < go->componentCount(); ++i) {
                Component* comp = go->GetComponentAt(i);
                if (auto* img = dynamic_cast<Image*>(comp)) {
                    if (!img->isActiveAndEnabled() || !(img->color.a > 0.0f)) continue;
                    float dw = w, dh = h;
                    if (img->preserveAspect && img->sprite && img->type != Image::Type::Sliced && dw != 0 && dh != 0) {
                        const float aspect = static_cast<float>(img->sprite->width()) / img->sprite->height();
                        // Shrinks one side so the sprite fits inside the box: a square sprite in a
                        // 200 x 100 box is drawn 100 x 100. copysign keeps the mirroring that the
                        // sign carries.
                        if (std::fabs(dw) / std::fabs(dh) > aspect) dw = std::copysign(std::fabs(dh) * aspect, dw);
                        else dh = std::copysign(std::fabs(dw) / aspect, dh);
                    }
                    if (dw == 0.0f || dh == 0.0f) continue;
                    if (cull && OffTarget(centre.x, centre.y, dw, dh, width_, height_)) continue;
                    DrawCommand c;
                    c.kind = DrawCommand::Kind::Sprite;
                    c.sprite = img->sprite;
                    c.x = centre.x - dw * 0.5f;
                    c.y = centre.y - dh * 0.5f;
                    c.width = dw;
                    c.height = dh;
                    c.angle = -t->rotationZ();
                    c.color = ToRgba(img->color);
                    c.mode = img->type == Image::Type::Sliced   ? DrawCommand::Mode::Sliced
                             : img->type == Image::Type::Filled ? DrawCommand::Mode::Filled
                                                                : DrawCommand::Mode::Simple;
                    const float ppum = img->pixelsPerUnitMultiplier > 0.0f ? img->pixelsPerUnitMultiplier : 1.0f;
                    // A larger multiplier makes the slice margins thinner: 2 halves them. Zero or
                    // a negative value was taken as 1 above, so the division is always by a
                    // positive number.
                    c.borderScale = std::fabs(scale.x) * k / ppum;
                    if (c.mode == DrawCommand::Mode::Filled) SetFill(c, img->fill);
                    out.commands.push_back(c);
                } else if (auto* text = dynamic_cast<Text*>(comp)) {
                    if (!text->isActiveAndEnabled() || text->text.empty() || !(text->color.a > 0.0f)) continue;
                    // Text has one scale for both directions, taken from x without its sign, so a
                    // mirrored parent does not mirror the letters.
                    const float s = std::fabs(scale.x) * k;
                    const float bw = r.width * s, bh = r.height * s;
                    if (cull && OffTarget(centre.x, centre.y, bw, bh, width_, height_)) continue;
                    // Laid out in the rectangle's own units and scaled by the command afterwards.
                    // The culling test comes first, so a hidden label costs no layout here.
                    const auto& layout = text->LayoutIn(r.width, r.height, text->color);
                    out.commands.push_back(TextCommand(layout.get(), centre.x, centre.y, bw, bh, s, text->color.a));
                } else if (auto* ps = dynamic_cast<ParticleSystem*>(comp)) {
                    if (ps->isActiveAndEnabled()) EmitParticles(*ps, k, toTarget, width_, height_, cull, out);
                }
            }
            // The mask is handled after the object's own components, so it clips what is drawn
            // later, not its own image or text.
            const RectMask2D* mask = go->GetComponent<RectMask2D>();
            if (!mask || !mask->isActiveAndEnabled()) return true;
            // The mask's box on the target, within the clip around it.
            Vec3 corners[4] = {t->TransformPoint({r.x, r.y, 0}), t->TransformPoint({r.x, r.y + r.height, 0}),
                               t->TransformPoint({r.x + r.width, r.y + r.height, 0}),
                               t->TransformPoint({r.x + r.width, r.y, 0})};
            float x0 = W, y0 = H, x1 = 0, y1 = 0;
            for (const Vec3& corner : corners) {
                const Vec2 p = toTarget(corner);
                // Takes the upright box around all four corners, so a turned mask clips to its
                // bounding box and not to its turned outline.
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            // This reference must not be used after the push_back below, which may move the
            // stack's memory.
            const DrawCommand& outer = clipStack_.back();
            if (outer.width >= 0.0f) {
                x0 = std::max(x0, outer.x), y0 = std::max(y0, outer.y);
                x1 = std::min(x1, outer.x + outer.width), y1 = std::min(y1, outer.y + outer.height);
            }
            DrawCommand clip = noClip;
            clip.x = x0;
            clip.y = y0;
            // Masks that do not overlap must give a width of 0, which hides everything; a negative
            // width would mean no clip at all.
            clip.width = std::max(0.0f, x1 - x0);
            clip.height = std::max(0.0f, y1 - y0);
            clipStack_.push_back(clip);
            clipOwners_.push_back(rt);
            out.commands.push_back(clip);
            return true;
        },
        [&](GameObject*, RectTransform* rt) {
            // Only the object that opened the top clip closes it; the size test protects the
            // bottom entry.
            if (clipOwners_.size() > 1 && clipOwners_.back() == rt) {
                clipStack_.pop_back();
                clipOwners_.pop_back();
                // A clip command replaces the one before it, so going back means issuing the outer
                // rectangle again.
                out.commands.push_back(clipStack_.back());
            }
        });
}

// Rebuilds `out` completely for one frame. The world is sorted once and shared by all cameras, and
// a size below 1 is raised to 1.
void DrawListBuilder::Build(Engine& engine, int width, int height, DrawList& out) {
    out.Clear();
    out.width = width_ = std::max(1, width);
    out.height = height_ = std::max(1, height);
    SortWorld(engine);

    const std::vector<Camera*> cameras = Camera::allCameras();
    const std::vector<Canvas*> canvases = Canvas::RootCanvases();

    // The first camera to draw decides: if it does not clear, or there is no camera, the target is
    // made opaque black so the previous frame does not show through.
    if (cameras.empty() || cameras.front()->clearFlags != Camera::ClearFlags::SolidColor) {
        DrawCommand clear;
        clear.kind = DrawCommand::Kind::Clear;
        clear.color = {0, 0, 0, 255};
        out.commands.push_back(clear);
    }
    const Color global = Light2D::GlobalMultiply();
    const Rgba8 light = ToRgba(global);
    for (Camera* cam : cameras) {
        if (cam->clearFlags == Camera::ClearFlags::SolidColor) {
            DrawCommand clear;
            clear.kind = DrawCommand::Kind::Clear;
            // The clear is issued while no light multiply is in force, so the global light is
            // worked into the background here.
            clear.color = ToRgba((cam->backgroundColor * global).WithAlpha(1.0f));
            out.commands.push_back(clear);
        }
        DrawCommand multiply;
        multiply.kind = DrawCommand::Kind::Multiply;
        multiply.color = light;
        out.commands.push_back(multiply);
        EmitWorld(*cam, out);
        // White ends the multiply, so the point lights and canvases that follow keep their full
        // colours.
        multiply.color = {255, 255, 255, 255};
        out.commands.push_back(multiply);

        const float ppu =
            cam->orthographicSize > 0.0f ? static_cast<float>(height_) / (2.0f * cam->orthographicSize) : 0.0f;
        for (const Light2D* l : ComponentRegistry<Light2D>::All()) {
            if (l->type != Light2D::Type::Point || !l->isActiveAndEnabled()) continue;
            // An intensity that is not finite or is negative puts the light out.
            const float i = std::isfinite(l->intensity) ? std::max(0.0f, l->intensity) : 0.0f;
            // The glow's width is the light's diameter: radius 2 at 108 pixels per unit gives 432.
            const float d = 2.0f * l->pointLightOuterRadius * ppu;
            const Vec2 s =
                cam->WorldToScreen(l->transform()->position(), static_cast<float>(width_), static_cast<float>(height_));
            const Vec2 p{s.x, static_cast<float>(height_) - s.y};
            if (!(d > 0.0f) || i <= 0.0f || (cull && OffTarget(p.x, p.y, d, d, width_, height_))) continue;
            DrawCommand c;
            c.kind = DrawCommand::Kind::Sprite;
            c.sprite = Glow();
            c.x = p.x - d * 0.5f;
            c.y = p.y - d * 0.5f;
            c.width = c.height = d;
            c.color = Rgba8::FromFloats(l->color.r * i, l->color.g * i, l->color.b * i, l->color.a);
            c.additive = true;
            out.commands.push_back(c);
        }
        // Drawn within this camera's turn, so a later camera that clears covers these canvases
        // too.
        for (Canvas* canvas : canvases)
            if (canvas->placementCamera() == cam) EmitCanvas(*canvas, out);
    }
    // Kept outside the camera loop, so these lie above every camera's picture and appear even when
    // no camera is enabled.
    for (Canvas* canvas : canvases)
        if (!canvas->placementCamera()) EmitCanvas(*canvas, out);
}

} // namespace vellora::engine
