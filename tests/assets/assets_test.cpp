/*
 * Compares the assets on disk with the paths in the game's sources, in both directions, then opens
 * each one to see that it holds something. `namedInTheCode` collects the paths that are asked for
 * and `rendered` those that exist; both give paths relative to the asset folder, so the sets can
 * be compared as they are.
 */
#include "data/cardatastable.h"
#include "platform/asset_folder.h"
#include "platform/sound_file.h"
#include "platform/texture_store.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace game {
namespace {

namespace fs = std::filesystem;
using Paths = std::set<std::string>;

/// Every whole file name in `folder` that the game's code spells out.
Paths namedInTheCode(const std::string& folder)
{
    Paths paths;
    for (const auto& source : fs::recursive_directory_iterator(GAME_SOURCE_FOLDER)) {
        if (!source.is_regular_file())
            continue;
        std::ifstream file(source.path());
        // Splitting at each quote gives a literal as one piece. Code outside quotes is tried too,
        // but does not start with the folder. A path without an extension, such as the start of a
        // name joined at run time, is left out.
        for (std::string betweenQuotes; std::getline(file, betweenQuotes, '"');) {
            if (betweenQuotes.starts_with(folder + "/") && fs::path(betweenQuotes).has_extension())
                paths.insert(betweenQuotes);
        }
    }
    return paths;
}

Paths rendered(const std::string& folder)
{
    const fs::path assets = platform::findAssetFolder();
    Paths paths;
    for (const auto& file : fs::recursive_directory_iterator(assets / folder)) {
        if (file.is_regular_file())
            paths.insert(file.path().lexically_relative(assets).generic_string());
    }
    return paths;
}

TEST(Assets, ThePicturesAreThoseTheGameAsksForAndNoneIsBlank)
{
    Paths asked = namedInTheCode("images");
    // The catalogue is named here so that it outlives the loop over its list.
    for (const CarCatalogue catalogue = CarCatalogue::defaults();
         const CarModel& model : catalogue.generalinfo)
        asked.insert(model.filename);
    // These names are put together from pieces, which the search cannot find.
    for (const char number : std::string_view("12345"))
        asked.insert(std::string("images/backgrounds/newbg") + number + ".jpeg");
    EXPECT_THAT(rendered("images"), testing::ContainerEq(asked));

    platform::TextureStore textures(platform::findAssetFolder());
    for (const std::string& path : asked) {
        const engine::Rect inked = textures.picture(path).inked;
        EXPECT_LT(inked.left, inked.right) << path << " is wholly transparent";
    }
}

TEST(Assets, TheSoundsAreThoseTheGameAsksForAndNoneIsSilent)
{
    constexpr int kAudible = 1000; // About -30 dB.
    const Paths asked = namedInTheCode("audio");
    EXPECT_THAT(rendered("audio"), testing::ContainerEq(asked));

    for (const std::string& path : asked) {
        const auto samples = platform::SoundFile(platform::findAssetFolder() / path).readAll();
        EXPECT_TRUE(std::ranges::any_of(samples, [](int sample) { return sample > kAudible; })) << path;
    }
}

} // namespace
} // namespace game
