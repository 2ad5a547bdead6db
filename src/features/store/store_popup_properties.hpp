/*
 * Holds the values that whoever opens a store popup hands to it. Every constructor argument has a
 * default, so a popup can also be opened without a particular need or origin.
 */
#pragma once

#include <string>

#include "ui/framework/screens/screen_properties.hpp"

namespace od {

struct StorePopupProps : WindowProperties {
    explicit StorePopupProps(std::string from = {}, int reason = -1, int amount = -1)
        : openedFrom(std::move(from)), consumableReason(reason), requiredAmount(amount) {}

    std::string openedFrom;
    /// The `ConsumableItemType` that is lacking, or -1.
    int consumableReason;
    /// How much of it is needed, or -1.
    int requiredAmount;
};

struct StoreNeedGoldPopupProperties : WindowProperties {
    explicit StoreNeedGoldPopupProperties(int amount = 0) : requiredAmount(amount) {}

    // The whole amount needed, not the missing part; the popup subtracts the player's gold itself.
    int requiredAmount;
};

struct StoreBundlePopupProperties : WindowProperties {
    explicit StoreBundlePopupProperties(int index = 0, std::string from = {})
        : bundleQueueIndex(index), openedFrom(std::move(from)) {}

    // Both position and origin must match, so the same bundle opened from two places counts as two
    // different requests. Properties of another type fail the cast and are never the same.
    bool SameAs(const ScreenProperties& other) const override {
        const auto* bundle = dynamic_cast<const StoreBundlePopupProperties*>(&other);
        return bundle && bundle->bundleQueueIndex == bundleQueueIndex && bundle->openedFrom == openedFrom;
    }

    int bundleQueueIndex;
    std::string openedFrom;
};

}  // namespace od
