/*
 * Runs a change of scenes as a small state machine, stepped once a frame. `goTo` only records a
 * request; `advance` picks it up, sets the curtain's alpha and calls `beginChange` and
 * `swapScenes` at the turning points. Both halves share `fade_` and `elapsed_`, so the count
 * restarts for each.
 */
#include "engine/scene_manager.h"

#include "engine/stage.h"

namespace engine {

void SceneManager::goTo(std::string_view name, Milliseconds fade)
{
    if (!request_)
        request_ = Request{std::string(name), framesFor(fade)};
}

void SceneManager::advance()
{
    ++elapsed_;
    while (changing()) {
        if (step_ == Step::Showing) {
            beginChange();
        } else if (elapsed_ < fade_) {
            const float share = static_cast<float>(elapsed_.count()) / static_cast<float>(fade_.count());
            curtain_.setAlpha(step_ == Step::FadingOut ? share : 1 - share);
            return;
        } else if (step_ == Step::FadingOut) {
            swapScenes();
        } else {
            curtain_.setVisible(false);
            step_ = Step::Showing;
            scene_->show(Scene::Phase::Did);
        }
    }
}

void SceneManager::beginChange()
{
    step_ = Step::FadingOut;
    fade_ = request_->fade;
    elapsed_ = Frames{0};
    curtain_.stage().touches().cancelAll();
    if (scene_) {
        scene_->scope().cancelAll();
        scene_->hide(Scene::Phase::Will);
    }
}

void SceneManager::swapScenes()
{
    if (scene_)
        scene_->hide(Scene::Phase::Did);
    scene_.reset();

    name_ = std::move(request_->name);
    // Cleared only once the old scene is gone, so its requests are ignored, but before the new one
    // is made, which may therefore ask at once.
    request_.reset();
    step_ = Step::FadingIn;
    elapsed_ = Frames{0};
    scene_ = loader_(name_);
    scene_->create();
    scene_->show(Scene::Phase::Will);
}

} // namespace engine
