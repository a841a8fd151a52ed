#pragma once

#include "data/coins.h"
#include "data/numbered.h"
#include "data/part_kind.h"
#include "data/save_file.h"

#include <string>

namespace game {

/// One level of one kind of part.
struct Part {
    std::string name;
    std::string filename; ///< Its picture.
    Coins coinscost;
    double gainpower = 0; ///< Per cent of the car's horsepower; for a nitro, the strength of the boost.
};

/// Every part that the workshop sells ("improvements"), by kind and level.
class PartsCatalogue {
public:
    const Part& part(PartKind kind, int level) const { return parts_[kind][level]; }

    static constexpr SaveFile kFile{"improvements1.json", SaveFile::Kind::Reference};
    static PartsCatalogue defaults();
    void mapFields(const RecordFields& file);

private:
    PerPartKind<Numbered<Part, kMaxPartLevel>> parts_;
};

/// Reserves the unread head that the catalogue's file shares with the fitted parts'.
void reservePartsHead(const RecordFields& file);

} // namespace game
