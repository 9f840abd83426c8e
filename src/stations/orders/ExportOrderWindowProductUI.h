#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Image;
class Text;
} // namespace engine

// One ordered product in the order window or on an offer card: its picture,
// the volume asked for, and (on the order in progress) its progress with a
// check mark once delivered.
//
// Its template is built by content/windows/ExportOrderWindowPrefab.cpp.
class ExportOrderWindowProductUI : public engine::Component {
public:
    // From this share on a product counts as delivered.
    static constexpr float DoneShare = 0.9999f;

    engine::Ref<engine::Image> transparentProduct;
    engine::Ref<engine::Image> filledProduct;
    engine::Ref<engine::Text> volumeText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::GameObject> checkMark;
    bool dynamic = false;
    // The dock whose product is ordered.
    int slot = 0;

    // incomingID 0: the order in progress.
    void InitStatic(int dock, int incomingID);
    void InitDynamic(int dock);
    void UpdateUI();

    // "N %", N the share rounded up to a whole percent in 0..100.
    static std::string ProgressText(float progress);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vellora
