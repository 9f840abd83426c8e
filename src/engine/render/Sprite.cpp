/*
 * Keeps one Sprite for each pair of name and style in a map filled on demand; the size, border and
 * pivot come from SpriteArt without a picture being drawn.
 */
#include "engine/render/Sprite.h"

#include <memory>
#include <unordered_map>

namespace vellora::engine {
namespace {

struct Key {
    std::string name;
    SpriteArt::Style style;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    size_t operator()(const Key& k) const noexcept {
        return std::hash<std::string>()(k.name) * 31u + static_cast<size_t>(k.style);
    }
};

} // namespace

// The pivot reads name_, not the parameter, which has been moved from by then; name_ is declared
// first and so is ready.
Sprite::Sprite(std::string name, SpriteArt::Style style)
    : name_(std::move(name)), style_(style), border_(SpriteArt::SliceBorder(style)),
      pivot_(SpriteArt::Pivot(name_, style)) {
    const SpriteArt::Size size = SpriteArt::PictureSize(name_, style_);
    width_ = size.width;
    height_ = size.height;
}

const Sprite* Sprite::Get(std::string_view name, SpriteArt::Style style) {
    // Pointers are handed out to every renderer: the sprites live as long as
    // the process.
    static std::unordered_map<Key, std::unique_ptr<Sprite>, KeyHash> sprites;
    // Resolved before the key is built, so asking with Auto and asking with the guessed style give
    // the same pointer.
    if (style == SpriteArt::Style::Auto) style = SpriteArt::GuessStyle(name);
    Key key{std::string(name), style};
    auto it = sprites.find(key);
    if (it == sprites.end()) it = sprites.emplace(key, std::make_unique<Sprite>(key.name, style)).first;
    return it->second.get();
}

const Sprite* Sprite::Missing() { return Get(SpriteArt::kMissingSpriteName, SpriteArt::Style::Missing); }

} // namespace vellora::engine
