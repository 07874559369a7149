#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace StandIn {

/// The user's answers, given ahead of the questions.
class Prompts {
public:
    struct Answer {
        /// A button's, or "Close" for the box's own close button.
        std::wstring label;
        bool ticksCheckBox = false;
        /// Where the answer was given, for a reason that names it: "script:3". May be empty.
        std::string givenAt = {};
    };

    struct Outcome {
        /// Nothing when the box was closed.
        std::optional<int> button;
        bool ticksCheckBox = false;
    };

    static Prompts& get();

    void answerNext(Answer answer) { answers.push_back(std::move(answer)); }

    /// A prompt without a fitting answer is closed, and the gesture that raised it fails once it is over.
    Outcome ask(const std::wstring& title, const std::wstring& text, const std::vector<std::wstring>& buttons,
                std::optional<std::size_t> defaultButton);
    void refuseIfUnanswered();
    /// The answers that no prompt has taken, which are dropped.
    std::deque<Answer> takeUnused() { return std::exchange(answers, {}); }

private:
    std::deque<Answer> answers;
    std::optional<std::string> unanswered;
};

} // namespace StandIn
