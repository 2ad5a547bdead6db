/*
 * Keeps one piece drawn ahead and hands it out when the next is asked for. The announced piece is
 * held as a slot of the pool, or as a plain index once its pool has been replaced. Slots depend on
 * the pool's order, so growth only appends.
 */
#include "gameplay/levels/spawn_system.hpp"

#include <algorithm>
#include <utility>

#include "engine/scene/engine.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "gameplay/orchardrop_save_data.hpp"

namespace od {
namespace {

constexpr int kLargestGrownIndex = 4;

}  // namespace

SpawnSystem::SpawnSystem(std::vector<int> pool) : _spawnPool(std::move(pool)) {
    if (IsSlot(OrchardropSaveData::nextPieceIndex)) _nextSlot = OrchardropSaveData::nextPieceIndex;
}

int SpawnSystem::GetNextPieceIndex(std::optional<int> maxIndex) {
    if (maxIndex) Grow(*maxIndex);
    if (!_nextSlot && !_keptOverIndex) AdjustNextPiece();
    // A kept-over piece comes first, since its slot no longer means anything in the new pool.
    const int index = _keptOverIndex ? *_keptOverIndex : _spawnPool[*_nextSlot];
    _keptOverIndex.reset();
    AdjustNextPiece();
    return index;
}

std::optional<int> SpawnSystem::PeekNextPieceIndex() const {
    if (_keptOverIndex) return _keptOverIndex;
    if (_nextSlot) return _spawnPool[*_nextSlot];
    return std::nullopt;
}

void SpawnSystem::UpdateSpawnPool(std::vector<int> pool) {
    // Without a slot, an earlier kept-over piece stays, so replacing the pool twice in a row still
    // delivers the piece first announced.
    if (_nextSlot) _keptOverIndex = _spawnPool[*_nextSlot];
    _nextSlot.reset();
    _spawnPool = std::move(pool);
}

void SpawnSystem::AdjustNextPiece() {
    Announce(Rng().Range(0, static_cast<int>(_spawnPool.size())));
}

void SpawnSystem::SetNextPieceFromSave(int slot, std::optional<int> maxIndex) {
    // One step at a time, as in play, so that every index is in the slot it had.
    for (int index = 0; maxIndex && index <= std::min(*maxIndex, kLargestGrownIndex); ++index) Grow(index);
    IsSlot(slot) ? Announce(slot) : AdjustNextPiece();
}

void SpawnSystem::ResetNextPieceFromSave() {
    OrchardropSaveData::nextPieceIndex = -1;
}

void SpawnSystem::Grow(int maxIndex) {
    // Goes down from the new index and stops at the first one already present. From 0, 1, 2 with a
    // maximum of 4 it appends 4, then 3; a maximum of 9 is clamped and does the same.
    for (int index = std::clamp(maxIndex, 0, kLargestGrownIndex); index >= 0; --index) {
        if (std::ranges::find(_spawnPool, index) != _spawnPool.end()) return;
        _spawnPool.push_back(index);
    }
}

void SpawnSystem::Announce(int slot) {
    _nextSlot = slot;
    Send<NextPieceIndexChanged>(_spawnPool[slot]);
}

}  // namespace od
