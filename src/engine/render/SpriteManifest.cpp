/*
 * Stores sprite names by group in insertion order and looks them up through two levels of index.
 * groupIndex_ holds positions in groups_, and each group's byName holds positions in its entries;
 * nothing is removed or reordered, so those positions stay right as the vectors grow. Adding goes
 * through GroupFor, which creates a missing group, while queries go through FindGroup, which does
 * not.
 */
#include "engine/render/SpriteManifest.h"

#include "engine/Fnv1a.h"

namespace vellora::engine {

size_t SpriteManifest::Hash::operator()(std::string_view s) const noexcept { return Fnv1a::Hash32(s); }

// The reference lasts only until another group is created, since groups_ may then reallocate.
SpriteManifest::Group& SpriteManifest::GroupFor(std::string_view group) {
    auto it = groupIndex_.find(group);
    if (it == groupIndex_.end()) {
        // The size before the push_back is the position the new group is about to take.
        it = groupIndex_.emplace(std::string(group), groups_.size()).first;
        groups_.push_back({std::string(group), {}, {}});
    }
    return groups_[it->second];
}

void SpriteManifest::AddGroup(std::string_view group) { GroupFor(group); }

void SpriteManifest::Add(std::string_view group, std::string_view name, SpriteArt::Style style) {
    Group& g = GroupFor(group);
    if (auto e = g.byName.find(name); e != g.byName.end()) {
        g.entries[e->second].style = style;
        return;
    }
    g.byName.emplace(std::string(name), g.entries.size());
    g.entries.push_back({std::string(name), style});
}

void SpriteManifest::Add(std::string_view group, std::initializer_list<std::string_view> names,
                         SpriteArt::Style style) {
    for (std::string_view n : names) Add(group, n, style);
}

const SpriteManifest::Group* SpriteManifest::FindGroup(std::string_view group) const {
    const auto it = groupIndex_.find(group);
    return it == groupIndex_.end() ? nullptr : &groups_[it->second];
}

bool SpriteManifest::HasGroup(std::string_view group) const { return FindGroup(group) != nullptr; }

bool SpriteManifest::Contains(std::string_view group, std::string_view name) const {
    const Group* g = FindGroup(group);
    return g && g->byName.find(name) != g->byName.end();
}

std::optional<SpriteArt::Style> SpriteManifest::Find(std::string_view group, std::string_view name) const {
    const Group* g = FindGroup(group);
    if (!g) return std::nullopt;
    const auto it = g->byName.find(name);
    if (it == g->byName.end()) return std::nullopt;
    const SpriteArt::Style s = g->entries[it->second].style;
    // Auto is resolved on each query and stays stored as Auto, which is what Entries shows.
    return s == SpriteArt::Style::Auto ? SpriteArt::GuessStyle(name) : s;
}

std::vector<std::string> SpriteManifest::Groups() const {
    std::vector<std::string> names;
    names.reserve(groups_.size());
    for (const Group& g : groups_) names.push_back(g.name);
    return names;
}

const std::vector<SpriteManifest::Entry>& SpriteManifest::Entries(std::string_view group) const {
    // Static, so the returned reference outlives the call.
    static const std::vector<Entry> kNone;
    const Group* g = FindGroup(group);
    return g ? g->entries : kNone;
}

} // namespace vellora::engine
