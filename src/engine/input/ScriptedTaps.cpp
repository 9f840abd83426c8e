/*
 * Feeds a time-ordered list of taps to the engine as mouse events, with at most one press or one
 * release per frame. BeforeFrame first posts the release left from the last press; without one it
 * takes due taps in order, skipping those it cannot place, until one is pressed. next_ marks the
 * first tap not yet taken, which is where ReportUnsent starts.
 */
#include "engine/input/ScriptedTaps.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/TapTargets.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace vellora::engine {
namespace {

std::string Describe(const ScriptedTap& tap) {
    char text[64];
    if (tap.byName()) std::snprintf(text, sizeof text, "@%g s", tap.time);
    else std::snprintf(text, sizeof text, "%g,%g@%g s", tap.pixel.x, tap.pixel.y, tap.time);
    // The path is joined outside the buffer, so a long one is not cut off at its 64 characters.
    return "Scripted tap " + tap.path + text;
}

PlatformEvent Mouse(PlatformEvent::Type type, Vec2 pixel) {
    PlatformEvent e;
    e.type = type;
    e.x = pixel.x;
    e.y = pixel.y;
    e.id = 0; // the left button
    e.isTouch = false;
    return e;
}

} // namespace

ScriptedTaps::ScriptedTaps(std::vector<ScriptedTap> taps) : taps_(std::move(taps)) {
    // Stable, so taps with the same time keep the order they were given in.
    std::stable_sort(taps_.begin(), taps_.end(),
                     [](const ScriptedTap& a, const ScriptedTap& b) { return a.time < b.time; });
}

void ScriptedTaps::BeforeFrame(Engine& engine, float dt) {
    if (release_) {
        engine.PostPlatformEvent(*release_);
        release_.reset();
        return;
    }
    // The time at the end of the coming frame: at 1.0 s with dt 0.25 a tap at 1.2 is due now.
    const double frameEnd = Time::time() + static_cast<double>(dt);
    while (next_ < taps_.size() && taps_[next_].time <= frameEnd) {
        // Taken before the checks, so a skipped tap is not tried again and ReportUnsent leaves it
        // out; the loop goes on to the next due tap in the same frame.
        const ScriptedTap& tap = taps_[next_++];
        Vec2 pixel = tap.pixel;
        if (tap.byName()) {
            GameObject* target = TapTargets::Find(tap.path);
            const auto bounds = target && target->activeInHierarchy() ? TapTargets::Bounds(target) : std::nullopt;
            if (!bounds) {
                Log::Warning(Describe(tap) + (!target                        ? " skipped: no such object"
                                              : !target->activeInHierarchy() ? " skipped: the object is not shown"
                                                                             : " skipped: the object has no bounds"));
                continue;
            }
            pixel = bounds->centre();
            if (!TapTargets::OnScreen(pixel)) {
                Log::Warning(Describe(tap) + " skipped: the object is off screen");
                continue;
            }
        } else if (!TapTargets::OnScreen(pixel)) {
            Log::Warning(Describe(tap) + " skipped: outside the picture");
            continue;
        }
        Log::Info(Describe(tap) + " at pixel " + std::to_string(static_cast<int>(pixel.x)) + "," +
                  std::to_string(static_cast<int>(pixel.y)));
        engine.PostPlatformEvent(Mouse(PlatformEvent::Type::PointerMove, pixel));
        engine.PostPlatformEvent(Mouse(PlatformEvent::Type::PointerDown, pixel));
        // The pixel is fixed at the press, so the release lands there even if the object moves.
        release_ = Mouse(PlatformEvent::Type::PointerUp, pixel);
        ++sent_;
        return;
    }
}

void ScriptedTaps::ReportUnsent() const {
    for (size_t i = next_; i < taps_.size(); ++i) Log::Warning(Describe(taps_[i]) + " not sent: the run ended first");
}

} // namespace vellora::engine
