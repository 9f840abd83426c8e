/*
 * Rebuilds the inbox from the fetched news at each opening and tells the listed messages when the
 * scroll position has changed. Open lays the messages out from top to bottom and remembers them in
 * a set; LateUpdate watches three heights and passes a change on to OnScrolled. OnScrolled hands a
 * threshold height to the messages, and each one decides for itself whether it has been read.
 */
#include "progression/news/MessagesWindow.h"

#include <utility>
#include <vector>

#include "engine/scene/Resources.h"
#include "progression/news/NewsManager.h"
#include "progression/news/NewsMessageUI.h"

namespace vellora {

void MessagesWindow::Open() {
    runOnClose_ = {};
    // The set holds plain pointers to the rows destroyed below, so it is emptied along with them.
    newsMessageUIs_.clear();
    if (newsContentPanel) {
        const std::vector<engine::Transform*> old = newsContentPanel->transform()->children();
        for (engine::Transform* child : old) engine::Object::Destroy(child->gameObject());
    }
    const bool any = NewsManager::NewsItems.has_value() && !NewsManager::NewsItems->empty();
    if (upToDate) upToDate->SetActive(!any);
    if (any && newsContentPanel) {
        float y = 0;
        for (const NewsManager::NewsItem& item : *NewsManager::NewsItems) {
            engine::GameObject* go =
                engine::Resources::Instantiate(newsMessagesPrefab, {}, newsContentPanel->transform());
            if (!go) break;
            auto* rt = engine::RectTransform::For(go);
            rt->SetAnchors({0, 1}, {1, 1});
            rt->SetPivot({0.5f, 1});
            rt->SetSizeDelta({0, messageHeight});
            // Rows hang from the top edge of the content, with y growing downwards: at a height of
            // 560 three messages sit at 0, -560 and -1120, and the content becomes 1680 high.
            rt->SetAnchoredPosition({0, -y});
            y += messageHeight;
            NewsMessageUI* message = go->GetComponent<NewsMessageUI>();
            if (!message) continue;
            message->Init(item);
            newsMessageUIs_.insert(message);
        }
        newsContentPanel->SetSizeDelta({newsContentPanel->sizeDelta().x, y});
    }
    // Makes the next LateUpdate report a scroll even if the heights equal those of the last
    // opening, so messages visible without scrolling are checked too.
    scrollSeen_ = false;
    WindowBase::Open();
}

void MessagesWindow::Open(engine::Action<> runOnClose) {
    // Has to come before the action is stored, because Open clears the kept action.
    Open();
    runOnClose_ = std::move(runOnClose);
}

void MessagesWindow::Close() {
    // The action is taken out before it runs, so it can open the inbox again with a new action
    // without that one being overwritten here.
    engine::Action<> run = std::move(runOnClose_);
    runOnClose_ = {};
    WindowBase::Close();
    run();
}

void MessagesWindow::OnScrolled() {
    if (!topStop || !bottomStop) return;
    const float ref = WorldHeight(*bottomStop) + WorldHeight(*topStop);
    for (NewsMessageUI* message : newsMessageUIs_) message->ReceiveScrollUpdate(ref);
}

float MessagesWindow::WorldHeight(engine::GameObject& go) {
    if (auto* rect = go.GetComponent<engine::RectTransform>()) rect->Resolve();
    return go.transform()->position().y;
}

void MessagesWindow::LateUpdate() {
    if (!IsOpen() || !newsContentPanel || !topStop || !bottomStop) return;
    // The list's and the markers' heights: they move with the scroll and the
    // opening slide.
    newsContentPanel->Resolve();
    // Three separate heights packed into one Vec3 for a single comparison, not a point in space.
    const engine::Vec3 at = {newsContentPanel->transform()->position().y, MessagesWindow::WorldHeight(*topStop),
                             MessagesWindow::WorldHeight(*bottomStop)};
    if (scrollSeen_ && at == lastContentPosition_) return;
    scrollSeen_ = true;
    lastContentPosition_ = at;
    OnScrolled();
}

} // namespace vellora
