#pragma once

namespace host {

/// Lets a refused X11 request fail as a call, which its caller can report. By default Xlib ends the process, with a
/// dump of opcodes and no saving; a machine without an OpenGL driver would never be told what it lacks.
void SurviveX11Errors();

}  // namespace host
