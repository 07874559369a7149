#pragma once

#include <Za/QuorvinCmd.h>

/// A dialog of a test's own making, for what the add-in's commands cannot show.
class ScratchCommand : public Za::QuorvinCmd {
public:
    using Builder = std::function<void(Zu::CommandInputSet*)>;

    /// Starts one and lets the host settle. It runs until the result is dropped.
    static Zs::Cleanup start(Builder build);
    static ScratchCommand& running();
    /// For an input that is to own it; the key is the name too.
    static Zu::Info* info(const std::wstring& key) { return Zu::Info::makeOwned({key, key}); }

    ScratchCommand(Zu::CommandDefinition* definition, Builder build);

    void onCommandInputEventSink(Zu::CommandInputEvent* event) override;

    std::function<void(Zu::CommandInputEvent&)> onEvent;
    int previews = 0;

private:
    Zu::CommandInputSet* onCreateCommandInputs() override;
    bool onAreCommandInputsValid(bool) override { return true; }
    void onExecuteCommandRequest(bool isPreview, Zs::Status&) override { previews += isPreview ? 1 : 0; }
    void releaseCommandRequest(bool) override {}

    Builder build;
};
