#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "analytics/events/event_enums.hpp"

namespace od::analytics {

struct UserProperties {
    std::string propertyName;
    std::int64_t propertyAmount = 0;

    static void Describe(auto& self, auto& member) {
        member("property_name", self.propertyName);
        member("property_amount", self.propertyAmount);
    }
};

struct Currency {
    std::string currencyName;
    std::int64_t currencyAmount = 0;

    static void Describe(auto& self, auto& member) {
        member("currency_name", self.currencyName);
        member("currency_amount", self.currencyAmount);
    }
};

/// The base of what a game tells about its player with every event.
struct UserData {
    std::string userDataAppName;
    std::int64_t userDataVersion = 1;
    /// While this has a value, the client brings it up to date for every event.
    std::optional<NetworkReach> networkReachability;

    static void Describe(auto& self, auto& member) {
        member("user_data_app_name", self.userDataAppName);
        member("user_data_version", self.userDataVersion);
        member("network_reachability", self.networkReachability);
    }
};

/// The same for the frequent events, which carry less.
struct UserDataLite : UserData {};

template <std::derived_from<UserData> Base>
struct HyperCasual : Base {
    UserProperties level;

    static void Describe(auto& self, auto& member) {
        Base::Describe(self, member);
        member("level", self.level);
    }
};
using HyperCasualUserData = HyperCasual<UserData>;
using HyperCasualLiteUserData = HyperCasual<UserDataLite>;

/// A user-data record of any type, shared with its maker, whose later changes show in later events.
struct SharedUserData {
    template <std::derived_from<UserData> Record>
    SharedUserData(std::shared_ptr<Record> shared) : record(*shared), common(std::move(shared)) {}

    AnalyticData record;
    std::shared_ptr<UserData> common;
};

}  // namespace od::analytics
