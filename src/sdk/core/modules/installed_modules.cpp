/*
 * Matches the modules that the settings select against the package list of this build, once, in
 * the constructor. The result is kept by module type, and the lookups read nothing else.
 */
#include "sdk/core/modules/installed_modules.hpp"

#include <algorithm>

#include "engine/core/data.hpp"
#include "engine/core/log.hpp"
#include "sdk/core/settings.hpp"

namespace od::sdk {
namespace {

// When reading fails, the error is logged and the list stays empty, so each selected bundle then
// gets the warning below.
std::vector<ModuleInfo> LoadPackage() {
    std::vector<ModuleInfo> package;
    RunLogged("the module list", [&] { package = InstalledModules::ReadPackage(); });
    return package;
}

}  // namespace

InstalledModules::InstalledModules() {
    const std::vector<ModuleInfo> package = LoadPackage();
    for (const ModuleSelection& selection : Settings::Get().modules) {
        if (!selection.toggle) continue;
        for (const ModuleInfo& info : package) {
            const bool selected = std::ranges::count(selection.packageBundle, info.packageBundle) > 0;
            if (selected) _modules[selection.type].push_back(info);
        }
        // Checked after the matching above, since HasBundle sees just what has been added so far.
        for (const std::string& bundle : selection.packageBundle) {
            if (!HasBundle(bundle))
                Log::Warning("The settings select \"{}\", which is no module of this build", bundle);
        }
    }
}

std::vector<ModuleInfo> InstalledModules::ReadPackage() {
    std::vector<ModuleInfo> package;
    for (const Data& entry : Data::Load("ProductionPackageInfo")["moduleInfos"].Items()) {
        package.push_back({entry["name"].As<std::string>(), entry["packageBundle"].As<std::string>()});
    }
    return package;
}

std::span<const ModuleInfo> InstalledModules::OfType(ModuleType type) const {
    const auto found = _modules.find(type);
    // The span points into the map, which does not change after construction, so it is valid as
    // long as this object.
    return found == _modules.end() ? std::span<const ModuleInfo>() : found->second;
}

const ModuleInfo* InstalledModules::Find(ModuleType type, std::string_view namePart) const {
    for (const ModuleInfo& info : OfType(type)) {
        // An empty namePart is found in any name, so the default gives the first module of the
        // type.
        if (info.name.find(namePart) != std::string::npos) return &info;
    }
    return nullptr;
}

bool InstalledModules::HasBundle(std::string_view packageBundle) const {
    return std::ranges::count(GetInstalledModuleBundles(), packageBundle) > 0;
}

// Ordered by type value; a bundle selected under two types appears twice.
std::vector<std::string> InstalledModules::GetInstalledModuleBundles() const {
    std::vector<std::string> bundles;
    for (const auto& [type, infos] : _modules) {
        for (const ModuleInfo& info : infos) bundles.push_back(info.packageBundle);
    }
    return bundles;
}

}  // namespace od::sdk
