/*
 * Keeps the panel's stored settings in step with the feature rule that governs the chosen body,
 * and decides when stored results no longer hold. chooseBody lets go of the old rule data and
 * watches the new body's component; takeComponentRule then holds and watches that component's rule
 * data and copies its values into designAdvice. Changes to either observed entity arrive in
 * onObservedEntityPostChange, which drops the results unless the change does not concern them.
 * restoreFromDesignAdvice goes the other way and rebuilds the selections, rule and request from
 * designAdvice.
 */
#include "DesignAdviceCmd.h"

#include "Selections.h"

namespace Za {

using Change = Zs::DataChange;

namespace {

std::shared_ptr<const Zs::Units::ComplexUnit> displayUnit(const std::wstring& units)
{
    return Zs::Units::ComplexUnit::make(Zs::Units::UnitContext(units).expectedUnits());
}

bool differs(const FeatRule& rule, const DesignAdviceChoices& applied)
{
    // Values that pass through unit conversion may shift in the last digits, so 2.0 and 2.0000005
    // count as equal, while 2.0 and 2.00001 do not.
    const auto apart = [](double a, double b) { return std::abs(a - b) > 1e-6; };
    return rule.ruleName() != applied.ruleName() || rule.minThickness() != applied.minThickness() ||
           apart(rule.maxThickness(), applied.maxThickness()) ||
           apart(rule.thicknessVariation().value(), applied.thicknessVariation()) ||
           apart(rule.minTaperAngle(), applied.minimumDraft()) ||
           rule.thinSteelCondition().value() != applied.thinSteelCondition();
}

bool hasProblems(const DesignAdviceResults& results)
{
    return std::ranges::any_of(checks, [&](const Check& check) { return (results.*check.hasProblems)(); });
}

} // namespace

QuorvinComponent* DesignAdviceCmd::bodyComponent() const
{
    // Null when no body is chosen, when the selection's leaf is not a body, or when the front of
    // the object path is not a component.
    const Zs::BREP::Body* body = bodySelection ? leafAsBody(bodySelection->logicalPath()) : nullptr;
    return body ? Zs::query<QuorvinComponent>(body->objectPath().front()) : nullptr;
}

void DesignAdviceCmd::chooseBody(ChosenSelection selection)
{
    // Also clears the rule data in designAdvice, so a caller that still needs the stored one must
    // read it first, as loadFromDesignAdvice does. A null selection leaves the panel with no body
    // and nothing observed.
    holdRuleData(nullptr);
    ruleFromComponent = false;
    bodySelection = std::move(selection);
    designAdvice->bodySelection(bodySelection);
    componentObservation.reset();
    if (QuorvinComponent* component = bodyComponent())
        componentObservation = component->subscription(this);
}

void DesignAdviceCmd::holdRuleData(Zs::StrongRef<FeatRuleData> data)
{
    ruleObservation.reset();
    ruleData = std::move(data);
    designAdvice->featureRuleData(ruleData);
    if (ruleData)
        ruleObservation = ruleData->subscription(this);
}

void DesignAdviceCmd::takeComponentRule()
{
    // The chosen body must have a component with rule data: neither is checked here, and both are
    // dereferenced.
    holdRuleData(bodyComponent()->featRuleData());
    ruleFromComponent = true;
    applyRule(*ruleData->featRule());
}

void DesignAdviceCmd::applyRule(const FeatRule& rule)
{
    designAdvice->ruleName(rule.ruleName());
    designAdvice->lengthUnit(displayUnit(rule.lengthUnits()));
    designAdvice->angleUnit(displayUnit(rule.angleUnits()));
    designAdvice->minThickness(rule.minThickness());
    designAdvice->maxThickness(rule.maxThickness());
    designAdvice->thicknessVariation(rule.thicknessVariation().value());
    designAdvice->minimumDraft(rule.minTaperAngle());
    designAdvice->thinSteelCondition(rule.thinSteelCondition().value());
}

bool DesignAdviceCmd::activeRuleDiffers() const
{
    return differs(*FeatPrefRulesMgr::get()->getActiveRule(), *designAdvice);
}

void DesignAdviceCmd::onObservedEntityPostChange(Zs::Entity* entity, Zs::TransactKind transact,
                                                 Change::EChangeType changeType, const Change* details)
{
    const bool ofComponent = Zs::query<QuorvinComponent>(entity) != nullptr;
    // The component announces that it was given other rule data, and the rule data announces that
    // its own values were edited; both are let through here and told apart below by the entity.
    const bool ofRule = Change::testAny(changeType, QuorvinComponent::eFeatRuleDataChange | Change::eProperties);

    if (Zs::query<QuorvinAssetAdapter>(asset()->adapter())->directModelingBased()) {
        // Such a design does not tell what has changed.
        clearPanelState();
        designAdvice->clearAllData();
    } else if (ofComponent && Change::test(changeType, Change::eComponentRevisionGUID)) {
        // A new revision of the component matters only if the geometry of the analysed body itself
        // changed; an edit to a neighbouring body keeps the results.
        if (transact == Zs::TransactKind::Replay || !changesBody(details))
            return;
    } else if (ofRule && ofComponent) {
        // Notices without details are accepted, since nothing in them rules out a change of rule.
        if ((details && !Zs::query<Zs::FeatRuleDataChangeDetails>(details)) || entity != bodyComponent())
            return;
        onComponentRuleChanged();
    } else if (ofRule && entity == ruleData.get()) {
        applyRule(*ruleData->featRule());
    } else {
        // Leaving here keeps the results; the branches that fall through drop them.
        return;
    }
    invalidateResults();
    updateAnalyzeState(/*resetResults=*/true);
}

bool DesignAdviceCmd::changesBody(const Change* details) const
{
    const Zs::CommonData::ComponentDataChange* change = findComponentDataChange(details);
    return change && change->changedObject && Change::test(change->changeType, Change::eGeometry) && bodySelection &&
           change->changedObject == bodySelection->logicalPath().leaf();
}

void DesignAdviceCmd::onComponentRuleChanged()
{
    if (bodyComponent()->featRuleData()) {
        takeComponentRule();
    } else if (ruleData) {
        // The component has lost its own rule, so the active rule takes over. If no rule data was
        // held, the values in designAdvice stay as they are.
        holdRuleData(nullptr);
        applyActiveRule();
    }
}

void DesignAdviceCmd::restoreFromDesignAdvice()
{
    analysis.stop();
    {
        const Zs::ScopedValue restoring(updatingSelectionInputs, true);
        loadFromDesignAdvice();
        putBack(bodySelectionInput, bodySelection);
        putBack(pullDirectionInput, pullDirectionSelection);
        // Refreshing the arrow also recomputes pullDirection, which resultsFitPullDirection
        // compares further down, so it has to happen before that test.
        if (pullDirectionSelection) {
            pullDirectionInput->enable();
            flipPullDirectionInput->enable();
            refreshPreviewAdorners();
        }
    }
    // A closed panel does not watch what gives the direction, which may have turned or moved meanwhile.
    if (!resultsFitPullDirection())
        designAdvice->resultsValid(false);
    // Tested last, because loading and the direction test above may both have cleared
    // resultsValid.
    if (request && hasProblems(*request) && designAdvice->resultsValid()) {
        analyzeButton->disable();
        clearSelectionSet();
        disableSelectionInputs();
        displayResults();
    } else {
        updateAnalyzeState(/*resetResults=*/true);
    }
    updateSelectionFilters();
}

void DesignAdviceCmd::loadFromDesignAdvice()
{
    const auto unlessDeleted = [this](const ChosenSelection& stored) {
        if (!stored || stored->isValid())
            return stored;
        designAdvice->resultsValid(false);
        return ChosenSelection();
    };
    // Held in a strong reference, because chooseBody clears it in designAdvice before
    // reconcileRuleData can compare it.
    const Zs::StrongRef<FeatRuleData> storedRuleData = designAdvice->featureRuleData();
    chooseBody(unlessDeleted(designAdvice->bodySelection()));
    reconcileRuleData(storedRuleData.get());
    pullDirectionSelection = unlessDeleted(designAdvice->pullDirectionSelection());
    designAdvice->pullDirectionSelection(pullDirectionSelection);
    flipPullDirectionInput->value(designAdvice->directionFlipped());

    const DesignAdviceChecks stored = designAdvice->checks();
    for (const CheckInputs& inputs : checkInputs)
        inputs.summaryGroup->isGroupSelected((stored.*inputs.check->runs)());
    if (buildRequest())
        request->results(designAdvice->results());
}

void DesignAdviceCmd::reconcileRuleData(const FeatRuleData* stored)
{
    const QuorvinComponent* component = bodyComponent();
    if (!component)
        return;
    const FeatRuleData* assigned = component->featRuleData();
    // Compared before takeComponentRule overwrites the stored values. Results survive only if the
    // component still has the same rule data, or still none, and the rule's values match those
    // stored.
    if (assigned != stored || (assigned ? differs(*assigned->featRule(), *designAdvice) : activeRuleDiffers()))
        designAdvice->resultsValid(false);
    if (assigned)
        takeComponentRule();
}

} // namespace Za
