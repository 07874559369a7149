#pragma once

#include "Show.h"
#include "User.h"
#include "Workplace.h"

#include <gmock/gmock.h>

#include <numbers>

using StandIn::Json;
using StandIn::Refusal;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double mm = 0.1;
constexpr double deg = std::numbers::pi / 180;

/// The sample design, for a test to vary.
Json enclosure();
/// A component of such a design, by name.
Json& componentOf(Json& design, const std::string& name);
/// The sample design with everything in one occurrence, "Moved", that is turned and moved: "Moved/Base/Body".
Json movedEnclosure();

/// The add-in is loaded and the sample design open. Whatever a test leaves behind fails it when they go.
class AddInTest : public testing::Test {
protected:
    AddInTest() { user.open(enclosure()); }

    static Json design() { return StandIn::showDesign().data; }
    static Json features() { return design()["features"]; }
    /// Null when there is none of that name.
    static Json feature(const std::string& name);
    /// The name of a component's rule, or null.
    static Json ruleOf(const std::string& component);
    /// The scene's nodes of that name, at any depth.
    static std::vector<Json> sceneNodes(const std::string& name);
    static std::vector<StandIn::Journal::Message>& messages() { return StandIn::Journal::get().messages; }

    StandIn::Workplace workplace;
    StandIn::User user;
    StandIn::Dialog dialog;
};

MATCHER_P3(IsAt, x, y, z, "")
{
    *result_listener << "is at (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return std::hypot(arg.x - x, arg.y - y, arg.z - z) < 1e-9;
}
