/*
 * Nested scopes count up and down on the engine, and the last one to close calls EndBuild.
 */
#include "engine/scene/BuildScope.h"

#include "engine/Engine.h"

namespace vellora::engine {

BuildScope::BuildScope() {
    if (Engine* e = Engine::TryCurrent()) ++e->buildDepth_;
}

BuildScope::~BuildScope() {
    Engine* e = Engine::TryCurrent();
    if (e && e->buildDepth_ > 0 && --e->buildDepth_ == 0) e->EndBuild();
}

} // namespace vellora::engine
