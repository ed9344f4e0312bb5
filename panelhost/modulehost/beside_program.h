// What panelhost finds beside itself when it is not told: the gauge module QOR_INS.gau, the
// sample flight plan examples/sample-route.PLN and the sound libraries (sound_choice.h). The
// build tree and the packages both put them there, so an unpacked package runs on its own.
#pragma once

#include <filesystem>

std::filesystem::path DefaultModulePath();
std::filesystem::path SamplePlanPath();
// The counting stand-in sound library (host/sound_interface.h's file name), and the library that
// plays the click, of the same name in the folder `sound`.
std::filesystem::path CountingSoundLibraryPath();
std::filesystem::path PlayingSoundLibraryPath();
