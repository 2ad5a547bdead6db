#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/modules/module_type.hpp"

namespace od::sdk {

/// One entry of assets/data/ProductionPackageInfo.json, the list of modules that this build holds.
struct ModuleInfo {
    std::string name;
    /// The name under which the module's platforms are registered and the settings select it.
    std::string packageBundle;
};

/// The modules that the settings switch on, by the kind under which they do. An engine module.
class InstalledModules {
public:
    InstalledModules();

    /// The modules of this build. Throws `DataError` when the list is missing or wrong.
    static std::vector<ModuleInfo> ReadPackage();

    /// In the order of the settings' entries.
    std::span<const ModuleInfo> OfType(ModuleType type) const;
    /// The first module of that kind whose name contains `namePart`, or null.
    const ModuleInfo* Find(ModuleType type, std::string_view namePart = "") const;
    bool HasBundle(std::string_view packageBundle) const;
    std::vector<std::string> GetInstalledModuleBundles() const;

private:
    std::map<ModuleType, std::vector<ModuleInfo>> _modules;
};

}  // namespace od::sdk
