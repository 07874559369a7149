#pragma once

#include "AddInLibrary.h"
#include "base/Run.h"

namespace StandIn {

/// The host with the add-in loaded and started. Its end closes the design, stops the add-in and unloads it.
class Workplace {
public:
    Workplace() { load(); }
    Workplace(const Workplace&) = delete;
    Workplace& operator=(const Workplace&) = delete;
    ~Workplace();

    void load();
    /// Ends the running command, stops the add-in and unloads it. The design stays open.
    void unload();

private:
    Run run;
    std::optional<AddInLibrary> library;
};

} // namespace StandIn
