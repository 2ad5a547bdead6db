#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/engine.hpp"
#include "sdk/core/modules/installed_modules.hpp"

namespace od::sdk {

/// Platforms are constructed without arguments, unless their base declares `using Argument = ...;` (a value or a
/// pointer) for the one that its manager passes.
template <class Base>
struct PlatformFactory {
    using Type = std::unique_ptr<Base> (*)();
};

template <class Base>
requires requires {
    typename Base::Argument;
}
struct PlatformFactory<Base> {
    using Type = std::unique_ptr<Base> (*)(typename Base::Argument);
};

/// The adapters of one service, from which its manager chooses. An engine module, filled by
/// src/game/register_platforms.cpp.
template <class Base>
class Platforms {
public:
    struct Class {
        std::string_view name;
        std::string_view packageBundle;
        typename PlatformFactory<Base>::Type create;
    };

    /// Both texts must outlive the engine.
    template <class Platform>
    void Add(std::string_view name, std::string_view packageBundle) {
        const auto create = [](auto... argument) -> std::unique_ptr<Base> {
            return std::make_unique<Platform>(argument...);
        };
        _classes.push_back({name, packageBundle, create});
    }

    /// The adapter of the first installed module of that kind whose name contains `namePart`, or null.
    const Class* GetModuleClassType(ModuleType type, std::string_view namePart = "") const {
        const ModuleInfo* info = Use<InstalledModules>().Find(type, namePart);
        for (const Class& candidate : _classes) {
            if (info && candidate.packageBundle == info->packageBundle) return &candidate;
        }
        return nullptr;
    }

    /// The first adapter that was added, whether or not its module is installed; null when there is none.
    const Class* GetModuleClassTypeFromBase() const { return _classes.empty() ? nullptr : &_classes.front(); }

    /// The adapters of all installed modules, provided that one of those is of that kind.
    std::vector<const Class*> GetModuleClassTypes(ModuleType type) const {
        return Use<InstalledModules>().Find(type) ? Installed() : std::vector<const Class*>();
    }

    /// An instance of `found`, or of the do-nothing platform when that is null.
    template <class Dummy, class... Argument>
    static std::unique_ptr<Base> Create(const Class* found, Argument... argument) {
        if (found) return found->create(argument...);
        return std::make_unique<Dummy>(argument...);
    }

private:
    std::vector<const Class*> Installed() const {
        std::vector<const Class*> installed;
        for (const Class& candidate : _classes) {
            if (Use<InstalledModules>().HasBundle(candidate.packageBundle)) installed.push_back(&candidate);
        }
        return installed;
    }

    std::vector<Class> _classes;
};

/// The usual choice of a manager: the adapter of the installed module of that kind, else the do-nothing platform.
template <class Base, class Dummy, class... Argument>
std::unique_ptr<Base> CreatePlatform(ModuleType type, Argument... argument) {
    return Platforms<Base>::template Create<Dummy>(Use<Platforms<Base>>().GetModuleClassType(type), argument...);
}

}  // namespace od::sdk
