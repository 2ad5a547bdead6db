/*
 * Loads the catalogue of piece sets and answers lookups on it. The constructor reads the shared
 * rainbow first, then builds each named set through `ReadContainer`, and refuses an empty list.
 * Nothing changes the sets afterwards, so the references and pointers handed out last as long as
 * the catalogue. Set lookups fall back to the first set, while piece and curve lookups answer
 * null.
 */
#include "gameplay/pieces/game_piece_data.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "app/common/app_log.hpp"
#include "engine/core/data.hpp"

namespace od {
namespace {

// `usualRainbow` serves a set without a `rainbow` entry of its own.
GamePieceDataContainer ReadContainer(const Data& data, const RainbowData& usualRainbow) {
    GamePieceDataContainer set{.id = data["id"].As<std::string>(),
                               .name = data["name"].As<std::string>(),
                               .scale = data.Or("scale", 1.0f),
                               .colliderRadius = data["colliderRadius"].As<float>(),
                               .priority = data.Or("priority", 0),
                               .rainbowData = data.Or("rainbow", usualRainbow),
                               .isFaceEnabled = data.Or("isFaceEnabled", false)};
    for (const Data& piece : data["pieces"].Items()) {
        // The count is taken before the piece is added, so `index` equals the position in
        // `pieces`: 0 for the first, 1 for the second.
        set.pieces.push_back({piece["name"].As<std::string>(), piece["sprite"].As<Sprite>(), piece["color"].As<Color>(),
                              set.PieceCount()});
    }
    // A set without pieces fails here too, since no index can be found in it.
    if (!set.GetPieceByIndex(set.rainbowData.index)) data["pieces"].Fail("has no piece of the rainbow's index");
    return set;
}

}  // namespace

RainbowData RainbowData::Read(const Data& data) {
    return {data["index"].As<int>(), data["sprite"].As<Sprite>(), data["color"].As<Gradient>()};
}

const GamePieceData* GamePieceDataContainer::GetPieceByIndex(int index) const {
    return index >= 0 && index < PieceCount() ? &pieces[index] : nullptr;
}

std::vector<Sprite> GamePieceDataContainer::GetSpritesAlloc() const {
    std::vector<Sprite> sprites;
    for (const GamePieceData& piece : pieces) sprites.push_back(piece.sprite);
    return sprites;
}

GamePieceFactoryData::GamePieceFactoryData() {
    const Data catalogue = Data::Load("board/pieces");
    const auto rainbow = catalogue["rainbow"].As<RainbowData>();
    for (const auto& name : catalogue["sets"].As<std::vector<std::string>>()) {
        _containers.push_back(ReadContainer(Data::Load("pieces/" + name), rainbow));
    }
    // `GetContainer` falls back on `front()` and the piece counts dereference the largest and
    // smallest set, so at least one has to exist.
    if (_containers.empty()) catalogue["sets"].Fail("is empty");
    for (const GenericEase ease : {GenericEase::Custom1, GenericEase::Custom2, GenericEase::Custom3}) {
        _customEaseCurves[ease] = catalogue["customEaseCurves"][EnumName(ease)].As<Curve>();
    }
}

const GamePieceDataContainer& GamePieceFactoryData::GetContainer(int index) const {
    if (index >= 0 && index < std::ssize(_containers)) return _containers[index];
    AppLog::Error(fmt::format("Give in index not in the range of 0-{} - given index is {}", _containers.size(), index));
    return _containers.front();
}

const GamePieceDataContainer& GamePieceFactoryData::GetContainer(std::string_view id) const {
    // An unknown id gives -1, which becomes 0, the first set. Unlike the lookup by position, this
    // logs no error.
    return _containers[std::max(GetContainerIndex(id), 0)];
}

int GamePieceFactoryData::GetContainerIndex(std::string_view id) const {
    const auto found = std::ranges::find(_containers, id, &GamePieceDataContainer::id);
    return found == _containers.end() ? -1 : static_cast<int>(found - _containers.begin());
}

std::vector<const GamePieceDataContainer*> GamePieceFactoryData::GetContainersOrdered() const {
    std::vector<const GamePieceDataContainer*> ordered;
    for (const auto& set : _containers) ordered.push_back(&set);
    // Stable, so sets of equal priority keep the catalogue's order: priorities 0, 5, 5 come out as
    // second, third, first.
    std::ranges::stable_sort(ordered, std::greater(), &GamePieceDataContainer::priority);
    return ordered;
}

int GamePieceFactoryData::GetMaximumPieceCount() const {
    return std::ranges::max_element(_containers, {}, &GamePieceDataContainer::PieceCount)->PieceCount();
}

int GamePieceFactoryData::GetMinimumPieceCount() const {
    return std::ranges::min_element(_containers, {}, &GamePieceDataContainer::PieceCount)->PieceCount();
}

std::vector<int> GamePieceFactoryData::NewPieceCounters() const {
    // With 11 pieces in the largest set this gives 12 zeros: 0 to 10 for the pieces and 11 for a
    // merge of two of index 10.
    return std::vector<int>(GetMaximumPieceCount() + 1);
}

const Curve* GamePieceFactoryData::GetCustomEaseCurve(GenericEase ease) const {
    const auto found = _customEaseCurves.find(ease);
    return found == _customEaseCurves.end() ? nullptr : &found->second;
}

}  // namespace od
