/*
 * Provides two text commands that drive the panel without the mouse: one clicks the panel's
 * control, the other selects or unselects a problem by its index. Both start from
 * DesignAdviceCmdDef::find, and the second goes on through the panel's command to the problems now
 * shown.
 */
#include "DesignAdviceCmd.h"
#include "DesignAdviceCmdDef.h"

namespace {

using Result = Zs::TextCommandResult;

class TextCmdCommandsDesignAdvice : public Zs::TextCommand {
public:
    TextCmdCommandsDesignAdvice()
        : TextCommand(L"Commands", L"DesignAdvice", L"Bring up or down Design Advice dialog", L"")
    {}

    Result onExecute(const Zs::TextCommandParameters&) override
    {
        if (!Zu::SessionMgr::get()->activeAssetSession())
            return {Result::Failed, L"No active session found."};
        Za::DesignAdviceCmdDef* definition = Za::DesignAdviceCmdDef::find();
        // A hidden or disabled control is not clicked, and the call then ends with the same
        // default result as after a click.
        if (definition && definition->inputControl().visible() && definition->inputControl().enabled())
            definition->inputControl().click();
        return {};
    }
};

/// Takes a problem's index and a `DAProblems::ESelectOp`.
class TextCmdCommandsDesignAdviceSelectProblem : public Zs::TextCommand {
public:
    TextCmdCommandsDesignAdviceSelectProblem()
        : TextCommand(L"Commands", L"DesignAdviceSelectProblem", L"Selects or unselects a problem.", L"%d%d")
    {}

    Result onExecute(const Zs::TextCommandParameters& parameters) override
    {
        const auto index = std::size_t(parameters.parameterAsInt(0));
        const auto operation = Za::DAProblems::ESelectOp(parameters.parameterAsInt(1));
        const Za::DesignAdviceCmdDef* definition = Za::DesignAdviceCmdDef::find();
        if (!definition)
            return {Result::Failed, L"Error: missing DesignAdviceCmdDef"};
        // Each link exists only in certain states of the panel, so each is checked before the next
        // is followed, and the message names the one that was missing.
        if (!definition->panelCommand())
            return {Result::Failed, L"Error: missing DesignAdviceCmd"};
        Za::DAProblems* problems = definition->panelCommand()->shownProblems();
        if (!problems)
            return {Result::Failed, L"Error: missing DAProblems"};
        if (!problems->selectProblemAt(index, operation))
            return {Result::Failed, L"Error: unable to select problem"};
        return {Result::Succeeded, L"ok."};
    }
};

// Both objects are constructed during static initialisation and last as long as the module.
TextCmdCommandsDesignAdvice toggleCommand;
TextCmdCommandsDesignAdviceSelectProblem selectProblemCommand;

} // namespace
