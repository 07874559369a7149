#pragma once

#include "Folder.h"

// Each function adds all the pictures of one subject, and lives in the file of that name.
namespace Artist {

void addBossDiagrams(const Folder& folder);
void addRibDiagrams(const Folder& folder);
void addFastenerPictures(const Folder& folder);
void addSnapFitDiagrams(const Folder& folder);
void addSnapFitClips(const Folder& folder);
void addLipPictures(const Folder& folder);

} // namespace Artist
