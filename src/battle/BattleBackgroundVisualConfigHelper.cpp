/*
 * Turns 1-based team positions into world positions for one arena layout and switches its slot
 * markers and content. Both position getters go through PointPosition, so champions and enemies
 * share one bounds check and one fallback. Positions are read from the points' transforms at each
 * call.
 */
#include "battle/BattleBackgroundVisualConfigHelper.h"

#include <string>

#include "core/LogHelper.h"
#include "engine/render/SpriteRenderer.h"

namespace vellora {
namespace {

std::optional<engine::Vec3> PointPosition(const std::vector<engine::Ref<engine::GameObject>>& points, int pos,
                                          const char* what) {
    // The test for pos >= 1 comes first because a negative pos cast to size_t would become huge.
    // With 3 points, pos 3 reads index 2, while pos 4 logs and falls back to index 0.
    if (pos >= 1 && static_cast<size_t>(pos) <= points.size() && points[static_cast<size_t>(pos) - 1])
        return points[static_cast<size_t>(pos) - 1]->transform()->position();
    LogHelper::LogError(std::string(what) + std::to_string(pos) + " in Battlemap not defined");
    if (points.empty() || !points.front()) return std::nullopt;
    return points.front()->transform()->position();
}

} // namespace

void BattleBackgroundVisualConfigHelper::Init() {
    // Blanks the sprite but leaves the point itself active, as GetEnemyPosition still reads its
    // transform.
    for (const auto& point : enemyPositionPoints)
        if (point)
            if (auto* marker = point->GetComponent<engine::SpriteRenderer>()) marker->sprite = nullptr;
}

std::optional<engine::Vec3> BattleBackgroundVisualConfigHelper::GetChampionPosition(int pos) const {
    return PointPosition(championPositionPoints, pos, "Championposition ");
}

std::optional<engine::Vec3> BattleBackgroundVisualConfigHelper::GetEnemyPosition(int pos) const {
    return PointPosition(enemyPositionPoints, pos, "Enemyposition ");
}

void BattleBackgroundVisualConfigHelper::ChampionPointSetSelectable(int pos, bool selectable) {
    // Unlike the position getters, a position out of range is ignored without a log or fallback,
    // so no other slot's marker changes.
    if (pos < 1 || static_cast<size_t>(pos) > championPositionPoints.size()) return;
    const auto& point = championPositionPoints[static_cast<size_t>(pos) - 1];
    if (!point) return;
    if (auto* marker = point->GetComponent<engine::SpriteRenderer>()) marker->SetEnabled(selectable);
}

void BattleBackgroundVisualConfigHelper::SetActive(bool active) {
    if (contentContainer) contentContainer->SetActive(active);
}

} // namespace vellora
