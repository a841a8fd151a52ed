#pragma once

#include "data/numbered.h"
#include "data/part_kind.h"
#include "data/save_file.h"

namespace game {

/// Which parts the player has bought for each car, and which of them are on it.
class FittedParts {
public:
    bool isBought(PartKind kind, int car, int level) const { return bought_[kind][car][level]; }
    /// The level that is on the car, or 0.
    int fittedLevel(PartKind kind, int car) const;
    /// The highest nitro ever bought for the car, which is the one a race fires, or 0.
    int nitrolevel(int car) const;

    /// Books a purchase: the level is bought, and fitted in place of any other.
    void buy(PartKind kind, int car, int level);

    static constexpr SaveFile kFile{"improvementsoncar1.json", SaveFile::Kind::Progress};
    static FittedParts defaults() { return {}; }
    void mapFields(const RecordFields& file);

private:
    /// The file has room for this many cars and levels.
    static constexpr int kRoom = 50;
    using Levels = Numbered<bool, kRoom>;
    using Table = Numbered<Levels, kRoom>;

    static int highest(const Levels& levels);
    static void mapTable(const RecordFields& rows, Table& table);
    static void reserveCount(const RecordFields& list);

    PerPartKind<Table> bought_;
    PerPartKind<Table> active_;
};

} // namespace game
