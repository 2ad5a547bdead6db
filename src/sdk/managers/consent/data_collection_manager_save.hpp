#pragma once

#include "sdk/core/save/save_class.hpp"

namespace od::sdk {

/// The numbers of the enumerations of the same names.
struct DataCollectionManagerSave {
    static inline int ConsentStatus = 0;
    static inline int GDPRComplianceResult = 0;

    static void SetInitialValues();

    OD_SAVE_CLASS("Qorvane.MarketingSDK.Core.DataCollection.DataCollectionManagerSave", Synced, ConsentStatus,
                  GDPRComplianceResult);
};

}  // namespace od::sdk
