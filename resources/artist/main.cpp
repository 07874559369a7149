// Draws the diagrams, the tool clips and the regular families of icons into a resource folder.

#include "Subjects.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: brevanta-artist FOLDER\n";
        return 2;
    }

    try {
        const Artist::Folder folder(argv[1]);
        Artist::addBossDiagrams(folder);
        Artist::addRibDiagrams(folder);
        Artist::addFastenerPictures(folder);
        Artist::addSnapFitDiagrams(folder);
        Artist::addSnapFitClips(folder);
        Artist::addLipPictures(folder);
    } catch (const std::exception& error) {
        std::cerr << "brevanta-artist: " << error.what() << '\n';
        return 1;
    }
}
