/*
 * Sizes an image to its sprite; collapsing the anchors first makes the size delta the whole size.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace vellora::engine {

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform* rt = rectTransform();
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({static_cast<float>(sprite->width()), static_cast<float>(sprite->height())});
}

} // namespace vellora::engine
