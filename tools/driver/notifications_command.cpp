#include <nlohmann/json.hpp>

#include "driver/commands.hpp"
#include "services/notifications/notification_center.hpp"

namespace od::drive {

void AddNotificationsCommand(Driver& driver) {
    driver.AddCommand("notifications", [](const Data& /*request*/, Json& answer) {
        Json& scheduled = answer["scheduled"] = Json::array();
        for (const services::SystemNotification& entry : Use<services::NotificationCenter>().Scheduled()) {
            scheduled.push_back({{"id", entry.id.value_or(0)},
                                 {"title", entry.title},
                                 {"body", entry.text},
                                 {"data", entry.intentData ? Json(*entry.intentData) : Json()},
                                 {"channel", entry.channel},
                                 {"at", entry.fireTime.Format("yyyy-MM-ddTHH:mm:ss")}});
        }
    });
}

}  // namespace od::drive
