#pragma once

#include "AddInTest.h"

/// What a command borrows from the host and must give back however it ends, as it stands now: subscriptions, tasks,
/// previews, scene nodes, requests and locks, the snap increments, and model inference.
Json borrowed();

/// The images that the inputs on show ask for and that are not there.
std::vector<std::string> missingImages();

/// The file exists, and starts as its kind of file does.
bool isReadable(const Zs::Resource& resource);
