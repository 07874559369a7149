#pragma once

/// Everything else in the library is hidden.
#ifdef _WIN32
#define BREVANTA_EXPORT __declspec(dllexport)
#else
#define BREVANTA_EXPORT __attribute__((visibility("default")))
#endif
