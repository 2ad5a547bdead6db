#pragma once

#include "engine/scene/component.hpp"
#include "features/store/store_product_data.hpp"

namespace od {

class BadgeArea;
class CostArea;
class Image;
class StoreRewardItemWidget;
class Text;

/// A product's card. All of it is the button, and its node is named after the product.
class BaseStoreItem : public Component {
public:
    /// The card whose product the player wants.
    static inline Event<BaseStoreItem*> OnItemClicked;

    const BaseStoreProductData& ProductData() const { return *_productData; }
    /// Shakes the price, which the player cannot pay.
    void Refuse();

    /// An override builds its view after this.
    void OnCreate() override;

protected:
    /// `product` must outlive the card.
    void SetProduct(const BaseStoreProductData& product);

    Handle<Image> _background;
    Handle<Image> _costBackground;
    Handle<CostArea> _costArea;
    Handle<BadgeArea> _badgeArea;

private:
    const BaseStoreProductData* _productData = nullptr;
};

class BundleStoreItem final : public BaseStoreItem {
public:
    using Product = BundleProductData;
    static constexpr Vec2 kSize{984, 530};

    void SetData(const BundleProductData& bundle);
    void OnCreate() override;

private:
    void ShowRewards(const BundleProductData& bundle);

    Handle<Node> _picture;
    Handle<Node> _rewardItemsLayout;
    Handle<Text> _titleTextLoc;
};

class ConsumableStoreItem final : public BaseStoreItem {
public:
    using Product = ConsumableProductData;
    static constexpr Vec2 kSize{312, 450};

    void SetData(const ConsumableProductData& pack);
    void OnCreate() override;

private:
    Handle<StoreRewardItemWidget> _rewardItemWidget;
};

}  // namespace od
