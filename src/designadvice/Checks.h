#pragma once

#include "Recommendations.h"

#include <Za/DesignAdvice.h>
#include <Zu/CommandInput.h>

/// The four checks of an analysis and the six kinds of problem that they find. The panel's inputs, its request, its
/// messages, tables and plots all follow these two tables.
namespace Za {

using ProblemGroup = std::shared_ptr<Trelium::MouldResultsExt::EntityGroup>;

struct PanelInput {
    Zu::InputId id;
    Zu::Info* (*info)();
};

/// One of the rule's values, as a check's Rule Details show it.
struct RuleText {
    using Value = Zs::Property<double> DesignAdviceChoices::*;

    PanelInput input;
    /// Stands in the field until results are shown.
    const wchar_t* placeholder;
    Value value;
    /// For a range.
    Value upperValue = nullptr;
};

/// What a check measures, and so the unit of its values.
enum class Measure { Nothing, Length, Angle };

struct Check {
    Zs::Property<bool> DesignAdviceChecks::*runs;
    bool (DesignAdviceResults::*hasProblems)() const;
    Measure measure;
    PanelInput summaryGroup;
    PanelInput alerts;
    int alertsMargin = 8;
    PanelInput tab;
    std::vector<RuleText> ruleTexts = {};
    PanelInput recommendation;
};

/// The sentence that counts the regions. Its placeholders are the count and the wording, after the separator from the
/// former sentence if it takes one.
struct AlertSentence {
    Text format;
    Text singular;
    Text plural;
    bool takesSeparator = false;
};

struct ProblemKind {
    const Check& check;
    Zs::Property<DesignAdviceResults::Groups> DesignAdviceResults::*groups;
    DesignAdvice::StatusMap DesignAdvice::*statuses;
    AlertSentence sentence;
    const Recommendation& recommendation;
    /// The kinds of the thickness check share a tab: each has an item of its Alert Type, and a plot with a legend.
    Zu::Info* (*alertType)() = nullptr;
    std::string (*plotId)() = nullptr;
};

/// In the order of the tabs.
extern const std::array<Check, 4> checks;
extern const std::array<ProblemKind, 6> problemKinds;

/// The check whose alerts input has that Info key; null for any other key.
const Check* checkOfAlerts(std::wstring_view alertsKey);

inline const Check& thicknessCheck = checks[0];
inline const Check& undercutCheck = checks[1];
inline const Check& draftCheck = checks[2];
inline const Check& knifeEdgeCheck = checks[3];

} // namespace Za
