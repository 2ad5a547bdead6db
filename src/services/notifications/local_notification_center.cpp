/*
 * Keeps scheduled notifications sorted by time, posts them once due and saves the schedule to a
 * file. Changes only set `_changed`; the file is written at the end of a frame or when the focus
 * changes. `PostDue` moves due entries from `_scheduled` to `_displayed`, from where `Open` and
 * the dismiss methods take them.
 */
#include "services/notifications/local_notification_center.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/platform/main_loop.hpp"
#include "engine/storage/files.hpp"

namespace od::services {
namespace {

// An entry without an id equals no `int`, so it is never erased here.
bool EraseId(std::vector<SystemNotification>& notifications, int id) {
    return std::erase_if(notifications, [id](const SystemNotification& entry) { return entry.id == id; }) > 0;
}

}  // namespace

LocalNotificationCenter::LocalNotificationCenter(PostPermission permission)
    : _file(Engine::Current().DataDir() / "services/notification_schedule.json"), _permission(permission) {
    Load();
    Listen(Engine::Current().AfterFocusChanged, [this] { SaveIfChanged(); });
    // A background tick is treated as a frame end, so due notifications are posted and changes
    // saved then too.
    Listen<BackgroundTick>([this] { OnPhase(Phase::FrameEnd); });
}

void LocalNotificationCenter::Load() {
    try {
        const auto text = ReadFile(_file, kLargestStateFile);
        if (!text) return;
        const DateTime now = Engine::Current().GetClock().Now();
        // The whole file is parsed before the first entry is scheduled, so a malformed one leaves
        // the schedule empty rather than half filled.
        for (auto& stored : FromJson<std::vector<SystemNotification>>(Data::Parse(*text, _file.filename()))) {
            if (stored.fireTime > now) Schedule(std::move(stored));
        }
        // `Schedule` has set the flag for entries that came from the file itself. Expired ones
        // stay in the file until the next save.
        _changed = false;
    } catch (const std::runtime_error& error) {
        Log::Error("The notification schedule starts empty: {}", error.what());
        RunLogged("moving the schedule aside", [this] { MoveAside(_file); });
    }
}

void LocalNotificationCenter::SaveIfChanged() {
    // Clearing the flag first means that a failed save is tried again only after another change.
    if (!std::exchange(_changed, false)) return;
    try {
        ReplaceFile(_file, ToJson(_scheduled));
    } catch (const StorageError& error) {
        if (IsNewWriteFailure(_file)) Log::Error("The notification schedule was not saved: {}", error.what());
    }
}

void LocalNotificationCenter::RequestPermission() {
    // Only the first request has an effect; the answer arrives through the posted action, and
    // until then the state is pending.
    if (_permission != PostPermission::NotRequested) return;
    _permission = PostPermission::RequestPending;
    Engine::Current().Post(Guard([this] { _permission = PostPermission::Allowed; }));
}

void LocalNotificationCenter::OpenSettings() {
    Log::Info("Notifications are switched on and off in the desktop's own settings.");
}

int LocalNotificationCenter::Schedule(SystemNotification notification) {
    while (!notification.id) {
        // `_lastId` starts at 0 in each run, so ids loaded from the file have to be skipped: with
        // 1 and 2 scheduled, the first pick is 3.
        if (std::ranges::count(_scheduled, ++_lastId, &SystemNotification::id) == 0) notification.id = _lastId;
    }
    const int id = *notification.id;
    EraseId(_scheduled, id);
    // Keeps the list sorted, which `PostDue` relies on when it looks only at the front. Entries
    // with equal times stay in the order they were scheduled.
    const auto place = std::ranges::upper_bound(_scheduled, notification.fireTime, {}, &SystemNotification::fireTime);
    _scheduled.insert(place, std::move(notification));
    _changed = true;
    return id;
}

void LocalNotificationCenter::CancelScheduled(int id) {
    // `|=` keeps an earlier unsaved change when this id is not found.
    _changed |= EraseId(_scheduled, id);
}

void LocalNotificationCenter::CancelAllScheduled() {
    _changed |= !std::exchange(_scheduled, {}).empty();
}

void LocalNotificationCenter::DismissDisplayed(int id) {
    EraseId(_displayed, id);
}

void LocalNotificationCenter::Open(int id) {
    const auto tapped = std::ranges::find(_displayed, id, &SystemNotification::id);
    if (tapped == _displayed.end()) return;
    // Copied before the erase below, which ends the entry's life.
    _lastOpened = *tapped;
    if (tapped->autoCancel) _displayed.erase(tapped);
}

void LocalNotificationCenter::OnPhase(Phase phase) {
    if (phase != Phase::FrameEnd) return;
    PostDue();
    SaveIfChanged();
}

void LocalNotificationCenter::PostDue() {
    const Engine& engine = Engine::Current();
    while (!_scheduled.empty() && _scheduled.front().fireTime <= engine.GetClock().Now()) {
        // A copy, since the cancel below erases the front entry. `Schedule` gave it an id, so the
        // cancel does remove it and the loop moves on.
        const SystemNotification due = _scheduled.front();
        CancelScheduled(due.id.value_or(0));
        // The entry has already left the schedule, so without permission or a registered channel
        // it is dropped, not held back.
        if (_permission != PostPermission::Allowed || !_channels.contains(due.channel)) continue;
        _displayed.push_back(due);
        if (!engine.HasFocus()) Use<Desktop>().ShowNotification(due.title, due.text);
        // Raised last, when the lists are up to date; the loop looks at the front afresh
        // afterwards, so a handler may schedule or cancel.
        Received.Raise(due);
    }
}

}  // namespace od::services
