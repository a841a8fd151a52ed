#pragma once

#include "engine/scene.h"
#include "engine/shape.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Shows one scene at a time and takes the game from one to the next.
///
/// A change runs: the old scene's `hide` "will", fade out, its `hide` "did" and its destructor; the new
/// one's constructor, `create` and `show` "will", fade in, its `show` "did".
class SceneManager {
public:
    using Loader = std::function<std::unique_ptr<Scene>(std::string_view name)>;

    /// `curtain` is the black sheet that lies over the scene while it fades.
    explicit SceneManager(Shape& curtain) : curtain_(curtain) {}

    /// Names the function that makes a scene of a name.
    void setLoader(Loader loader) { loader_ = std::move(loader); }

    /// Asks for a change, which begins at the end of the frame; each half of it takes `fade`. Of several
    /// requests the first counts, and a scene that is already leaving cannot ask.
    void goTo(std::string_view name, Milliseconds fade = {});

    /// Empty before the first scene.
    const std::string& currentName() const { return name_; }
    /// True from the request until the new scene has faded in. No touch lands meanwhile.
    bool changing() const { return request_ || step_ != Step::Showing; }

    /// One frame of the change. Changes without a fade resolve at once, however many follow one another.
    void advance();
    /// Drops the scene on show, for the end of the run.
    void clear() { scene_.reset(); }

private:
    enum class Step { Showing, FadingOut, FadingIn };
    struct Request {
        std::string name;
        Frames fade;
    };

    void beginChange();
    void swapScenes();

    Shape& curtain_;
    Loader loader_;
    std::unique_ptr<Scene> scene_;
    std::string name_;
    std::optional<Request> request_;
    Step step_ = Step::Showing;
    Frames fade_{0};
    Frames elapsed_{0};
};

} // namespace engine
