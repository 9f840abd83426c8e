/*
 * Shows how full a pile is by lighting its boxes from index 0 up and writing the amounts beside
 * it. The SetFillRate variants with amounts write their labels first and then hand over to the
 * plain SetFillRate, which turns the rate into a number of lit boxes. That number is reached at
 * once or box by box through FillSequence, depending on the time given and on whether the pile is
 * shown. `currentFillAmount` holds the target as soon as it is set, even while the sequence is
 * still running.
 */
#include "stations/parts/PileUI.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/ArrayExtensions.h"
#include "core/LogHelper.h"
#include "core/NumberFormat.h"
#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"
#include "presentation/world/InitialLayerHelper.h"
#include "ui/RisingNumbers.h"

namespace vellora {
namespace {

void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// A box is switched with a fade only while it is shown.
void Switch(BoxUI& box, bool lit) {
    if (box.gameObject()->activeInHierarchy()) box.SetActiveAnimated(lit);
    else box.SetActive(lit);
}

} // namespace

void PileUI::SetVisualType(VisualType visualType, bool showIcons) {
    // The icons are touched only on a change of type, so `showIcons` has no effect when the type
    // stays the same.
    if (visualType == currentVisualType) return;
    bool storage = false, currency = false;
    switch (visualType) {
    case VisualType::NoText: break;
    case VisualType::OnlyStorage: storage = true; break;
    case VisualType::OnlyCurrency: currency = true; break;
    case VisualType::StorageAndCurrency: storage = currency = true; break;
    default: return;
    }
    Show(storageText.get(), storage);
    Show(currencyText.get(), currency);
    Show(storageIcon.get(), storage && showIcons);
    Show(currencyIcon.get(), currency && showIcons);
    currentVisualType = visualType;
}

void PileUI::WriteAmount(engine::GameObject* label, double amount) const {
    if (!label) return;
    // RisingNumbers is asked for first, so it takes charge of the amount even if the object also
    // carries a plain text component.
    if (auto* numbers = label->GetComponent<RisingNumbers>()) {
        numbers->SetAmount(amount, true, true, false, "", "", true, false);
    } else if (auto* world = label->GetComponent<engine::TextMesh>()) {
        world->text = NumberFormat::Default(amount, false);
    } else if (auto* canvas = label->GetComponent<engine::Text>()) {
        canvas->text = NumberFormat::Default(amount, false);
    } else {
        LogHelper::LogError("PileUI: the amount object " + label->name() + " of pile " + gameObject()->name() +
                            " needs a RisingNumbers or a text label.");
    }
}

void PileUI::SetFillRate(float newfillRate, double storageAmount, double currencyAmount, float timeToComplete,
                         const engine::Sprite* additionalBoxSprite) {
    // Labels are written before the fill is looked at, since SetFillRate returns early when the
    // number of boxes stays the same and the amount may have changed all the same.
    WriteAmount(storageText.get(), storageAmount);
    WriteAmount(currencyText.get(), currencyAmount);
    SetFillRate(newfillRate, timeToComplete, additionalBoxSprite);
}

void PileUI::SetFillRateStorage(float newfillRate, double storageAmount, float timeToComplete,
                                const engine::Sprite* additionalBoxSprite) {
    WriteAmount(storageText.get(), storageAmount);
    SetFillRate(newfillRate, timeToComplete, additionalBoxSprite);
}

void PileUI::SetFillRateCurrency(float newfillRate, double currencyAmount, float timeToComplete,
                                 const engine::Sprite* additionalBoxSprite) {
    WriteAmount(currencyText.get(), currencyAmount);
    SetFillRate(newfillRate, timeToComplete, additionalBoxSprite);
}

int PileUI::GetFillAmount(float rate) const {
    const float n = static_cast<float>(static_cast<int>(boxes.size()) - 1);
    // The cast rounds down: with 11 boxes n is 10, so a rate of 0.55 gives 5.5 and then 5. The
    // curve's result is clamped because it may leave 0..1.
    const float share = useCurve ? std::clamp(activationCurve.Evaluate(rate), 0.0f, 1.0f) * n : rate * n;
    // Casting NaN or infinity to int is undefined, so such a share counts as 0.
    return std::isfinite(share) ? static_cast<int>(share) : 0;
}

void PileUI::SetFillRate(float newFillRate, float timeToComplete, const engine::Sprite* additionalBoxSprite) {
    if (!init) {
        // The pile as placed in the scene counts as full.
        init = true;
        // A first call that also works out to this number therefore returns early and leaves the
        // boxes as placed.
        currentFillAmount = static_cast<int>(boxes.size()) - 1;
    }
    // Clamping would let NaN through, so it is replaced first; infinity becomes 0 as well, not
    // full.
    float rate = std::isfinite(newFillRate) ? newFillRate : 0.0f;
    rate = std::clamp(rate, 0.0f, 1.0f);
    int t = GetFillAmount(rate);
    if (t == 0 && rate > 0.0f) t = 1; // any goods at all show a box
    if (t == currentFillAmount) return;

    // Whatever runs would go on lighting boxes towards its own old target.
    StopCoroutine(fill_);
    fill_ = {};
    // Put as a negation so that NaN takes this branch too, along with zero, negative and infinite
    // times.
    if (!(timeToComplete > 0.0f && std::isfinite(timeToComplete))) {
        SetBoxesAtOnce(t, additionalBoxSprite, true);
    } else if (gameObject()->activeInHierarchy()) {
        // The early return above ensures the difference is not 0. Going from 2 to 5 boxes in 3 s
        // gives d = 1 s.
        const float d = timeToComplete / static_cast<float>(std::abs(t - currentFillAmount));
        fill_ = StartCoroutine(FillSequence(d, currentFillAmount, t));
    } else {
        SetBoxesAtOnce(t, additionalBoxSprite, false);
    }
    currentFillAmount = t;
}

void PileUI::SetBoxesAtOnce(int t, const engine::Sprite* additionalBoxSprite, bool fromTop) {
    const int count = static_cast<int>(boxes.size());
    for (int k = 0; k < count; ++k) {
        const int i = fromTop ? count - 1 - k : k;
        BoxUI* box = boxes[static_cast<size_t>(i)].get();
        if (!box) continue;
        const bool lit = i < t;
        // Only boxes about to change from dark to lit get the new sprite, so goods already lying
        // there keep theirs. `active` must be read before SetActive overwrites it.
        if (lit && !box->active && additionalBoxSprite) box->SetSprite(additionalBoxSprite);
        box->SetActive(lit);
    }
}

engine::Routine PileUI::FillSequence(float d, int o, int t) {
    const int last = static_cast<int>(boxes.size()) - 1;
    if (t > 0) {
        // Starts at box 0, not at o, because a sequence stopped halfway may have left boxes below
        // o dark. Those get no delay: from 2 to 5, boxes 0 and 1 wait 0 s and boxes 2 to 4 wait d
        // each.
        for (int i = 0; i <= t - 1 && i <= last; ++i) {
            if (BoxUI* box = boxes[static_cast<size_t>(i)].get()) Switch(*box, true);
            co_await engine::WaitSeconds{i < o ? 0.0f : d};
        }
    }
    // Clears from the top down to t with half the delay. From 5 to 2 with d = 1 s, boxes 5, 4, 3
    // and 2 wait 0.5 s each, 2 s in all; boxes above o wait 0 s.
    for (int i = last; i >= t; --i) {
        if (BoxUI* box = boxes[static_cast<size_t>(i)].get()) Switch(*box, false);
        co_await engine::WaitSeconds{i > o ? 0.0f : d / 2.0f};
    }
}

void PileUI::SetBoxSprites(const engine::Sprite* sprite) {
    if (!sprite) return;
    for (const engine::Ref<BoxUI>& box : boxes)
        if (box) box->SetSprite(sprite);
}

void PileUI::SetBoxSprites(const std::vector<const engine::Sprite*>& sprites) {
    if (sprites.empty()) return;
    for (const engine::Ref<BoxUI>& box : boxes)
        if (box) box->SetSprite(PellickExtensions::ArrayExtensions::GetRandom(sprites));
}

void PileUI::UpdateSortingLayer() {
    if (auto* layer = GetComponent<InitialLayerHelper>()) layer->SetLayerForCurrentPosition();
}

void PileUI::SetActive(bool active) { Show(mainContainer.get(), active); }

} // namespace vellora
