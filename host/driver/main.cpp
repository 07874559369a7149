/*
 * Runs a script of user commands against the host, from a file or standard input, and turns the
 * outcome into an exit code: 0 when runScript() reports success, 1 when it does not or an
 * exception ends the run.
 */
#include "Console.h"
#include "Workplace.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

int run(int argc, char** argv)
{
    const StandIn::Workplace workplace;

    CLI::App app("Loads the Brevanta add-in into a headless host and plays the user from a script.", "brevanta-host");
    std::string script;
    bool json = false;
    app.add_flag("--json", json, "Answer each line with one line of JSON");
    app.add_option("SCRIPT", script, "A file of text commands; - is standard input")->required();
    app.footer(StandIn::consoleHelp());
    CLI11_PARSE(app, argc, argv);

    std::ifstream file;
    if (script != "-") {
        file.open(script);
        // Opening a directory can succeed on some platforms, so the stream's state alone is not
        // enough.
        if (!file || std::filesystem::is_directory(script))
            throw StandIn::Refusal(script + ": cannot be read");
    }
    const auto format = json ? StandIn::OutputFormat::Json : StandIn::OutputFormat::Text;
    return StandIn::runScript(script == "-" ? std::cin : file, script, format, std::cout, std::cerr) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
