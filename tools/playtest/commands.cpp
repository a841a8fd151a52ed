/*
 * Turns one line of text into one line of JSON. runCommand() passes the line to answer(), which
 * looks its first word up in a table and calls the function found there; that function takes the
 * remaining words from the same Arguments. The query and act templates adapt plain functions to
 * the table's one signature: a query answers with what it read, an act with the status after it.
 * Bad input is thrown as an exception and becomes an error object in runCommand().
 */
#include "playtest/commands.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace game {
namespace {

using nlohmann::json;

/// The words after a command's name. Taking one that is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(const std::string& line) : stream_(line) {}

    std::string word()
    {
        std::string word;
        if (!(stream_ >> word))
            throw std::invalid_argument("a word is missing");
        return word;
    }

    template <class Number>
    Number number()
    {
        const std::string text = word();
        const char* end = text.data() + text.size();
        Number value{};
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // The whole word must be used up: 12x stops at the x and is refused, as is +5, since
        // from_chars takes no plus sign. For floats it does accept inf and nan, which the last
        // test turns away.
        if (stop != end || error != std::errc() || !std::isfinite(value))
            throw std::invalid_argument("not a usable number: " + text);
        return value;
    }

    template <class Number>
    Number count()
    {
        const auto value = number<Number>();
        if (value < 0)
            throw std::invalid_argument("the number must not be negative");
        return value;
    }

    /// The rest of the line, inner blanks included.
    std::string rest()
    {
        std::string text = word();
        std::string more;
        std::getline(stream_, more);
        // With nothing but blanks left, find_last_not_of gives npos, and adding 1 wraps it to 0,
        // so substr yields an empty string. Otherwise a trailing \r from a Windows line end is cut
        // off with the blanks.
        return text + more.substr(0, more.find_last_not_of(" \t\r") + 1);
    }

    void end()
    {
        if (std::string extra; stream_ >> extra)
            throw std::invalid_argument("a word too many: " + extra);
    }

private:
    std::istringstream stream_;
};

/// A float as the shortest decimal that means it: 0.7, not 0.699999988.
double decimal(float value)
{
    // Goes through text because widening 0.7f directly would keep its float error, and the JSON
    // would then show it.
    std::array<char, 32> text{};
    double result = 0;
    std::from_chars(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr, result);
    return result;
}

json status(Playtest& game)
{
    return {{"frame", game.engine().frame()},
            {"scene", game.scene()},
            {"overlay", game.overlay().empty() ? json() : json(game.overlay())}};
}

json objects(Playtest& game)
{
    json list = json::array();
    for (const engine::ShownObject& shown : game.objects()) {
        json& object = list.emplace_back(json{{"x", decimal(shown.centre.x)},
                                              {"y", decimal(shown.centre.y)},
                                              {"width", decimal(shown.size.width)},
                                              {"height", decimal(shown.size.height)},
                                              {"rotation", decimal(shown.rotation)},
                                              {"alpha", decimal(shown.alpha)}});
        // Fields that would be empty are left out, so a reader must test for them.
        if (!shown.id.empty())
            object["id"] = shown.id;
        if (!shown.image.empty())
            object["image"] = shown.image;
        if (shown.text)
            object["text"] = *shown.text;
        if (shown.fill)
            object["fill"] = {decimal(shown.fill->r), decimal(shown.fill->g), decimal(shown.fill->b)};
    }
    return list;
}

json globals(Playtest& game)
{
    const engine::ScreenMetrics& screen = game.engine().screen();
    json all = toJson(game.state());
    for (const auto& [name, value] : {std::pair{"acw", screen.acw},
                                      {"ach", screen.ach},
                                      {"cx", screen.cx},
                                      {"cy", screen.cy},
                                      {"left", screen.left},
                                      {"top", screen.top},
                                      {"right", screen.right},
                                      {"bottom", screen.bottom},
                                      {"_W", screen.content.width},
                                      {"_H", screen.content.height}})
        all[name] = decimal(value);
    return all;
}

json audio(Playtest& game)
{
    json list = json::array();
    for (const engine::ChannelStatus& channel : game.audio()) {
        list.push_back({{"channel", channel.channel},
                        {"file", channel.file},
                        {"volume", decimal(channel.volume)},
                        {"paused", channel.paused},
                        {"position_ms", channel.position.count()}});
    }
    return list;
}

