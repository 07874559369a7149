#pragma once

#include "AddInTest.h"
#include "analysis/AnalysisControl.h"

#include <Zu/BackgroundWork.h>
#include <Zu/SelectCmd.h>

using Gate = StandIn::AnalysisControl::Gate;
using Problem = Trelium::ProblemType;

constexpr const char* bodyKey = "infoBodySelectionValue";
constexpr const char* directionKey = "infoPullDirectionValue";
constexpr const char* flipKey = "infoFlipDirectionValue";
constexpr const char* analyzeKey = "infoCheckDesign";
constexpr const char* tabsKey = "infoMainTabBar";

/// The panel is open. Analyses run on their worker thread, and find what `supply` was last given.
class AdviceTest : public AddInTest {
protected:
    /// A region's problem, and the values of its elements: radians for draft, else metres.
    using Regions = std::vector<std::pair<Problem, std::vector<float>>>;

    AdviceTest();

    static void supply(const Regions& regions);
    static StandIn::AnalysisControl& control() { return StandIn::AnalysisControl::get(); }
    static Zs::StrongRef<Za::DesignAdvice> stored();

    void toggle() const { user.start("DesignAdviceCmd"); }
    void reopen() const;
    void choose(const std::string& body = "Base/Body", const std::string& direction = "XY") const;
    /// Clicks Analyze, and waits for the outcome.
    void analyze() const;
    /// Clicks Analyze, and returns with the worker waiting at the gate.
    void analyzeUntil(Gate gate) const;
    void changeRule(const std::string& name, const StandIn::User::RuleValues& values) const;
    void removeRule(const std::string& component) const;

    bool showsResults() const;
    /// The progress bar shows, and the panel has Escape.
    static bool analysing();
    /// "Healthy", "Error" or empty.
    std::string iconOf(const std::string& group) const;
    static std::string prompt();

    /// The node of the plot of that class; null when there is none.
    const Zs::Scene::GroupNode* graphic(const std::string& name = "Za::DAProblems") const;
    /// For each drawn problem, whether it shows.
    std::vector<bool> shownProblems() const;
    static bool hasLegend();
    static bool hasArrow() { return !sceneNodes("Direction.svg").empty(); }
};
