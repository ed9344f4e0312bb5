// How every sound library here marks the functions it exports: the entry points of
// host/sound_interface.h, and the stand-in's controls.
#pragma once

#if defined(_WIN32)
#define FSSOUND_EXPORT __declspec(dllexport)
#else
#define FSSOUND_EXPORT __attribute__((visibility("default")))
#endif
