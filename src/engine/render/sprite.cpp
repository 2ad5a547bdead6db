#include "engine/render/sprite.hpp"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/assets.hpp"
#include "engine/core/data.hpp"
#include "engine/core/missing_assets.hpp"
#include "engine/core/strings.hpp"
#include "engine/render/sprite_asset.hpp"

namespace od {
namespace {

struct Registry {
    std::deque<SpriteAsset> assets;
    std::map<std::string, SpriteAsset*, std::less<>> byId;

    SpriteAsset& Add() { return assets.emplace_back(SpriteAsset{.index = assets.size()}); }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

std::filesystem::path ArtDir() {
    return AssetsDir() / "art";
}

std::filesystem::path FileOf(std::string_view id) {
    return ArtDir() / fmt::format("{}.svg", id);
}

/// The rest of the file is read only when the sprite is drawn.
std::string ReadRootTag(const std::filesystem::path& file) {
    std::ifstream input(file);
    for (std::string tag; std::getline(input, tag, '>');) {
        if (const std::size_t start = tag.find("<svg"); start != std::string::npos) return tag.substr(start);
    }
    return {};
}

std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t at = tag.find(opening);
    if (at == std::string_view::npos) return {};

    const std::string_view value = tag.substr(at + opening.size());
    std::vector<float> numbers;
    for (const std::string_view word : Split(value.substr(0, value.find('"')), ' ')) {
        if (const auto number = ParseNumber<float>(word)) numbers.push_back(*number);
    }
    return numbers;
}

Vec2 ReadSize(std::string_view tag) {
    const auto width = NumbersOf(tag, "width");
    const auto height = NumbersOf(tag, "height");
    if (width.size() == 1 && height.size() == 1) return {width[0], height[0]};
    const auto viewBox = NumbersOf(tag, "viewBox");
    return viewBox.size() == 4 ? Vec2(viewBox[2], viewBox[3]) : Vec2();
}

void Load(SpriteAsset& asset) {
    if (Sprite::Exists(asset.id)) asset.svgFile = FileOf(asset.id);
    const std::string tag = ReadRootTag(asset.svgFile);
    const Vec2 size = ReadSize(tag);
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
    if (!id.empty() && !Exists(id)) data.Fail(fmt::format("there is no sprite \"{}\"", id));
    return id;
}

Sprite Sprite::FromPixels(Vec2 size, std::function<Bitmap()> produce) {
    Sprite sprite;
    sprite._asset = &TheRegistry().Add();
    sprite._asset->size = size;
    sprite._asset->produce = std::move(produce);
    return sprite;
}

bool Sprite::Exists(std::string_view id) {
    // Ids can come from saves and remote values, and must not lead out of the art folder.
    if (id.starts_with('/') || id.find("..") != std::string_view::npos) return false;
    std::error_code ignored;
    return std::filesystem::is_regular_file(FileOf(id), ignored);
}

std::vector<Sprite> Sprite::List(std::string_view folder) {
    std::vector<Sprite> sprites;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ArtDir() / folder, ignored)) {
        if (entry.path().extension() != ".svg") continue;
        sprites.emplace_back(entry.path().lexically_relative(ArtDir()).replace_extension().generic_string());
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
