/*
 * Builds the pop-up message bar under the given root and hands its parts to the manager that runs
 * it. The bar holds two contents that fill the same space, a plain message and a star count. Build
 * creates both, stores pointers to them in a PopUpInfoBarManager on the root, and leaves the bar
 * hidden. Stretched and Label are the shared steps for filling a parent and for making text that
 * takes no taps.
 */
#include "content/hud/InfoBarPrefab.h"

#include <string>

#include "core/media/SpriteLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::RectTransform;

// Anchors at the parent's corners with zero offsets make the object follow the parent's size. The
// rect is returned so that a caller can replace the offsets with margins.
RectTransform* Stretched(GameObject* go) {
    RectTransform* rt = RectTransform::For(go);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsets({0, 0}, {0, 0});
    return rt;
}

engine::Text* Label(engine::Transform* parent, const char* name, engine::TextAnchor align) {
    auto* text = GameObject::Create(name, parent)->AddComponent<engine::Text>();
    text->fontSize = 48;
    text->bold = true;
    text->alignment = align;
    text->color = engine::Color::white();
    text->raycastTarget = false;
    return text;
}

} // namespace

void InfoBarPrefab::Build(GameObject& root) {
    root.AddComponent<engine::Canvas>()->sortingOrder = CanvasSortingOrder;

    // Drawn above the dialogs, a third of the screen down: below the titles
    // and close crosses of full-screen windows, above the station windows
    // of the lower half and the footer, so it hides none of their buttons.
    RectTransform* bar = RectTransform::For(GameObject::Create("MessageBar", root.transform()));
    bar->SetAnchors({0.5f, 0.66f}, {0.5f, 0.66f});
    bar->SetSizeDelta({960, 150});
    auto* image = bar->gameObject()->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Get(BarSprite);
    image->type = engine::Image::Type::Sliced;
    image->color = engine::Color::FromBytes(70, 60, 110, 235);
    // Messages never block a tap.
    image->raycastTarget = false;

    GameObject* messageContent = GameObject::Create("MessageContent", bar->transform());
    Stretched(messageContent);
    engine::Text* message = Label(messageContent->transform(), "MessageText", engine::TextAnchor::MiddleCenter);
    // The margins replace the zero offsets: 40 at each side and 10 above and below leave the text
    // 880 by 130 of the bar's 960 by 150.
    Stretched(message->gameObject())->SetOffsets({40, 10}, {-40, -10});

    // The star content reads "<n> [star] more needed".
    GameObject* starContent = GameObject::Create("StarContent", bar->transform());
    Stretched(starContent);
    engine::Text* amount = Label(starContent->transform(), "StarAmountText", engine::TextAnchor::MiddleRight);
    RectTransform* amountRect = RectTransform::For(amount->gameObject());
    // The row is split at 36 % of the width. The amount is right-aligned up to the split, the star
    // spans 16 to 112 past it and the words begin at 130, so a longer number grows to the left and
    // the star stays in place.
    amountRect->SetAnchors({0, 0}, {0.36f, 1});
    amountRect->SetOffsets({0, 0}, {0, 0});
    RectTransform* star = RectTransform::For(GameObject::Create("StarIcon", starContent->transform()));
    star->SetAnchors({0.36f, 0.5f}, {0.36f, 0.5f});
    star->SetPivot({0, 0.5f});
    star->SetSizeDelta({96, 96});
    star->SetAnchoredPosition({16, 0});
    auto* starImage = star->gameObject()->AddComponent<engine::Image>();
    starImage->sprite = SpriteLoader::GetSpriteByName(StarSprite);
    starImage->preserveAspect = true;
    starImage->raycastTarget = false;
    engine::Text* words = Label(starContent->transform(), "StarWords", engine::TextAnchor::MiddleLeft);
    words->text = "more needed";
    RectTransform* wordsRect = RectTransform::For(words->gameObject());
    wordsRect->SetAnchors({0.36f, 0}, {1, 1});
    wordsRect->SetOffsets({130, 0}, {-20, 0});
    starContent->SetActive(false);

    // The manager sits on the root, which stays active; on the bar it would be switched off
    // together with it.
    auto* manager = root.AddComponent<PopUpInfoBarManager>();
    manager->messageBar = bar;
    manager->messageContent = messageContent;
    manager->messageText = message;
    manager->starContent = starContent;
    manager->starAmountText = amount;
    bar->gameObject()->SetActive(false);
}

} // namespace vellora
