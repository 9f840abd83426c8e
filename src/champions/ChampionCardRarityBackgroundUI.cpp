/*
 * Paints a card's background in a rarity's colour, or in a fixed locked colour, with at most one
 * decoration visible. A single blend coroutine at a time may write the colour, so both entry
 * points stop it before they set a new one.
 */
#include "champions/ChampionCardRarityBackgroundUI.h"

#include "champions/RarityCatalog.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace vellora {

void ChampionCardRarityBackgroundUI::HideDecorations() {
    for (engine::GameObject* d : {decorationCommon.get(), decorationGreat.get(), decorationRare.get(),
                                  decorationEpic.get(), decorationLegendary.get()})
        if (d) d->SetActive(false);
}

void ChampionCardRarityBackgroundUI::Init(Rarity rarity, bool animated) {
    HideDecorations();
    engine::GameObject* shown = nullptr;
    switch (rarity) {
    case Rarity::Common: shown = decorationCommon.get(); break;
    case Rarity::Great: shown = decorationGreat.get(); break;
    case Rarity::Rare: shown = decorationRare.get(); break;
    case Rarity::Epic: shown = decorationEpic.get(); break;
    case Rarity::Legendary: shown = decorationLegendary.get(); break;
    }
    if (shown) shown->SetActive(true);
    if (!backgroundImage) return;
    // The blend starts from whatever colour is on screen, so interrupting a running one causes no
    // jump.
    const engine::Color target = RarityCatalog::GetBaseColorForRarity(rarity);
    if (gameObject()->activeInHierarchy()) StopCoroutine(blend_);
    blend_ = {};
    if (animated && gameObject()->activeInHierarchy()) blend_ = StartCoroutine(Blend(backgroundImage->color, target));
    else backgroundImage->color = target;
}

// Without stopping the blend, its next frame would overwrite the locked colour.
void ChampionCardRarityBackgroundUI::InitLocked() {
    HideDecorations();
    if (gameObject()->activeInHierarchy()) StopCoroutine(blend_);
    blend_ = {};
    if (backgroundImage) backgroundImage->color = kLockedColor;
}

// Halfway, at 0.25 of 0.5 seconds, the two colours mix evenly; the final assignment makes the
// result exact, since the last frame usually oversteps the end.
engine::Routine ChampionCardRarityBackgroundUI::Blend(engine::Color from, engine::Color to) {
    float t = 0.0f;
    while (t < kBlendTime) {
        if (backgroundImage) backgroundImage->color = engine::Color::Lerp(from, to, t / kBlendTime);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    if (backgroundImage) backgroundImage->color = to;
}

} // namespace vellora
