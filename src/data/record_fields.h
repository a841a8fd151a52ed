#pragma once

#include "data/coins.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

/// Says why a save file's text is not a record that the game can use.
class DamagedRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A place in a save file's JSON. A record describes its file once, in these terms, and that one
/// description both reads and writes it:
///
///     file["globalinfo"][1]["chosencar"].map(chosencar, 1, kCarCount);
///
/// Reading throws `DamagedRecord` for a field that is missing or outside its bounds. A field that the game
/// never reads may be missing, or hold anything: it is kept as it is, and written with its start value
/// only where it is missing.
class RecordFields {
public:
    enum class Direction {
        Read,
        Write,
        Skip,
        /// Writes each field as wide as play could make it, so that a file can be judged by the most room
        /// that a save of it would ever take.
        Widest,
    };

    /// Far longer than any text that the game writes into a record: a name or a label that a screen shows,
    /// or a picture's path. A longer one is damage, since it is none of the game's and laying it out would
    /// stall the screen that shows it.
    static constexpr std::size_t kLongestText = 1000;

    RecordFields(nlohmann::json& document, Direction direction) : RecordFields(&document, direction, "record")
    {}

    RecordFields operator[](std::string_view key) const;
    /// Rows count from 1.
    RecordFields operator[](int row) const;

    void map(int& value, int least = 0, int most = std::numeric_limits<int>::max()) const;
    void map(double& value) const;
    void mapPositive(double& value) const;
    /// A figure that a screen prints: `least` or more, and below a million.
    void mapFigure(double& value, double least = 0) const;
    /// Stored as 0 or 1.
    void map(bool& flag) const;
    void map(Coins& coins) const;
    /// At most `kLongestText` characters.
    void map(std::string& text) const;
    /// The same, for a text that play replaces with one of the game's own.
    void mapLabel(std::string& text) const;

    template <class Enum>
    requires std::is_enum_v<Enum>
    void map(Enum& value, Enum first, Enum last) const
    {
        auto code = static_cast<int>(value);
        map(code, static_cast<int>(first), static_cast<int>(last));
        value = static_cast<Enum>(code);
    }

    /// A field that the game never reads: it starts with this value and keeps whatever the file holds.
    void reserve(double start) const;
    void reserve(std::string_view start) const;
    void reserveEmptyList() const;
    /// This place, for mapping start values that the game never reads: once it is filled, it is left alone.
    RecordFields reserved() const;

private:
    RecordFields(nlohmann::json* place, Direction direction, std::string_view name);
    /// A place that the file lacks, when reading. Mapping it throws; reserving it does nothing.
    RecordFields missing(std::string_view key) const;
    /// A place left as it is.
    RecordFields skipped() const;

    bool writing() const { return direction_ == Direction::Write || widening(); }
    bool widening() const { return direction_ == Direction::Widest; }
    bool skipping() const { return direction_ == Direction::Skip; }
    /// `widest` stands for the field when widening.
    void mapNumber(double& value, double least, double most, double widest) const;
    /// Within bounds that play keeps to as well.
    void mapWhole(double& value, double least, double most) const;
    /// Throws when the file lacks this place.
    void requirePresent() const;
    void require(bool usable) const;

    nlohmann::json* place_; ///< Nothing where the file lacks the place.
    Direction direction_;
    std::string_view name_; ///< The nearest key, for error messages. The document owns it.
    std::string lacking_;   ///< The first key that the file lacks on the way here.
};

} // namespace game
