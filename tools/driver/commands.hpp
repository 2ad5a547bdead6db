#pragma once

#include "driver/driver.hpp"

namespace od::drive {

// One group of commands a file. All are added before the scene is built.

/// wait, clock, focus, pause, network, quit
void AddLifeCycleCommands(Driver& driver);
/// tap, touch, type, controls
void AddInputCommands(Driver& driver);
/// texts, language, shot
void AddPictureCommands(Driver& driver);
/// signals, send
void AddSignalCommands(Driver& driver);
/// screens, show
void AddScreenCommands(Driver& driver);
/// saved, stored, user
void AddSavedCommand(Driver& driver);
void AddRemoteKeysCommand(Driver& driver);
void AddNotificationsCommand(Driver& driver);
void AddBoardCommand(Driver& driver);
void AddStatsCommand(Driver& driver);

}  // namespace od::drive
