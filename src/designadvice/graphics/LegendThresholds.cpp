/*
 * Sets the two thresholds of a result type through a change request, and offers the same as a text
 * command. The command makes its way from the active session to the active result type and then
 * calls requestThresholds. Recording is a separate step that requestThresholds does not take:
 * recordThresholds writes a line with the command's own name and arguments, so that a transcript
 * can repeat the change.
 */
#include "LegendThresholds.h"

#include <Za/DesignAdvice.h>
#include <Zs/TextCommand.h>
#include <Zu/Session.h>
#include <Zu/View.h>

#include <boost/format.hpp>

namespace Za {

namespace {

class ResultsLegendThresholdTrigger : public Zs::TranscriptTrigger {
public:
    ResultsLegendThresholdTrigger(float lower, float upper)
        : TranscriptTrigger(/*ignoreNested=*/true), lower(lower), upper(upper)
    {}

private:
    std::wstring transcriptEntry() const override
    {
        // Name and argument order have to agree with the command registered below. Limits of 0.001
        // and 0.003 give "Commands.DesignAdviceLegendThreshold 0.001 0.003".
        return (boost::wformat(L"Commands.DesignAdviceLegendThreshold %1% %2%") % lower % upper).str();
    }

    float lower;
    float upper;
};

class TextCmdCommandsDesignAdviceLegendThreshold : public Zs::TextCommand {
public:
    TextCmdCommandsDesignAdviceLegendThreshold()
        : TextCommand(L"Commands", L"DesignAdviceLegendThreshold", L"Sets tresholds on design advice plots.", L"%f%f")
    {}

    Zs::TextCommandResult onExecute(const Zs::TextCommandParameters& parameters) override
    {
        using enum Zs::TextCommandResult::Code;
        // Each link of the chain can be missing, so each is tested before the next is reached
        // through it, and each has its own message to show where the chain broke.
        const Zu::AssetSession* session = Zu::SessionMgr::get()->activeAssetSession();
        if (!session)
            return {Failed, L"No active asset to work on, forgot to open a document?"};
        auto* adapter = Zs::query<QuorvinAssetAdapter>(session->asset()->adapter());
        if (!adapter)
            return {Failed, L"Unable to get asset adapter!"};
        if (!adapter->transientSegment())
            return {Failed, L"Unable to get transient segment!"};
        const auto advice = DesignAdvice::findOrCreate(adapter->transientSegment());
        if (!advice)
            return {Failed, L"Unable to get design advice object!"};
        if (!advice->sceneResult())
            return {Failed, L"Unable to get scene result object!"};
        SceneResultType* type = advice->sceneResult()->activeResultType();
        if (!type)
            return {Failed, L"Unable to get scene result type object!"};

        const auto lower = float(parameters.parameterAsDouble(0));
        const auto upper = float(parameters.parameterAsDouble(1));
        if (!requestThresholds(*type, lower, upper))
            return {Failed, L"Unable to set thresholds!"};
        return {Succeeded, L"ok."};
    }
};

// Constructed at load time, when there need not be a session yet; that is why everything is looked
// up in onExecute.
TextCmdCommandsDesignAdviceLegendThreshold textCommand;

} // namespace

bool requestThresholds(SceneResultType& type, float lower, float upper)
{
    const auto request = ScalarPlotThresholdValuesReq::make(type.asset(), &type, lower, upper);
    // Without a request nothing has changed, so the answer comes before any redraw.
    if (!request)
        return false;
    request->smudges(true);
    Zs::Status status;
    Zs::RequestProcessor::processChangeRequest(request.get(), /*isPreview=*/false, status);
    // The redraw follows whether or not the request succeeded; the status decides only the answer.
    Zu::WorkspaceWindow::invalidate(Zu::WorkspaceWindow::Redraw::Everything);
    return status.isOK();
}

void recordThresholds(float lower, float upper)
{
    if (Zs::TranscriptMgr::get()->recording())
        ResultsLegendThresholdTrigger(lower, upper).writeTranscriptEntry();
}

} // namespace Za
