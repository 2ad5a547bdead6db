/*
 * Keeps one asset for each sprite id until the program ends, and hands out sprites that point to
 * it. The first sprite with an id loads the file and reads size and border from its root tag;
 * later ones find the asset in the registry. An id without a usable file keeps its asset too, with
 * a zero size, so it is reported once and not looked for again. Sprites made from pixels get
 * assets that no id leads to.
 */
#include "engine/render/sprite.hpp"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/core/assets.hpp"
#include "engine/core/data.hpp"
#include "engine/core/missing_assets.hpp"
#include "engine/core/strings.hpp"
#include "engine/render/sprite_asset.hpp"

namespace od {
namespace {

struct Registry {
    // A deque, because adding at its end leaves the earlier assets where they are, and sprites and
    // the map hold pointers to them.
    std::deque<SpriteAsset> assets;
    std::map<std::string, SpriteAsset*, std::less<>> byId;

    SpriteAsset& Add() { return assets.emplace_back(SpriteAsset{.index = assets.size()}); }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

constexpr std::string_view kArtFolder = "art", kEnding = ".svg";

std::string FileOf(std::string_view id) {
    return fmt::format("{}/{}{}", kArtFolder, id, kEnding);
}

/// The rest of the file is looked at only when the sprite is drawn.
std::string_view RootTag(std::string_view svg) {
    // Goes from one '>' to the next until a piece contains the root. In `<?xml version="1.0"?><svg
    // width="24">` the first piece is the declaration, and the second gives `<svg width="24"`,
    // without the closing bracket.
    while (!svg.empty()) {
        const std::size_t end = svg.find('>');
        const std::string_view tag = svg.substr(0, end);
        if (const std::size_t start = tag.find("<svg"); start != std::string_view::npos) return tag.substr(start);
        if (end == std::string_view::npos) break;
        svg.remove_prefix(end + 1);
    }
    return {};
}

std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t at = tag.find(opening);
    if (at == std::string_view::npos) return {};

    const std::string_view value = tag.substr(at + opening.size());
    std::vector<float> numbers;
    for (const std::string_view word : Split(value.substr(0, value.find('"')), ' ')) {
        // Words that are not numbers are left out, so callers check the count before they use the
        // values.
        if (const auto number = ParseNumber<float>(word)) numbers.push_back(*number);
    }
    return numbers;
}

Vec2 ReadSize(std::string_view tag) {
    const auto width = NumbersOf(tag, "width");
    const auto height = NumbersOf(tag, "height");
    if (width.size() == 1 && height.size() == 1) return {width[0], height[0]};
    const auto viewBox = NumbersOf(tag, "viewBox");
    // The last two numbers are the size: "0 0 32 48" gives 32 by 48.
    return viewBox.size() == 4 ? Vec2(viewBox[2], viewBox[3]) : Vec2();
}

void Load(SpriteAsset& asset) {
    if (Sprite::Exists(asset.id)) asset.svg = AssetFiles::Read(FileOf(asset.id)).value_or("");
    const std::string_view tag = RootTag(asset.svg);
    const Vec2 size = ReadSize(tag);
    // Put as a negation so that NaN is refused as well. The size stays zero, and the atlas draws
    // nothing for it.
    if (!(size.x > 0 && size.y > 0)) return MissingAssets::Report("sprite", asset.id);
    asset.size = size;
    if (const auto slice = NumbersOf(tag, "data-slice"); slice.size() == 4) {
        asset.border = {slice[0], slice[1], slice[2], slice[3]};
    }
}

}  // namespace

Sprite::Sprite(std::string_view id) {
    if (id.empty()) return;
    Registry& registry = TheRegistry();
    if (const auto known = registry.byId.find(id); known != registry.byId.end()) {
        _asset = known->second;
        return;
    }
    _asset = &registry.Add();
    _asset->id = id;
    registry.byId.emplace(id, _asset);
    Load(*_asset);
}

Sprite Sprite::Read(const Data& data) {
    const auto id = data.As<std::string>();
    // An empty id passes, as it stands for no sprite.
    if (!id.empty() && !Exists(id)) data.Fail(fmt::format("there is no sprite \"{}\"", id));
    return id;
}

Sprite Sprite::FromPixels(Vec2 size, std::function<Bitmap()> produce) {
    Sprite sprite;
    // Not entered in the map, so each call makes a new asset, and the sprites of two calls are
    // never equal.
    sprite._asset = &TheRegistry().Add();
    sprite._asset->size = size;
    sprite._asset->produce = std::move(produce);
    return sprite;
}

bool Sprite::Exists(std::string_view id) {
    // Ids can come from saves and remote values, and must not lead out of the art folder.
    if (id.starts_with('/') || id.find("..") != std::string_view::npos) return false;
    return AssetFiles::Exists(FileOf(id));
}

std::vector<Sprite> Sprite::List(std::string_view folder) {
    std::vector<Sprite> sprites;
    const std::string under = fmt::format("{}/{}", kArtFolder, folder);
    for (const std::string_view file : AssetFiles::List(under, kEnding, /*inSubfolders=*/true)) {
        // Cuts off the folder with its slash and the ending: "art/items/gold.svg" has 18
        // characters, of which 18 - 3 - 1 - 4 = 10 remain, "items/gold". Making the sprite also
        // loads it if its id is new.
        sprites.emplace_back(file.substr(kArtFolder.size() + 1, file.size() - kArtFolder.size() - 1 - kEnding.size()));
    }
    std::ranges::sort(sprites, {}, &Sprite::Id);
    return sprites;
}

const std::string& Sprite::Id() const {
    static const std::string none;
    return _asset ? _asset->id : none;
}

Vec2 Sprite::Size() const {
    return _asset ? _asset->size : Vec2();
}

Insets Sprite::Border() const {
    return _asset ? _asset->border : Insets();
}

}  // namespace od
