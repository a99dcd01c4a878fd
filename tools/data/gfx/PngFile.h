// PNG and BMP output with fixed settings, so the same picture always gives
// the same bytes: no time chunk, no gamma or text chunks, one compression
// level and one filter.
#ifndef GFX_PNGFILE_H
#define GFX_PNGFILE_H

#include "Canvas.h"

#include <string>
#include <vector>

bool WritePngRgb(const std::string& path, const Canvas& picture);
bool WritePngIndexed(const std::string& path, int width, int height, const std::vector<uint8_t>& indexes,
                     const std::vector<Rgb>& palette);
bool WriteBmp24(const std::string& path, const Canvas& picture);

#endif
