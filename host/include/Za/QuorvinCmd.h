#pragma once

#include <Za/Design.h>
#include <Zu/Command.h>

namespace Zu {
class CommandExpressionTranslator;
class RealValueCommandInput;
} // namespace Zu

namespace Za {

class QuorvinCommandDef : public Zu::CommandDefinition {
    ZS_INTERFACE(Za::QuorvinCommandDef, Zu::CommandDefinition)
    using CommandDefinition::CommandDefinition;

    /// Kinds of design in which a command may be offered; by default it is offered in all.
    enum class SupportMode { SheetMetal = 1 };

    void enableSupportMode(SupportMode mode, bool enabled) { supportModes[mode] = enabled; }

    std::map<SupportMode, bool> supportModes;
};

class PlasticFeatureCommandDef : public QuorvinCommandDef {
    ZS_INTERFACE(Za::PlasticFeatureCommandDef, QuorvinCommandDef)
    using QuorvinCommandDef::QuorvinCommandDef;
};

/// Starts its command on the first selected feature for which it offers a context-menu entry.
class DcFeatureEditCommandDef : public QuorvinCommandDef {
    ZS_INTERFACE(Za::DcFeatureEditCommandDef, QuorvinCommandDef)
    using QuorvinCommandDef::QuorvinCommandDef;

    void onClicked() override;
    /// Direct modelling has no history to edit.
    bool onIsVisible() const override;
};

class DcPlasticFeatureEditCommandDef : public DcFeatureEditCommandDef {
    ZS_INTERFACE(Za::DcPlasticFeatureEditCommandDef, DcFeatureEditCommandDef)
    using DcFeatureEditCommandDef::DcFeatureEditCommandDef;
};

/// A dialog command on one of the application's designs.
class QuorvinCmd : public Zu::InteractiveCommand {
    ZS_INTERFACE(Za::QuorvinCmd, Zu::InteractiveCommand)

    QuorvinAssetAdapter* quorvinAssetAdapter() const { return Zs::query<QuorvinAssetAdapter>(asset()->adapter()); }
    /// Null for a new feature. Known from the start of the constructor.
    DesignCapture::DcFeature* editingFeature() const;
    bool isObjectPathReadonly(const Zs::ObjectPath& path) const;
    /// As `executeRequest`, and the browser follows.
    void executeRequestWithUpdate(Zs::Request* request, bool isPreview, Zu::ExecutionOptions options,
                                  Zs::Status& status);

    /// The rule that the command's defaults follow.
    Zs::PassiveRef<FeatRuleData> ruleInUse;

protected:
    using InteractiveCommand::InteractiveCommand;

    virtual void onPreDcFeatureEditInitialize() {}
    virtual void onPostDcFeatureEditInitialize() {}
    /// False while those two read the stored feature back into the dialog.
    bool editInitialized() const { return !initializingEdit; }
    /// Shows a hidden sketch for as long as the command lives.
    void addSketchesToVisible(Zs::Geometry::Sketch* sketch);

private:
    void initializeEdit() final;

    bool initializingEdit = false;
    std::vector<Zs::Cleanup> shownSketches;
};

/// Puts the reason on an input that has become invalid, and takes it off again.
void onInputValidityChangedTooltip(Zu::InteractiveCommand* command, Zu::CommandInputEvent* event);

/// Evaluates the expressions of all the command's inputs again.
void updateRealValueCommandInputs(Zu::InteractiveCommandBase* command);

/// Gives the input an expression over display names, whoever set its value. One that does not evaluate changes nothing.
void applyExpression(Zu::RealValueCommandInput* input, const Zu::CommandExpressionTranslator& translator,
                     const std::wstring& text);

namespace CmdUtils {

/// Reports the status's errors in the dialog as warnings, and clears it.
void convertErrorToWarning(Zs::Status& status, Zu::InteractiveCommand* command);
/// Appends a selection for each path that still leads somewhere.
void createSelectionFromPath(const std::vector<Zs::ObjectPath>& paths, Zs::Selections& selections);

} // namespace CmdUtils

namespace QuorvinErrorInterface {

/// Adds the application's warning of that id.
void addWarning(Zs::Status& status, const std::string& id);

} // namespace QuorvinErrorInterface

} // namespace Za
