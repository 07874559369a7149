/*
 * Runs one analysis of a body and hands what it finds to the segment's `DesignAdvice`.
 * `selections` prepares the shape on the UI thread; `executeRules` then checks the input, analyses
 * and stores, passing the control's gates on the way. While `running` is set, input and results
 * cannot be replaced, and a cancellation noticed after the `Analysed` gate ends the run without
 * storing.
 */
#include <Za/DesignAdvice.h>

#include "analysis/MouldAnalysis.h"
#include "base/Run.h"
#include "geometry/Polyhedron.h"

namespace Za {

using StandIn::AnalysisControl;

Zs::RequestPtr<DesignAdviceRequest> DesignAdviceRequest::make(Zs::Asset* asset)
{
    if (!asset || StandIn::Circumstances::get().fails(interfaceId().name()))
        return nullptr;
    return Zs::RequestPtr<DesignAdviceRequest>(new DesignAdviceRequest(asset));
}

DesignAdviceRequest::DesignAdviceRequest(Zs::Asset* asset)
    : Request(asset), advice(DesignAdvice::findOrCreate(asset->adapter()->transientSegment())),
      control(AnalysisControl::get())
{}

DesignAdviceRequest::~DesignAdviceRequest()
{
    requireIdle("destroy");
}

void DesignAdviceRequest::requireIdle(const char* operation) const
{
    if (running)
        Zs::fail(std::string("DesignAdviceRequest::") + operation + " called during its analysis");
}

void DesignAdviceRequest::selections(const std::vector<Zs::StrongRef<Zs::LogicalSelection>>& bodies)
{
    Zs::requireUiThread("DesignAdviceRequest::selections");
    requireIdle("selections");
    // Dropped first, so that an empty list or an invalid first selection leaves no shape, which
    // `checkInput` reports as `ModellingErrors`. Bodies after the first are ignored.
    shape.reset();
    const auto* selection = bodies.empty() ? nullptr : Zs::query<Zs::BREP::BodySelection>(bodies.front());
    if (!selection || !selection->isValid())
        return;
    shape = std::make_shared<Hxl::Body>(*selection->body()->kernelBody());
    bodyToWorld = selection->localToWorldTransform();
}

void DesignAdviceRequest::results(DesignAdviceResults stored)
{
    requireIdle("results");
    static_cast<DesignAdviceResults&>(*this) = std::move(stored);
}

void DesignAdviceRequest::clearResults()
{
    requireIdle("clearResults");
    results({});
    // Left set, the flag would make the next run pass closed gates without waiting and return
    // before storing.
    cancelled = false;
}

DesignAdviceErrorType DesignAdviceRequest::checkInput() const
{
    if (!shape || !shape->isSolid())
        return DesignAdviceErrorType::ModellingErrors;
    // No rule allows no wall at all, so the thresholds were never set.
    return maxThickness() > 0 ? DesignAdviceErrorType::NoError : DesignAdviceErrorType::NoPlasticRule;
}

void DesignAdviceRequest::executeRules(DesignAdviceErrorType& error)
{
    using enum AnalysisControl::Gate;
    if (running.exchange(true))
        Zs::fail("DesignAdviceRequest::executeRules called during its analysis");
    // Created after the check above, so that a refused second call does not clear the flag of the
    // run in progress. It also resets the flag when an exception leaves.
    const Zs::Cleanup idle([this] { running = false; });
    error = DesignAdviceErrorType::NoError;

    control.pass(Started, cancelled);
    std::optional<AnalysisControl::Outcome> outcome = control.supplied();
    if (!outcome && checkInput() != DesignAdviceErrorType::NoError)
        outcome = checkInput();
    // Without an outcome by now, `checkInput` has passed, so `shape` is not null.
    if (!outcome)
        outcome = StandIn::analyse(*shape, bodyToWorld, *this, cancelled);
    control.pass(Analysed, cancelled);

    if (std::holds_alternative<AnalysisControl::Exception>(*outcome))
        throw std::runtime_error("the analysis broke down");
    // `error` is still `NoError`, so `onExecute` adds no error for a cancelled run.
    if (cancelled)
        return;
    if (const auto* found = std::get_if<DesignAdviceResults>(&*outcome)) {
        // Assigned directly, because `results` fails while `running` is set.
        static_cast<DesignAdviceResults&>(*this) = *found;
        advice->store(*found, *this);
    } else {
        error = std::get<DesignAdviceErrorType>(*outcome);
    }
    control.pass(Finished, cancelled);
}

void DesignAdviceRequest::executionCancelled()
{
    // Set before the gates open, so that a worker released from one finds it set.
    cancelled = true;
    control.open();
}

void DesignAdviceRequest::cancel()
{
    Request::cancel();
    if (running)
        executionCancelled();
}

void DesignAdviceRequest::onExecute(Zs::Status& status)
{
    DesignAdviceErrorType error{};
    executeRules(error);
    if (error != DesignAdviceErrorType::NoError)
        status.addError("ANALYSIS_FAILED", L"The body cannot be analyzed.");
}

} // namespace Za