json opened(Playtest& game)
{
    return game.opened();
}

template <json (*Query)(Playtest&)>
json query(Playtest& game, Arguments& arguments)
{
    // Refuses extra words before the query runs, so "objects 3" is an error and not a list.
    arguments.end();
    return Query(game);
}

// Answers with the file's contents, so it stands in the table without act or query around it.
json load(Playtest& game, Arguments& arguments)
{
    return json::parse(game.saves().loadJson(arguments.rest()));
}

template <void (*Act)(Playtest&, Arguments&)>
json act(Playtest& game, Arguments& arguments)
{
    Act(game, arguments);
    return status(game);
}

void step(Playtest& game, Arguments& arguments)
{
    const auto frames = arguments.count<std::int64_t>();
    // Checked before the game moves: "step 5 x" runs no frame at all.
    arguments.end();
    game.step(frames);
}

template <engine::TouchPhase Phase>
void touch(Playtest& game, Arguments& arguments)
{
    const int finger = arguments.count<int>();
    // Braces evaluate their items from left to right, so X is read before Y; as arguments of an
    // ordinary call their order would be open.
    const engine::Vec2 point{arguments.number<float>(), arguments.number<float>()};
    arguments.end();
    game.engine().touch(finger, Phase, point);
}

void tap(Playtest& game, Arguments& arguments)
{
    game.tap(arguments.rest());
}

void key(Playtest& game, Arguments& arguments)
{
    const std::string words = arguments.rest(); // a name may hold blanks: "Left Shift"
    // The last blank parts name from phase: in "Left Shift down" it is at 10, giving "Left Shift"
    // and "down". With no blank, npos + 1 is 0, phase is the whole text, and the test below
    // refuses it.
    const std::size_t blank = words.rfind(' ');
    const std::string phase = words.substr(blank + 1);
    if (blank == std::string::npos || (phase != "down" && phase != "up"))
        throw std::invalid_argument("give a key's name, then down or up");
    game.key(words.substr(0, blank), phase == "down");
}

void turn(Playtest& game, Arguments& arguments)
{
    const auto degrees = arguments.number<float>();
    arguments.end();
    game.turn(degrees);
}

void save(Playtest& game, Arguments& arguments)
{
    // Read in a statement of its own, since the order in which a call's arguments are evaluated is
    // unspecified.
    const std::string file = arguments.word();
    game.saves().saveJson(file, arguments.rest());
}

void shot(Playtest& game, Arguments& arguments)
{
    game.shot(arguments.rest());
}

void mix(Playtest& game, Arguments& arguments)
{
    const std::string path = arguments.rest();
    const auto bytes = std::as_bytes(std::span(game.recording()));
    // Tested before the file is opened, which would otherwise empty an existing one.
    if (bytes.empty())
        throw std::invalid_argument("nothing has been mixed: start with --mix and step");
    std::ofstream file(path, std::ios::binary);
    // The flush brings a late write error, such as a full disk, to light while it can still be
    // answered.
    if (!file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + path);
}

json answer(Playtest& game, const std::string& line)
{
    using engine::TouchPhase;
    static const std::map<std::string, json (*)(Playtest&, Arguments&)> commands{
        {"step", act<step>},
        {"down", act<touch<TouchPhase::Began>>},
        {"move", act<touch<TouchPhase::Moved>>},
        {"up", act<touch<TouchPhase::Ended>>},
        {"tap", act<tap>},
        {"key", act<key>},
        {"turn", act<turn>},
        {"objects", query<objects>},
        {"globals", query<globals>},
        {"audio", query<audio>},
        {"opened", query<opened>},
        {"load", load},
        {"save", act<save>},
        {"shot", act<shot>},
        {"mix", act<mix>},
    };

    Arguments arguments(line);
    const std::string name = arguments.word();
    const auto command = commands.find(name);
    if (command == commands.end())
        throw std::invalid_argument("unknown command: " + name);
    return command->second(game, arguments);
}

} // namespace

std::string runCommand(Playtest& game, const std::string& line)
{
    json reply;
    try {
        reply = answer(game, line);
    } catch (const std::exception& error) {
        reply = {{"error", error.what()}};
    }
    // Invalid UTF-8, which a command's own words can carry into the error text, would make dump()
    // throw here, outside the try; it is replaced instead. Line breaks inside strings come out
    // escaped, so the answer stays on one line.
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace game
