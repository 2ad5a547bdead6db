#pragma once

#include <string>

#include "features/store/store_items.hpp"

namespace od {

/// A titled stretch of the store's list. It gives its node the height that it needs.
class StoreRegionBase : public Component {
public:
    static constexpr float kWidth = 984;

    explicit StoreRegionBase(ProductAreaVisualData visual) : _visual(std::move(visual)) {}

    int Order() const { return _visual.order; }
    /// An override adds its cards after this.
    void OnCreate() override;

protected:
    /// Adds a node under what is there, or beside it while the row has room.
    Node& AddCard(std::string name, Vec2 size);

private:
    ProductAreaVisualData _visual;
    float _rowTop = 0;
    float _rowWidth = kWidth;
};

/// One card for each product of an area, which must outlive the region.
template <class Card>
class StoreRegionWithProducts final : public StoreRegionBase {
public:
    using Area = ProductAreaData<typename Card::Product>;

    explicit StoreRegionWithProducts(const Area* area) : StoreRegionBase(area->visualData), _area(area) {}
    void OnCreate() override;

private:
    const Area* _area;
};

using StoreBundleRegion = StoreRegionWithProducts<BundleStoreItem>;
using StoreConsumableRegion = StoreRegionWithProducts<ConsumableStoreItem>;

/// Sells the no-ads product by itself.
class StoreNoAdsRegion final : public StoreRegionBase {
public:
    using StoreRegionBase::StoreRegionBase;

    /// Shows the current price.
    void UpdateIAP();
    void OnCreate() override;

private:
    Handle<CostArea> _costArea;
};

}  // namespace od
