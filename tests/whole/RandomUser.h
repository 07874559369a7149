#pragma once

#include "Scenarios.h"

#include "Dialog.h"

#include <random>

/// Thinks up what to do next from what is on the screen, as console lines. Most of it is possible, and much is hostile.
class RandomUser {
public:
    RandomUser(unsigned seed, std::vector<std::string> designFiles) : random(seed), designFiles(std::move(designFiles))
    {}

    Script nextLines();

private:
    std::size_t below(std::size_t limit) { return random() % limit; }
    bool onceIn(std::size_t times) { return below(times) == 0; }
    template <class List>
    auto oneOf(const List& list)
    {
        return list.empty() ? typename List::value_type() : list[below(list.size())];
    }
    std::string oneOf(std::initializer_list<const char*> list) { return list.begin()[below(list.size())]; }

    Script startSomething();
    std::string disturb();
    std::string useTheView();
    std::string useAnInput();
    std::string use(Zu::CommandInputBase& input);
    std::string editRules(const Zu::CommandInputBase& widget);
    std::string anyPath();
    std::string anyValue();
    std::string anyName();

    std::mt19937 random;
    std::vector<std::string> designFiles;
    StandIn::Dialog dialog;
};
