#pragma once

#include "data/career.h"
#include "data/driving_options.h"

/// Achievements are numbered from 1: two for the street, then every badge of each championship in turn.
namespace game::achievement {

inline constexpr int kFirstWin = 1;
inline constexpr int kFirstLoss = 2;
inline constexpr int kFirstBadge = 3;
inline constexpr int kCount = kFirstBadge - 1 + kChampionshipCount * kBadgeCount;

constexpr int forBadge(int champnumber, int badge)
{
    return kFirstBadge + (champnumber - 1) * kBadgeCount + badge - 1;
}

constexpr bool isBadge(int number)
{
    return number >= kFirstBadge;
}

constexpr int championshipOf(int number)
{
    return (number - kFirstBadge) / kBadgeCount + 1;
}

constexpr int badgeOf(int number)
{
    return (number - kFirstBadge) % kBadgeCount + 1;
}

} // namespace game::achievement
