#pragma once

#include "modules/booking.h"
#include "texts/general_texts.h"
#include "ui/theme.h"

#include <array>
#include <string>

namespace game {

/// What the result panel shows: a veil over the race and, on a card, three lines, the choices and a picture
/// for the outcome. It decides and books nothing.
class ResultCard : public engine::Chainable<ResultCard, Group> {
public:
    /// The result as it has been booked.
    struct Summary {
        RaceResult result;
        bool falsestart = false;
        bool seriesOver = false; ///< No next race is offered.
        Coins amountWon;
        Championship championship; ///< As it stood before the race.
    };
    struct Choices {
        Action next;
        Action stop;
        Action watchVideo;
    };

    /// The card keeps within `room`, moving down out of the way of what covers the top of the screen.
    ResultCard(engine::Stage& stage, const GeneralTexts& texts, const Summary& summary,
               const Choices& choices, Rect room);

    /// Shows a street win's new amount.
    void showAmountWon(Coins amount);
    /// Takes the veil and the buttons away.
    void withdraw();

private:
    /// For the layout to place.
    std::array<Text*, 3> addLines(const std::array<std::string, 3>& lines, Color headline);
    void fitPicture();
    /// Where the main button would be.
    void addSeriesEndNotice(float y);
    void addVideoButton(const Action& watchVideo);
    void addPicture(const Summary& summary);
    void heapCoins(Coins amount);
    void addStages(const Championship& championship, bool won);

    const GeneralTexts& texts_;
    Scope scope_;
    Shape& veil_;
    Group& card_; ///< Its origin is the screen's centre.
    Group* lines_ = nullptr;
    Text* coinswontext1_ = nullptr;
    Group* buttons_ = nullptr;
    Group* picture_ = nullptr; ///< Its origin is the middle of the ground that it stands on.
    float pictureRoom_ = 0;    ///< How high it may stand.
    Owned<Group> heap_;
};

} // namespace game
