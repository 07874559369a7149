/*
 * Rewrites the expressions in the boss dialog when a flip has changed the parameter names behind
 * them. The task carries the translator with the old names and a reference that does not keep the
 * command alive. When it runs, the command translates each expression out of the old names and
 * applies it again through a translator made for the new ones, all within one batch that ends in a
 * single preview.
 */
#include "BossAdjustSidesExpressionsTask.h"

#include "BossCommand.h"

#include <Zs/TextCommand.h>

namespace Za {

namespace {

const Zs::InterfaceRegister interfaceRegistration("Za::BossCommandAdjustSidesExpressionsTask",
                                                  BossCommandAdjustSidesExpressionsTask::queryInterfaceOrGetInterfaces);

/// Gathers changes of inputs into one preview. Inside another such scope, it leaves the preview to that one.
class BatchInputChangeScope {
public:
    explicit BatchInputChangeScope(Zu::InteractiveCommand& command)
        : command(command), wasInBatch(command.inBatchInputChange())
    {
        command.inBatchInputChange(true);
    }
    BatchInputChangeScope(const BatchInputChangeScope&) = delete;
    BatchInputChangeScope& operator=(const BatchInputChangeScope&) = delete;

    ~BatchInputChangeScope()
    {
        // An inner scope leaves the flag set, because the outer one is still changing inputs and
        // will ask for the preview itself.
        if (wasInBatch)
            return;
        command.inBatchInputChange(false);
        command.preview();
        command.onPostBatchInputChange();
    }

private:
    Zu::InteractiveCommand& command;
    bool wasInBatch;
};

} // namespace

BossCommandAdjustSidesExpressionsTask::BossCommandAdjustSidesExpressionsTask(BossCommand* command,
                                                                             Zu::TranslatorPtr translator)
    : command(command), translator(std::move(translator))
{}

bool BossCommandAdjustSidesExpressionsTask::onExecute()
{
    const Zs::DisableNestedTranscriptTrigger silence;
    // The exchange empties the reference, so running the task again would do nothing.
    if (BossCommand* boss = std::exchange(command, {}).get()) {
        boss->readjustSideExpressions(translator);
        // Lowered only now: the batch inside readjustSideExpressions() has by then ended and asked
        // for its preview with the flag still up.
        boss->suppressPreviewError = false;
    }
    return true;
}

bool BossCommand::readjustSideExpressions(const Zu::TranslatorPtr& formerTranslator)
{
    const Zu::TranslatorPtr translator = formerTranslator ? createCommandExpressionsTranslator() : nullptr;
    if (!translator)
        return false;
    const BatchInputChangeScope batch(*this);
    // Inputs that are not real values, or hold no expression, stay as they are.
    for (Zu::CommandInputBase* input : commandInputSet()->inputs()) {
        if (auto* real = Zs::query<Zu::RealValueCommandInput>(input); real && real->hasExpression())
            applyDefaultExpression(real, translator, formerTranslator->translateForSave(real->text()));
    }
    return true;
}

} // namespace Za
