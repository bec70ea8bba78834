/*
 * Reads the whole file named by SAMPLE_VIDEO again on each call.
 */
#include "support/sample_video.h"

#include "engine/platform/files.h"

std::string SampleVideo() { return engine::ReadWholeFile(SAMPLE_VIDEO).value(); }
