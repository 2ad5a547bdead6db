#pragma once

#include "engine/core/enum_names.hpp"

namespace od {

// The numbers are stored in saves and remote values.

OD_ENUM(ConsumableItemType, Gold = 0, Health = 1, Rainbow = 2, Hammer = 3, SkipItTicket = 4);

OD_ENUM(ProgressItemType, Level = 0, Star = 1, Fruit = 2, Score = 3, ProgressiveFruit = 4, Cherry = 5, Strawberry = 6,
        BlueBerry = 7, Lemon = 8, Apple = 9, Orange = 10, Pear = 11, Pomegranate = 12, Mango = 13, Melon = 14,
        Watermelon = 15, ProgressLevel = 100);

/// An `Infinite` amount counts minutes of unlimited use.
OD_ENUM(CountType, Amount = 0, Infinite = 1);

/// What a reward animation in the menu shows.
OD_ENUM(MenuOperationType, GoldProcess = 0, UnlimitedHealth = 1, LevelEndProgressiveEvent = 2, TournamentRank = 3,
        LevelChestProgress = 4, StarChestProgress = 5, PiggyBank = 6, ChestProgress = 7, SkipItTicketProcess = 8);

}  // namespace od
