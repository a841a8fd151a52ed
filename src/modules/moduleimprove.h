#pragma once

#include "data/imprdata.h"
#include "modules/context.h"
#include "texts/general_texts.h"
#include "ui/theme.h"

#include <functional>
#include <string_view>

namespace game {

/// The workshop's parts box: a strip of one kind's parts, in which the player picks a part for the driven car
/// and buys it. Parts go forward only: the fitted level and all below it are dimmed and inert.
///
/// It lies in front of the screen, takes its kind and its place from `SharedState::Workshop`, and leaves each
/// pick there for the workshop to answer.
class PartsBox {
public:
    /// The width that the workshop's speech bubble must have, and the height, for the buy button to hang
    /// under it and for a refusal to cover both.
    static constexpr Size kSpeechSize{260, 140};
    /// Kept free under the box, for the workshop's strip of kinds.
    static constexpr float kKindStripHeight = 120;
    /// How far a finger travels along a strip before it scrolls instead of choosing.
    static constexpr float kHandOver = 5;

    /// Told of each purchase as soon as it is paid and saved, with the coins that are left.
    using PurchaseListener = std::function<void(PartKind, const Part&, Coins)>;

    PartsBox(Context& context, const GeneralTexts& texts, PurchaseListener onPurchase);

    const Part& pickedPart(PartKind kind) const { return catalogue_.part(kind, shared_.pickedLevel[kind]); }

    /// Opens the box of the kind in `chosenimprv`.
    void improvemodbox();
    /// Closes the box, if one is open, and leaves `chosenimprv` as it is.
    void removehelpbox2();

private:
    /// A refusal in red, which covers the speech bubble for a moment.
    struct Bubble {
        Owned<Group> view;
        engine::Task timer;
    };

    void addStrip(Rect box);
    void addEntry(Group& strip, int level, float height);
    void addButtons(Rect box);
    void showWhatIsFitted();

    /// Picks a part.
    void dothebuy(int level);
    /// Dimmed, and with a refusal, when the picked part costs too much.
    void showBuyButton();
    /// Buys the picked part, if the coins and the power limit allow.
    void completethebuy();
    void purchase(const Part& part);
    /// Closes the box at the player's wish.
    void removehelpbox();

    void showNoCashBubble() { showBubble(noCash_, texts_.minocash); }
    void showPowerLimitBubble() { showBubble(powerLimit_, texts_.powerlimit); }
    void showBubble(Bubble& bubble, std::string_view text);

    Vec2 speechCentre() const;
    bool canAfford(const Part& part) const;

    Context& context_;
    SharedState::Workshop& shared_;
    const GeneralTexts& texts_;
    PurchaseListener onPurchase_;
    PartsCatalogue catalogue_;
    int car_;

    // The open box.
    PartKind kind_ = PartKind::Turbo;
    Owned<Group> view_;
    Numbered<Image*, kOfferedLevels> pictures_;
    Text* fittedMark_ = nullptr;
    Group* offer_ = nullptr; ///< The buy button on its backing.
    Button* buyButton_ = nullptr;
    Bubble noCash_;
    Bubble powerLimit_;
    Scope scope_;
};

} // namespace game
