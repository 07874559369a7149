#pragma once

#include "AddInTest.h"

/// What a command borrows from the host and must give back however it ends, as it stands now: subscriptions, tasks,
/// previews, scene nodes, requests and locks, the snap increments, and model inference.
Json borrowed();

/// The images that the inputs on show ask for and that are not there.
std::vector<std::string> missingImages();

/// The file exists, and starts as its kind of file does.
bool isReadable(const Zs::Resource& resource);

/// The drop-downs of the dialog that the user cannot change (hidden, disabled or with one item) and that hold none of
/// their items, as "KEY = VALUE".
std::vector<std::string> strandedChoices();

/// What the open Boss dialog shows of each side that it builds, by side ("1", "2"), in the words of a stored boss:
/// its hole, step, depth and ribs. Null while no Boss dialog is open.
Json shownBossSides();

/// What the bosses that are new or changed in `after` store of their side, in the form of `shownBossSides`.
Json storedBossSides(const Json& before, const Json& after);
