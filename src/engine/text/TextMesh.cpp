#include "engine/text/TextMesh.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace vellora::engine {

const std::string* TextMesh::LinkAt(Vec3 world) {
    const Vec3 local = transform()->InverseTransformPoint(world);
    Layout();
    // Box coordinates: from the top left corner, y down.
    return LinkAtBoxPoint(local.x + size.x * 0.5f, size.y * 0.5f - local.y);
}

} // namespace vellora::engine
