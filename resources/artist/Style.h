/*
 * Holds the palette and the named styles that the pictures share, so a role such as feature or
 * mate looks the same in every one. A Style is plain constant data, and pictures may build their
 * own by naming just the members that differ from the defaults.
 */
#pragma once

#include <string_view>

namespace Artist {

namespace Colour {
constexpr std::string_view none = "none";
constexpr std::string_view paper = "#ffffff";
constexpr std::string_view ink = "#26384a";
constexpr std::string_view faint = "#8896a5";
constexpr std::string_view blue = "#a9cdf0";
constexpr std::string_view paleBlue = "#dcebfa";
constexpr std::string_view grey = "#dde2e8";
constexpr std::string_view orange = "#e2620e";
constexpr std::string_view paleOrange = "#f8c9a6";
} // namespace Colour

// The text members are views and own nothing, so they must refer to strings that outlive the
// style, as literals do. Designated initialisers must keep the order of the members.
struct Style {
    std::string_view fill = Colour::none;
    std::string_view stroke = Colour::ink;
    double width = 1.25;
    std::string_view dashes = {};
    double opacity = 1;
    bool hatched = false;
};

// The feature is blue and the body that it meets is grey. Cut faces are hatched.
namespace Styles {
constexpr Style feature{.fill = Colour::paleBlue};
constexpr Style featureCut{.fill = Colour::blue, .hatched = true};
constexpr Style mate{.fill = Colour::grey};
constexpr Style mateCut{.fill = Colour::grey, .hatched = true};
// Filled with paper instead of left empty, so that it hides what was painted before and looks like
// a hole.
constexpr Style opening{.fill = Colour::paper};
constexpr Style edge{.width = 0.75};
constexpr Style phantom{.width = 0.75, .dashes = "3 2"};
constexpr Style axis{.stroke = Colour::faint, .width = 0.75, .dashes = "10 3 2 3"};
constexpr Style sketchPlane{.stroke = Colour::orange, .width = 1, .dashes = "6 3"};
constexpr Style selection{.fill = Colour::orange, .stroke = Colour::paper};
} // namespace Styles

} // namespace Artist
