#pragma once
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteArt.h"

namespace vellora::engine {

// Which sprite names each atlas or sheet holds, with the style their
// generated pictures take. A name resolves only in a group that lists it, so
// lookups that must miss do miss.
class SpriteManifest {
public:
    struct Entry {
        std::string name;
        SpriteArt::Style style = SpriteArt::Style::Auto;
    };

    // Adds names to a group, creating the group on first use. A name already
    // in the group keeps its place and takes the new style.
    void Add(std::string_view group, std::string_view name, SpriteArt::Style style = SpriteArt::Style::Auto);
    void Add(std::string_view group, std::initializer_list<std::string_view> names,
             SpriteArt::Style style = SpriteArt::Style::Auto);

    // Creates an empty group, so that lookups in it miss rather than find no
    // group at all.
    void AddGroup(std::string_view group);

    bool HasGroup(std::string_view group) const;
    bool Contains(std::string_view group, std::string_view name) const;
    // The style of a listed name, with Auto already resolved from the name;
    // nothing when the group does not list it.
    std::optional<SpriteArt::Style> Find(std::string_view group, std::string_view name) const;

    // Groups and their entries in the order they were added.
    std::vector<std::string> Groups() const;
    const std::vector<Entry>& Entries(std::string_view group) const;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept;
    };
    using Index = std::unordered_map<std::string, size_t, Hash, std::equal_to<>>;
    struct Group {
        std::string name;
        std::vector<Entry> entries;
        Index byName;
    };
    const Group* FindGroup(std::string_view group) const;
    Group& GroupFor(std::string_view group);

    std::vector<Group> groups_;
    Index groupIndex_;
};

} // namespace vellora::engine
