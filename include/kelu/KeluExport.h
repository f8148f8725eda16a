#pragma once

// What the module library exports: only the types and functions marked with KELU_EXPORT; all
// else is hidden inside the library.
#if defined(_WIN32)
#if defined(KELU_BUILDING_MODULE)
#define KELU_EXPORT __declspec(dllexport)
#else
#define KELU_EXPORT __declspec(dllimport)
#endif
#else
#define KELU_EXPORT __attribute__((visibility("default")))
#endif
