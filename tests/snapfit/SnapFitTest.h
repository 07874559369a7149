#pragma once

#include "AddInTest.h"

#include <Za/SnapFitFeature.h>
#include <Zu/SelectionInput.h>
#include <Zu/ValueInputs.h>

constexpr const char* type = "SnapFitTypeOptionInfo";
constexpr const char* parallelHook = "SnapFitTypeOptionParallelHookInfo";
constexpr const char* perpendicularHook = "SnapFitTypeOptionPerpendicularHookInfo";
constexpr const char* hookAndLoop = "SnapFitTypeOptionLoopInfo";

constexpr const char* points = "SnapFitSketchPointInputInfo";
constexpr const char* flip = "SnapFitFlipDirectionInputInfo";
constexpr const char* rotationType = "SnapFitRotationOptionInfo";
constexpr const char* rotation = "SnapFitRotationInputInfo";
constexpr const char* alignment = "SnapFitHorizontalDirectionInputInfo";
constexpr const char* alignmentFlip = "SnapFitAlignmentFlipInputInfo";
constexpr const char* extentType = "SnapFitBottomExtentOptionInfo";
constexpr const char* depth = "SnapFitBottomExtentDistanceInputInfo";

constexpr const char* hookBody = "SnapFitHookBodyInputInfo";
constexpr const char* beamLength = "SnapFitHookBeamLengthInfo";
constexpr const char* groove = "SnapFitParallelGrooveGroupInfo";
constexpr const char* grooveBody = "SnapFitParallelGrooveBodyInputInfo";

class SnapFit : public AddInTest {
protected:
    /// In the sample design this takes all four points of "Mounts".
    void start() { user.start("QuorvinSnapFitCommand"); }

    /// Starts with just these points of the sketch that the command has chosen.
    void startAt(const std::vector<std::string>& wanted)
    {
        start();
        for (const std::string& point : dialog.selected(points)) {
            if (std::ranges::count(wanted, point) == 0)
                user.unselect(points, point);
        }
    }

    void changeBody(const std::string& key, const std::string& body)
    {
        user.unselect(key, dialog.selected(key).front());
        user.select(key, body);
    }

    /// The keys of the points' own angle inputs that the user can see.
    std::vector<std::string> angleKeys() const
    {
        std::vector<std::string> keys;
        for (const Zu::CommandInputBase* input : dialog.inputs()) {
            if (input->visible() && input->key().starts_with(L"#SnapFitIndependentRotationInputInfo_"))
                keys.push_back(Zs::ToHString(input->key()));
        }
        return keys;
    }

    /// In whole degrees.
    std::vector<long> angles() const
    {
        std::vector<long> values;
        for (const std::string& key : angleKeys())
            values.push_back(std::lround(dialog.value(key) / deg));
        return values;
    }

    std::wstring label(const std::string& key) const { return dialog.find(key).info()->name(); }

    /// The sample design with one point, over the clip's floor and below nothing.
    static Json withPointOverClip()
    {
        Json description = enclosure();
        description["sketches"][0] = {{"name", "Mounts"}, {"origin", {0, 0, 5}}, {"points", {{"P1", {110, 5}}}}};
        return description;
    }
};
