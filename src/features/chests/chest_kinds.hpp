#pragma once

#include <string_view>
#include <utility>

#include "app/common/ref.hpp"
#include "features/chests/chest_data.hpp"
#include "features/chests/configured_queue.hpp"

namespace od {

/// A kind of chest whose contents are drawn at opening. It numbers its chests with a saved index.
class AGenericChestSO {
public:
    AGenericChestSO(ChestType type, Ref<int> index) : _type(type), _index(std::move(index)) {}
    virtual ~AGenericChestSO() = default;

    /// The next chest of this kind.
    IndexedSavedChestData GenerateChest(const DiffInfo& diffInfo);
    virtual const ChestConfig& GetConfigByIndex(int index) const = 0;

private:
    virtual int IndexAfter(int index) const = 0;

    ChestType _type;
    Ref<int> _index;
};

/// Every chest of the kind has the same configuration.
class GenericChestSO final : public AGenericChestSO {
public:
    GenericChestSO(ChestType type, Ref<int> index, const Data& config);

    const ChestConfig& GetConfigByIndex(int /*index*/) const override { return _config; }

private:
    int IndexAfter(int index) const override;

    ChestConfig _config;
};

/// Its chests take the configurations of a queue in turn, and go on from `repeatAfter` at its end.
class QueueChestSO final : public AGenericChestSO {
public:
    QueueChestSO(ChestType type, Ref<int> index, const Data& defaults)
        : AGenericChestSO(type, std::move(index)), _configs(defaults) {}

    void SetParams(std::string_view listJson, std::string_view queueJson, std::string_view source) {
        _configs.SetParams(listJson, queueJson, source);
    }
    const ChestConfig& GetConfigByIndex(int index) const override { return _configs.At(index); }

private:
    int IndexAfter(int index) const override;

    ConfiguredQueue<ChestConfig, DefaultsQueueRepeatConstrained> _configs;
};

}  // namespace od
