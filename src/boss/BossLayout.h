#pragma once

#include "BossInputs.h"
#include "BossTypes.h"
#include "Choices.h"
#include "Inputs.h"

#include <span>

/// What the two sides of the Boss dialog consist of. Each input is declared once, in a row that serves its making, the
/// request, the edit and the reset.
namespace Za {

/// The groups of inputs whose defaults can be reset apart, as bits.
enum DefaultsGroup : std::uint32_t {
    OffsetAndFastenerDefaults = 1,
    Side1Defaults = 2,
    Side2Defaults = 4,
    Ribs1Defaults = 8,
    Ribs2Defaults = 16,
    AllDefaults = 31,
};

/// An input: where the command keeps it, its id and its texts.
template <class Member>
struct InputRow {
    Member BossInputs::*input;
    Zu::InputId id;
    Zu::Info* (*info)();
};

struct BossDimension {
    enum Kind { Length, Angle, Diameter, Radius, AngleValue, CircularAngle };
    /// The type for which the row is shown.
    enum Needs { Always, WideMouth, Countersink, Step, StepInOrOut, FromTop, FromBottom, Chamfer, Fillet };

    bool isShownFor(const SideTypes& types) const;
    /// Hidden rows keep their place in the request, but for those that share a field or belong to one rib profile.
    bool isSentFor(const SideTypes& types) const;

    BossInputs::Real BossInputs::*input;
    Zu::InputId id;
    Zu::Info* (*info)();
    Kind kind;
    DesignCapture::BossData::Field field;
    Needs needs;
    DimensionSettings settings = {};
    /// What a reset gives it, where that is not its initial value.
    std::optional<double> resetValue = {};
};

using BossDimensions = std::span<const BossDimension>;

/// A diagram with rows above and beside it.
struct AdvancedTableLayout {
    InputRow<BossInputs::Table> table;
    InputRow<BossInputs::Diagram> diagram;
    Brevanta::Resources::BossView view;
    /// What the diagram shows until the first refresh.
    SideTypes firstShown;
    int placeholderCount;
    BossDimensions topRows;
    BossDimensions sideRows;
};

struct RibsLayout {
    static constexpr int defaultQuantity = 4;

    const BossDimension& angularSpacing() const { return rows[0]; }
    const BossDimension& rotation() const { return rows[1]; }
    BossDimensions angleRows() const { return rows.first(2); }
    BossDimensions topRows() const { return rows.subspan(2, 2); }
    BossDimensions sideRows() const { return rows.subspan(4, 6); }
    BossDimensions bottomRows() const { return rows.last(2); }

    DefaultsGroup defaults;
    InputRow<BossInputs::Group> group;
    InputRow<BossInputs::Table> table;
    InputRow<Zu::RangeCommandIntInput*> quantity;
    InputRow<Zu::BoolValueCommandInput*> extent;
    InputRow<BossInputs::DropDown> shape;
    InputRow<BossInputs::Diagram> diagram;
    Brevanta::Resources::BossView view;
    Choices<RibShape, 2> shapes;
    /// From top to bottom.
    std::span<const BossDimension, 12> rows;
};

struct SideLayout {
    /// Those of the three tables, in order.
    std::vector<BossDimension> dimensions() const;

    DefaultsGroup defaults;
    InputRow<BossInputs::Group> group;
    InputRow<BossInputs::DropDown> holeType;
    InputRow<BossInputs::DropDown> stepType;
    InputRow<BossInputs::Group> advancedGroup;
    Choices<BossHole, 3> holes;
    Choices<BossStep, 3> steps;
    /// The step diameter, whose tool clip shows the step.
    BossInputs::Real BossInputs::*stepDiameter;
    const wchar_t* stepInClip;
    const wchar_t* stepOutClip;
    std::array<AdvancedTableLayout, 3> tables;
    RibsLayout ribs;
};

const SideLayout& layoutOf(BossSide side);

/// Side 1 has no choice of depth: its hole runs through.
extern const InputRow<BossInputs::DropDown> side2DepthTypeRow;
extern const Choices<BossDepth, 3> side2Depths;

} // namespace Za
