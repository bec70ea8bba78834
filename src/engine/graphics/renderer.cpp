/*
 * Answers captures and read-backs with blank pictures of the size of the frame or texture given.
 */
#include "engine/graphics/renderer.h"

#include "engine/graphics/frame.h"
#include "engine/graphics/texture.h"

namespace engine {

Picture NullRenderer::Capture(const Frame& frame) { return {frame.width, frame.height}; }

Picture NullRenderer::ReadBack(const RenderTexture& texture) { return {texture.Width(), texture.Height()}; }

}  // namespace engine
