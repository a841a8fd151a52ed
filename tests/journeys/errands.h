#pragma once

#include "journeys/shopping_list.h"
#include "support/journey.h"

namespace game {

/// A journey that finds its way about the game by touches alone, at a person's pace. It never writes state
/// or saves. Each errand starts from whatever screen the last one ended on.
class Errands : public Journey {
protected:
    void answerFirstQuestions();
    /// Buys and chooses the car, as far as is needed, then fits the parts.
    void shop(const ShoppingList& list);
    /// These two end on the race screen.
    void enterStreetRace(ControlMethod method);
    void enterChampionship(int number, ControlMethod method);

    /// Waits for the result panel, and sits through any ad over it.
    void awaitResult();
    void watchVideo();
    /// Presses the result panel's main button, and waits for the race that it leads to.
    void goOnToNextRace();
    /// Leaves a result panel from which no race follows, or with the pot.
    void leaveResult();

private:
    /// Takes a moment to look, then presses.
    void choose(std::string_view id);
    void choose(std::string_view id, std::string_view scene);
    /// Goes to one of the screens that the menu leads to.
    void visit(std::string_view menuButton, std::string_view scene);
    void chooseMethod(ControlMethod method);

    void browseTo(int car);
    void fit(PartChoice part);

    /// Drags a list, whose entries have these ids, until the middle of entry `index` shows; then presses it.
    void chooseFromList(const std::vector<std::string>& ids, std::size_t index, engine::Vec2 forward);
    void drag(engine::Vec2 from, engine::Vec2 by);
};

} // namespace game
