#pragma once

#include <string>

/// The bytes of an MP4 file of 100 by 64 pixels, with ten frames a second for two seconds. Its lower half is blue, and
/// its upper half red in the first second and green in the second.
std::string SampleVideo();
