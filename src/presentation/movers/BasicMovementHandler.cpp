#include "presentation/movers/BasicMovementHandler.h"

#include <cmath>

#include "core/device/PlatformHelper.h"
#include "core/LogHelper.h"
#include "engine/time/Time.h"
#include "engine/scene/Transform.h"
#include "presentation/movers/RouteMath.h"

namespace vellora {

void BasicMovementHandler::SetPosition(engine::Vec3 position) {
    if (std::isnan(position.x) || std::isnan(position.y) || std::isnan(position.z)) {
        if (PlatformHelper::IsDesktop()) LogHelper::Log(nanLine_);
        return;
    }
    transform()->SetPosition(position);
}

void BasicMovementHandler::Update() {
    if (!moving) return;
    if (destinations.empty()) {
        // Nothing to cross: arrived.
        Arrive();
        return;
    }
    const engine::Vec3 target = RouteMath::Approached(destinations, currentDestination);
    const float step = RouteMath::Step(speed, engine::Time::deltaTime());
    if (useAcceleration) {
        const float distance = engine::Vec3::Distance(startPosition, target);
        // A move that starts on its point has no way to divide: it is there.
        if (distance > 0.0f) {
            movementProgress += step / distance;
            SetPosition(engine::Vec3::Lerp(startPosition, target, accelerationCurve.Evaluate(movementProgress)));
        } else {
            SetPosition(target);
        }
    } else {
        SetPosition(engine::Vec3::MoveTowards(transform()->position(), target, step));
    }
    if (engine::Vec3::Distance(transform()->position(), target) >= ArrivedDistance) return;
    if (currentDestination < static_cast<int>(destinations.size()) - 1) ++currentDestination;
    else Arrive();
}

void BasicMovementHandler::Arrive() {
    moving = false;
    // A copy: the callback may start the next move, which replaces it.
    const engine::Action<> arrived = arrivedFunction;
    arrived();
}

} // namespace vellora
