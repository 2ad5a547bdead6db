/*
 * Schedules local notifications with the system's notification centre and keeps its own list of
 * pending ones beside it. In queue mode new notifications wait in that list and are scheduled when
 * the app loses focus; otherwise they are scheduled at once, if notifications are enabled. Leaving
 * writes the notifications worth keeping to a file, and returning empties the list and rebuilds it
 * from that file according to the mode flags. On the way to the system a notification passes the
 * quiet-window check, which may move its time, refuse it or evict a less important one. Initialize
 * has to come first: sending, cancelling and dismissing do nothing but warn before it.
 */
#include "sdk/adapters/local_notifications/vireo_local_notification_platform.hpp"

#include <limits>
#include <ranges>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/storage/preferences.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/remote_config/remote_config_manager.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/managers/notifications/quiet_window.hpp"

namespace od::sdk {
namespace {

using Mode = NotificationOperatingMode;

// The mode is a set of bits, and one shared bit is enough. The settings are read on each call, so
// a changed mode takes effect at the next check.
bool ModeHas(Mode flag) {
    return (static_cast<int>(Settings::Get().notificationMode) & static_cast<int>(flag)) != 0;
}

DateTime Now() {
    return Engine::Current().GetClock().Now();
}

int IdOf(const services::SystemNotification& notification) {
    return notification.id.value_or(LocalNotificationPlatformBase::kNoId);
}

/// The end of the log lines about a notification's schedule.
std::string TimingOf(const AndroidGameNotification& notification) {
    return fmt::format("\nDelivery time: {}\nDelayed: {}", DeliveryTimeText(notification.fireTime),
                       notification.delayed ? "True" : "False");
}

// Compares each JSON member with each field in lower case, so "Title" and "title" both fill the
// same field, and the later member wins if both occur. Fields without a match keep their defaults
// and unknown members are ignored.
NotificationInfo ReadIgnoringCase(const Data& data) {
    NotificationInfo info;
    for (const auto& member : data.Members()) {
        info.VisitJsonFields([&member](std::string_view key, auto& field) {
            if (ToLower(key) == ToLower(member.first)) ReadJson(member.second, field);
        });
    }
    return info;
}

}  // namespace

// The starting value comes from the preferences. Afterwards RequestSaveLastNotification replaces
// it.
void VireoLocalNotificationPlatformSave::SetInitialValues() {
    LastNotification = Use<Preferences>().GetString("VireoLocalNotification_LastNotificationData");
}

VireoLocalNotificationPlatform::VireoLocalNotificationPlatform(bool isEnabled)
    : LocalNotificationPlatformBase(isEnabled),
      _center(Use<services::NotificationCenter>()),
      _serializer(Engine::Current().DataDir() / DefaultFilename) {
    Listen(MarketingSDK::OnApplicationPreFocus, [this](bool hasFocus) {
        // Acts on gaining focus only, and not until the remote configuration has loaded.
        if (hasFocus && MarketingSDK::RemoteConfig()->IsLoadingCompleted()) RequestSaveLastNotification();
    });
}

// The order matters. The default channel is registered before OnForegrounding can schedule
// restored notifications into it, and the focus state is set before OnFocusChanged starts to act,
// which it does only once InitializeFinished has run. The update cycle starts last, on the rebuilt
// list.
void VireoLocalNotificationPlatform::Initialize(bool /*dataSharable*/) {
    SDKLog::Info("Vireo, local notification starting SDK initialize.");
    const Settings& settings = Settings::Get();
    const GameNotificationChannel channel{settings.defaultNotificationChannelId,
                                          settings.defaultNotificationChannelName,
                                          settings.defaultNotificationChannelDescription};
    SubscribeNotificationChannels({&channel, 1});
    _received = Listen(_center.Received, [this](const auto& received) { OnNotificationReceived(received); });
    // Taken from the engine, so that a first OnFocusChanged repeating the current state is
    // recognised as a repeat.
    _inForeground = Engine::Current().HasFocus();
    InitializeFinished();
    RequestSaveLastNotification();
    OnForegrounding();
    Start(UpdateCycle());
    SDKLog::Info("Vireo, local notification initialized.");
}

bool VireoLocalNotificationPlatform::CheckInitialized(std::string_view tag) const {
    if (!IsInitialized()) SDKLog::Warning("Must call Initialize() first.", tag);
    return IsInitialized();
}

// Enabling goes through the same two steps as leaving and returning, so the list is rebuilt from
// the file. Disabling clears only the system's side and leaves the pending list in place. Before
// initialization only the base class sees the change.
void VireoLocalNotificationPlatform::OnIsEnabledChanged(bool isEnabled) {
    LocalNotificationPlatformBase::OnIsEnabledChanged(isEnabled);
    if (!IsInitialized()) return;
    if (isEnabled) {
        CheckAndSaveNotifications();
        OnForegrounding();
    } else {
        _center.CancelAllScheduled();
        _center.DismissAllDisplayed();
        SDKLog::Info("Canceled scheduled and dismissed displayed notifications because notification is disabled.");
    }
    SDKLog::Info(fmt::format(R"(Changed notification IsEnabled to "{}".)", isEnabled ? "True" : "False"));
}

void VireoLocalNotificationPlatform::OnFocusChanged(bool hasFocus) {
    if (!IsInitialized()) return;
    // The exchange stores the new state and compares it with the old one in a single step. A
    // repeated state must not go through, because a second return would throw away the list and
    // read the file again.
    if (std::exchange(_inForeground, hasFocus) == hasFocus) {
        return Log::Warning("OnFocusChanged : {} - is already called!", hasFocus ? "True" : "False");
    }
    hasFocus ? OnForegrounding() : CheckAndSaveNotifications();
}

void VireoLocalNotificationPlatform::OnShutdown() {
    _received.Stop();
    // With this cleared, OnNotificationReceived ignores whatever might still arrive.
    _inForeground = false;
}

Routine VireoLocalNotificationPlatform::RequestPermission() {
    SDKLog::Info("Notification permission requesting...", "RequestPermission");
    _center.RequestPermission();
    // Ends when the status is anything but pending, so a refusal also completes the routine.
    // Callers read GetPermissionStatus for the answer.
    co_await Until([this] { return GetPermissionStatus() != PermissionStatus::RequestPending; });
    SDKLog::Info("Notification permission requested.", "RequestPermission");
}

PermissionStatus VireoLocalNotificationPlatform::GetPermissionStatus() const {
    switch (_center.Permission()) {
        case services::PostPermission::Allowed: return PermissionStatus::Authorized;
        // Both kinds of refusal become one status, so callers cannot tell from it whether asking
        // again is possible.
        case services::PostPermission::Denied:
        case services::PostPermission::DeniedDontAskAgain: return PermissionStatus::Denied;
        case services::PostPermission::RequestPending: return PermissionStatus::RequestPending;
        case services::PostPermission::NotRequested: break;
    }
    return PermissionStatus::NotDetermined;
}

void VireoLocalNotificationPlatform::SubscribeNotificationChannels(std::span<const GameNotificationChannel> channels) {
    for (const GameNotificationChannel& channel : channels) {
        // Style and privacy are passed on as plain numbers, so the values of those enumerators
        // must agree with what the notification centre expects.
        _center.RegisterChannel(
            {.id = channel.Id,
             .name = channel.Name,
             .description = channel.Description,
             .importance = static_cast<int>(channel.Style),
             .showsBadge = channel.ShowsBadge,
             .showsLights = channel.ShowLights,
             .vibrates = channel.Vibrates,
             .bypassesDoNotDisturb = channel.HighPriority,
             .lockScreenVisibility = static_cast<int>(channel.Privacy),
             .vibrationPattern = {channel.VibrationPattern.begin(), channel.VibrationPattern.end()}});
        SDKLog::Info(fmt::format(R"(Subscribed notification channel with "{}" id.)", channel.Id));
    }
}

void VireoLocalNotificationPlatform::UnsubscribeNotificationChannels(std::span<const std::string> channelIds) {
    for (const std::string& id : channelIds) {
        _center.DeleteChannel(id);
        SDKLog::Info(fmt::format(R"(Unsubscribed notification channel with "{}" id.)", id));
    }
}

// Returns the id under which the notification can later be cancelled, or kNoId if the platform is
// not initialized or the notification ended up without an id.
int VireoLocalNotificationPlatform::SendNotification(const NotificationRequest& request) {
    if (!CheckInitialized()) return kNoId;
    const auto orDefault = [](const std::string& text, const std::string& fallback) {
        return text.empty() ? fallback : text;
    };
    AndroidGameNotification notification;
    notification.channel = orDefault(request.channelId, Settings::Get().defaultNotificationChannelId);
    notification.title = request.title;
    notification.text = request.body;
    notification.intentData = request.data;
    // Cuts the time down to whole milliseconds: 10:00:00.1237 becomes 10:00:00.123.
    notification.fireTime = request.deliveryTime - request.deliveryTime.TimeOfDay() % std::chrono::milliseconds(1);
    // A request without a badge number gets 0, which still counts as a badge and so keeps
    // NumberBadges from numbering the list. Only -1 leaves the number empty.
    notification.number = request.badgeNumber.value_or(0);
    if (notification.number == -1) notification.number.reset();  // the system's way of saying "no badge"
    notification.smallIcon = orDefault(request.smallIcon, "icon_small");
    notification.largeIcon = orDefault(request.largeIcon, "icon_large");
    notification.priority = request.priority;

    const int id = IdOf(CheckAndScheduleNotification(std::move(notification), request.reschedule));
    // Logs the time that was asked for, which can differ from the scheduled one if the quiet
    // window moved it.
    SDKLog::Info(fmt::format(R"(Created notification with "{}" id. Delivery time: {})", id,
                             DeliveryTimeText(request.deliveryTime)));
    return id;
}

// The notification joins the pending list whatever happens: scheduled, waiting in the queue, held
// while disabled, or refused by the quiet window. One refused here stays unscheduled and gets no
// new id. The reference returned points into the list's entry, so use it before anything can
// remove that entry.
const AndroidGameNotification& VireoLocalNotificationPlatform::CheckAndScheduleNotification(
    AndroidGameNotification notification, bool reschedule) {
    if (IsEnabled() && !ModeHas(Mode::Queue)) {
        if (CheckRestrictTime(notification)) ScheduleNotification(notification);
    } else if (!notification.id) {
        notification.id = NewId();
    }
    SDKLog::Debug(fmt::format(
        "Added notification with {} id to PendingNotifications. PendingNotifications count: {}. Delivery time: {}",
        IdOf(notification), _pending.size() + 1, DeliveryTimeText(notification.fireTime)));
    // Appended after the quiet-window check, so MakeRoomAmongDelayed does not count a new
    // notification against itself.
    _pending.push_back(std::make_shared<PendingNotification>(PendingNotification{std::move(notification), reschedule}));
    return _pending.back()->notification;
}

int VireoLocalNotificationPlatform::NewId() const {
    constexpr int kLargestId = std::numeric_limits<int>::max();
    // The clock's ticks are the seed, so two calls within one tick start from the same number. The
    // loop then steps upwards past ids in the pending list: with 41 taken it tries 42. The
    // remainder keeps the id below the largest int, so adding one cannot overflow and the search
    // wraps round to 0.
    auto id = static_cast<int>(Random(static_cast<std::uint64_t>(Now().Ticks())).Next() % kLargestId);
    // Many are sent within one tick of the clock.
    const auto isTaken = [&id](const Entry& entry) { return entry->notification.id == id; };
    while (std::ranges::any_of(_pending, isTaken)) id = (id + 1) % kLargestId;
    return id;
}

void VireoLocalNotificationPlatform::ScheduleNotification(AndroidGameNotification& notification) {
    // The id returned by the centre replaces any earlier one, and later cancelling relies on it.
    notification.id = _center.Schedule(notification);
    notification.scheduled = true;
    SDKLog::Debug(fmt::format(R"(Scheduled notification with "{}" id.{})", IdOf(notification), TimingOf(notification)));
}

// Returns true if the notification may be scheduled, after moving its time if needed, and false if
// it must be skipped. A time outside the quiet window passes unchanged.
bool VireoLocalNotificationPlatform::CheckRestrictTime(AndroidGameNotification& notification) {
    const NotificationPeriodTime& period = Settings::Get().notificationPeriodTime;
    const auto delay = IsInsideRestrictTime(period, notification.fireTime);
    if (!delay) return true;
    const auto skip = [&notification](std::string_view reason) {
        SDKLog::Info(fmt::format(R"(Skipped notification with "{}" id because {})", IdOf(notification), reason),
                     "CheckRestrictTime");
        return false;
    };
    // Tested before making room, so that a notification that cannot be deferred does not push out
    // another.
    if (notification.priority < 0) return skip("this notification is not deferrable.");
    if (!MakeRoomAmongDelayed(notification)) return skip("max queue count has been reached.");
    // With a delay of 9 hours and 12 random minutes, a delivery at 23:00 moves to 08:12 the next
    // day.
    notification.fireTime = notification.fireTime + *delay + GetAddRandomMinutes(period);
    notification.delayed = true;
    return true;
}

// Limits how many pending notifications may be delayed. With a limit of 2 and delayed priorities 1
// and 3, a newcomer of priority 2 evicts the 1, while a newcomer of priority 1 is refused, since a
// tie favours the one already there. With a limit of 0 and nothing delayed there is no one to
// evict, so the answer is false.
bool VireoLocalNotificationPlatform::MakeRoomAmongDelayed(const AndroidGameNotification& notification) {
    Entry lowest;
    int delayedCount = 0;
    for (const Entry& entry : _pending) {
        // The notification may already be in the list, as it is when ScheduleQueued checks it, and
        // must not count or evict itself.
        if (!entry->notification.delayed || &entry->notification == &notification) continue;
        ++delayedCount;
        if (!lowest || entry->notification.priority < lowest->notification.priority) lowest = entry;
    }
    if (delayedCount < Settings::Get().notificationPeriodTime.maxQueueCount) return true;
    if (!lowest || lowest->notification.priority >= notification.priority) return false;

    // The local pointer shares ownership, so the entry stays alive for the cancel and the log line
    // after it has left the list.
    std::erase(_pending, lowest);
    _center.CancelScheduled(IdOf(lowest->notification));
    SDKLog::Info(fmt::format(R"(Removed notification with "{}" id from PendingNotifications because higher priority )"
                             R"(notification with "{}" id is sent.)",
                             IdOf(lowest->notification), IdOf(notification)),
                 "CheckRestrictTime");
    return true;
}

// Runs when the app loses focus, and when notifications are enabled again. Queued ones are
// scheduled first, because the scheduled flag helps decide what goes into the file.
void VireoLocalNotificationPlatform::CheckAndSaveNotifications() {
    if (ModeHas(Mode::Queue)) ScheduleQueued();
    std::vector<AndroidGameNotification> toSave;
    for (const Entry& entry : _pending) {
        // If returning does not clear the system's schedule, all entries qualify. If it does, an
        // entry qualifies only when clearing is followed by rescheduling and the entry itself
        // asked for that.
        const bool survivesReturn =
            !ModeHas(Mode::ClearOnForegrounding) || (ModeHas(Mode::RescheduleAfterClearing) && entry->reschedule);
        // While notifications are disabled nothing gets scheduled, so unscheduled entries are
        // saved too and not lost.
        if (survivesReturn && (entry->notification.scheduled || !IsEnabled())) toSave.push_back(entry->notification);
    }
    _serializer.Serialize(toSave);
    SDKLog::Info(fmt::format("{} notification(s) saved to disk.", toSave.size()));
}

void VireoLocalNotificationPlatform::ScheduleQueued() {
    const DateTime earliest = Now() + MinimumNotificationTime;
    // Unscheduled notifications due sooner than the minimum lead time are dropped. With a lead of
    // 2 seconds, one due in 1 second goes and one due in 3 stays.
    std::erase_if(_pending, [earliest](const Entry& entry) {
        return !entry->notification.scheduled && entry->notification.fireTime < earliest;
    });

    std::vector<Entry> skipped;
    // Walks a copy from back to front, because the check can evict entries from the real list. An
    // entry evicted on an earlier turn is recognised by its absence there and is not checked
    // again.
    for (const Entry& entry : std::vector(_pending.rbegin(), _pending.rend())) {
        const bool wasEvicted = std::ranges::count(_pending, entry) == 0;
        if (!wasEvicted && !CheckRestrictTime(entry->notification)) skipped.push_back(entry);
    }
    // Numbering comes after the quiet window has settled the delivery times, which decide the
    // order, and before scheduling, so that the system receives the numbers.
    const bool numbered = NumberBadges();
    for (const Entry& entry : _pending | std::views::reverse) {
        const bool waits = !entry->notification.scheduled && std::ranges::count(skipped, entry) == 0;
        if (waits && IsEnabled()) ScheduleNotification(entry->notification);
        if (numbered) entry->notification.number.reset();  // they are numbered afresh next time
    }
}

bool VireoLocalNotificationPlatform::NumberBadges() {
    const auto hasBadge = [](const Entry& entry) { return entry->notification.number.has_value(); };
    // One badge set by a caller is enough to leave the whole list alone, so automatic and explicit
    // numbers do not mix.
    if (!Settings::Get().autoBadging || std::ranges::any_of(_pending, hasBadge)) return false;
    // A stable sort keeps the existing order for equal times. It reorders the pending list itself,
    // not a copy.
    std::ranges::stable_sort(_pending, {}, [](const Entry& entry) { return entry->notification.fireTime; });
    for (int badge = 1; const Entry& entry : _pending) {
        // Scheduled entries are passed over without using up a number: with deliveries at 9, 10
        // and 11 and the middle one already scheduled, the others get 1 and 2.
        if (!entry->notification.scheduled) entry->notification.number = badge++;
    }
    return true;
}

void VireoLocalNotificationPlatform::OnForegrounding() {
    SDKLog::Info(fmt::format("OnForegrounding PendingNotification Count: {}", _pending.size()));
    // The list is rebuilt from the file, so whatever CheckAndSaveNotifications did not write is
    // gone after this line.
    _pending.clear();
    _center.DismissAllDisplayed();
    const std::vector<AndroidGameNotification> saved = _serializer.Deserialize();
    if (ModeHas(Mode::ClearOnForegrounding)) {
        _center.CancelAllScheduled();
        SDKLog::Info("Canceled all scheduled notifications.");
        // Clearing without rescheduling ends here with an empty list, and the saved entries are
        // not used.
        if (!ModeHas(Mode::RescheduleAfterClearing)) return;
    }
    for (const AndroidGameNotification& notification : saved) {
        // Entries whose time has come or gone while the app was away are left out.
        if (notification.fireTime > Now()) Restore(notification);
    }
}

void VireoLocalNotificationPlatform::Restore(const AndroidGameNotification& saved) {
    constexpr std::string_view kTag = "OnForegrounding";
    // Puts the saved notification back under its old id without scheduling it. The scheduled flag
    // is not in the file, so it has to be set here.
    const auto keep = [&](bool reschedule, bool scheduled) {
        _pending.push_back(std::make_shared<PendingNotification>(PendingNotification{saved, reschedule}));
        _pending.back()->notification.scheduled = scheduled;
    };
    if (!ModeHas(Mode::ClearOnForegrounding)) {
        // Nothing was cleared, so what the system still has stays in the next file too.
        keep(false, std::ranges::count(_center.Scheduled(), saved.id, &services::SystemNotification::id) > 0);
    } else if (saved.delayed && IsInsideAddMaxHours(Settings::Get().notificationPeriodTime, Now())) {
        // A delayed notification is dropped for good if the player returns within the window
        // checked above: it goes neither to the system nor to the list.
        SDKLog::Info(fmt::format("Canceled notification with \"{}\" id.\nBecause the delivery time: {} between "
                                 "NotificationEndTime and NotificationAddTime.",
                                 IdOf(saved), DeliveryTimeText(saved.fireTime)),
                     kTag);
    } else if (IsEnabled()) {
        // Goes through the quiet-window check again, starting from the saved time, and stays
        // marked for rescheduling so that the next save keeps it.
        const AndroidGameNotification& again = CheckAndScheduleNotification(saved, true);
        SDKLog::Info(fmt::format(R"(Rescheduled notification with "{}" id.{})", IdOf(again), TimingOf(again)), kTag);
    } else {
        // Held unscheduled while notifications are disabled. CheckAndSaveNotifications will write
        // it out again.
        keep(true, false);
        SDKLog::Info(
            fmt::format(R"(Added notification with "{}" id to PendingNotifications.{})", IdOf(saved), TimingOf(saved)),
            kTag);
    }
}

// Looks once a second for queued notifications whose time has passed while the app is running, and
// reports them as expired. The mode is tested on each pass, so the loop idles outside queue mode
// but does not end.
Routine VireoLocalNotificationPlatform::UpdateCycle() {
    for (;;) {
        if (ModeHas(Mode::Queue)) {
            // Iterates over a copy because the event's listeners may send or cancel notifications
            // and so change the list. An erase count of 0 means the entry was already removed
            // during this pass, and it is then not reported.
            for (const Entry& entry : std::vector(_pending.rbegin(), _pending.rend())) {
                if (entry->notification.fireTime >= Now() || std::erase(_pending, entry) == 0) continue;
                SDKLog::Info(fmt::format("Removed notification with {} id from PendingNotifications.",
                                         IdOf(entry->notification)),
                             "UpdateCycle");
                OnLocalNotificationExpired.Raise(entry->ToInfo());
            }
        }
        co_await Seconds(1);
    }
}

void VireoLocalNotificationPlatform::OnNotificationReceived(const services::SystemNotification& received) {
    // In the background the list is left alone; it is rebuilt on return.
    if (!_inForeground) return;
    const auto found =
        std::ranges::find(_pending, received.id, [](const Entry& entry) { return entry->notification.id; });
    if (found != _pending.end()) {
        // The details are copied out before the entry is erased, and the event is raised last, so
        // listeners see a list that no longer holds the delivered notification.
        const NotificationInfo info = (*found)->ToInfo();
        _pending.erase(found);
        OnLocalNotificationDelivered.Raise(info);
    }
    SDKLog::Info(fmt::format(R"(Received vireo notification with "{}" id.)", IdOf(received)));
}

void VireoLocalNotificationPlatform::CancelNotification(int id) {
    if (!CheckInitialized()) return;
    _center.CancelScheduled(id);
    // The entry must leave the list as well as the system. In queue mode it would otherwise still
    // be scheduled when the app loses focus.
    std::erase_if(_pending, [id](const Entry& entry) { return entry->notification.id == id; });
    SDKLog::Debug(fmt::format(R"(Canceled notification with "{}" id.)", id));
}

void VireoLocalNotificationPlatform::CancelAllNotifications() {
    if (!CheckInitialized()) return;
    _center.CancelAllScheduled();
    _pending.clear();
    SDKLog::Info("Canceled all notifications.");
}

// Removes only what is on display; the pending list and the system's schedule are unchanged.
void VireoLocalNotificationPlatform::DismissNotification(int id) {
    if (!CheckInitialized()) return;
    _center.DismissDisplayed(id);
    SDKLog::Info(fmt::format(R"(Dismissed notification with "{}" id.)", id));
}

void VireoLocalNotificationPlatform::DismissAllNotifications() {
    if (!CheckInitialized()) return;
    _center.DismissAllDisplayed();
    SDKLog::Info("Dismissed all notifications.");
}

void VireoLocalNotificationPlatform::RequestSaveLastNotification() {
    const auto opened = _center.LastOpened();
    SDKLog::Info("Last notification id from native : " + (opened ? std::to_string(IdOf(*opened)) : "null"));
    // The opened notification is wrapped in a fresh pending record just to reuse ToInfo, so fields
    // of our own such as the reschedule flag have their defaults. With none opened the text "null"
    // is stored, which replaces an earlier notification instead of leaving it to be read again.
    const std::string json = opened ? ToJson(PendingNotification{{*opened}}.ToInfo()) : "null";
    SDKLog::Info("Saved last notification. Notification info : " + json);
    VireoLocalNotificationPlatformSave::LastNotification = json;
    SaveManager::SaveClass<VireoLocalNotificationPlatformSave>();
}

// Empty text, a JSON null and text that cannot be parsed all give no value, and only the last is
// logged as an error.
std::optional<NotificationInfo> VireoLocalNotificationPlatform::GetLastNotificationInfo() const {
    const std::string& json = VireoLocalNotificationPlatformSave::LastNotification;
    if (json.empty()) return std::nullopt;
    try {
        const Data data = Data::Parse(json, "LastNotification");
        if (!data.IsNull()) return ReadIgnoringCase(data);
    } catch (const DataError& error) {
        SDKLog::Error(fmt::format("Cannot deserialize saved notification info. Exception : {}", error.what()));
    }
    return std::nullopt;
}

std::optional<std::string> VireoLocalNotificationPlatform::GetOpenedNotificationData() const {
    const auto info = GetLastNotificationInfo();
    // No value can mean either that no notification was opened or that the opened one carried no
    // data.
    return info ? info->Data : std::nullopt;
}

}  // namespace od::sdk
