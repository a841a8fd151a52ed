#pragma once

#include "libraries/color_picker.h"
#include "scenes/common/car_screen.h"
#include "scenes/common/speaker.h"

namespace game {

/// The paint shop. The driven car wears the picked colour while it is here, and keeps it only if it is paid
/// for.
class PainterScreen final : public CarScreen {
public:
    explicit PainterScreen(Context& context) : CarScreen(context, music::kDealer) {}

    void create() override;
    void hide(Phase phase) override;

private:
    void painterButtonFunction() const { clickAndGoTo(scene::kGarage); }
    void paintCarFunction();
    void tintCarFunction() { car().tint(pickedLook().tint()); }
    CarLook pickedLook() const;

    Speaker* painter_ = nullptr;
    Owned<ColorPicker> picker_; ///< In front of all but the buttons.
};

} // namespace game
