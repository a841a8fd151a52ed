#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

/// `Cubic` is cubic capacity. Nitro alone adds no horsepower: it arms the race's nitro button.
enum class PartKind { Turbo, Nitro, Exhaust, Ecu, Filter, Cubic, Intercooler };

inline constexpr std::size_t kPartKindCount = 7;

/// One value for each kind of part, looked up by the kind.
template <class Value>
struct PerPartKind {
    std::array<Value, kPartKindCount> values{};

    constexpr Value& operator[](PartKind kind) { return values.at(static_cast<std::size_t>(kind)); }
    constexpr const Value& operator[](PartKind kind) const
    {
        return values.at(static_cast<std::size_t>(kind));
    }

    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
};

/// What sets one kind of part apart from the others.
struct PartKindInfo {
    PartKind kind;
    std::string_view word;     ///< Names the kind in the save files.
    int levels;                ///< In the catalogue; the workshop offers the first `kOfferedLevels`.
    double priceDivisor;       ///< A level costs the turbo of that level divided by this.
    double gainPerLevel;       ///< Per cent.
    std::string_view picture;  ///< Of a part of this kind.
    std::string_view icon;     ///< Of the kind itself, in the workshop's strip.
    std::string_view buttonId; ///< Of that icon.
};

inline constexpr int kOfferedLevels = 30;
inline constexpr int kMaxPartLevel = 31;

// clang-format off
inline constexpr PerPartKind<PartKindInfo> kPartKinds{{{
    {PartKind::Turbo, "turbo", 31, 1, 5,
     "images/improvements/turbo1.png", "images/improvements/turbo.png", "improveturbo"},
    {PartKind::Nitro, "nitro", 31, 2, 2,
     "images/improvements/nos1.png", "images/improvements/nos.png", "improvenitro"},
    {PartKind::Exhaust, "exhaust", 30, 4.5, 0.75,
     "images/improvements/eksatmisi1.png", "images/improvements/eksatmisi.png", "improveexhaust"},
    {PartKind::Ecu, "ecu", 31, 2.5, 1.5,
     "images/improvements/ecu1.png", "images/improvements/ecu.png", "improveecu"},
    {PartKind::Filter, "filter", 31, 5.5, 0.25,
     "images/improvements/filtro1.png", "images/improvements/filtro.png", "improvefiltro"},
    {PartKind::Cubic, "cubic", 31, 4, 1,
     "images/improvements/yperkivismos1.png", "images/improvements/yperkivismos.png", "improvekyvika"},
    {PartKind::Intercooler, "intercooler", 30, 5, 0.5,
     "images/improvements/intercooler1.png", "images/improvements/intercooler.png", "improvecooler"},
}}};
// clang-format on

} // namespace game
