/*
 * Draws through the real renderer and compares whole screenshots as bytes, so the tests need no
 * stored reference pictures. A test takes a shot, changes what the front plane holds and takes
 * another, then expects the two to be equal or to differ. This works only while drawing and
 * encoding give the same bytes for the same scene.
 */
#include "engine/image.h"
#include "engine/text.h"
#include "platform/headless.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace platform {
namespace {

/// The real renderer, off screen.
class Rendering : public testing::Test {
protected:
    static constexpr engine::Size kSize{300, 200};

    engine::Group& view() { return engine_.plane(engine::Plane::Front); }
    std::size_t decoded() const { return phone_.picturesDecoded(); }
    /// The bytes of a screenshot.
    std::string picture()
    {
        const std::filesystem::path path = folder_.path() / "shot.png";
        phone_.draw(engine_).savePng(path);
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator(file), {}};
    }

private:
    // The order of these members matters: the engine takes its host from the phone, so the phone
    // has to be built before it and destroyed after it.
    TemporaryFolder folder_;
    Headless phone_{kSize, Headless::Sound::Silent};
    engine::Engine engine_{phone_.host(kSize, 1)};
};

TEST_F(Rendering, AMultiplyingShapeFadesWithItsOpacity)
{
    const auto area = engine::Rect::from({}, kSize);
    view().add<engine::Shape>(area, engine::kRed);
    auto& shade = view().add<engine::Shape>(area, engine::kBlack).blended(engine::Blend::Multiply);
    const std::string dark = picture();
    shade.setAlpha(0.5F);
    const std::string faded = picture();
    EXPECT_FALSE(faded == dark);
    shade.remove();
    // Black at half opacity leaves 1 - 0.5 = 0.5 of the red below; a grey of 0.5 at full opacity
    // multiplies it by the same 0.5.
    view().add<engine::Shape>(area, engine::Color::grey(0.5F)).blended(engine::Blend::Multiply);
    EXPECT_TRUE(faded == picture());
}

TEST_F(Rendering, GlyphsSurviveOthersFillingTheAtlas)
{
    const std::string blank = picture();
    auto& text = view().add<engine::Text>("Aβ√9", engine::TextStyle{}).at(150, 100);
    const std::string first = picture();
    EXPECT_FALSE(first == blank);
    for (int scale = 10; scale <= 20; ++scale) {
        text.setScale(static_cast<float>(scale));
        const std::string atOnce = picture();
        // The second shot of an unchanged scene is the measure for the first, which had to bring
        // in glyphs of a new size.
        EXPECT_TRUE(picture() == atOnce) << "a full atlas costs no frame its letters";
    }
    text.setScale(1);
    EXPECT_TRUE(picture() == first);
}

TEST_F(Rendering, ABackdropThatWasDroppedForOthersComesBackTheSame)
{
    auto& backdrop = view().add<engine::Image>("images/background.jpg", kSize).at(150, 100);
    const std::string first = picture();
    backdrop.setVisible(false);
    for (const char* other : {"images/backgrounds/newbg1.jpeg", "images/backgrounds/newbg2.jpeg"}) {
        const engine::Owned shown(view().add<engine::Image>(other, kSize).at(150, 100));
        EXPECT_FALSE(picture() == first);
    }
    const std::size_t decodedBefore = decoded();
    backdrop.setVisible(true);
    EXPECT_TRUE(picture() == first);
    EXPECT_TRUE(picture() == first);
    // One more decoding for two shots: the backdrop had been dropped, and once decoded again it is
    // reused.
    EXPECT_EQ(decoded(), decodedBefore + 1);
}

} // namespace
} // namespace platform
