// What an MP3 file itself says about its length: an ID3v2 tag's size, a
// Xing/Info or VBRI header's byte count, and the length every MPEG audio frame
// header declares. A file cut short contradicts one of them unless the cut
// falls on a frame boundary of a file that carries no byte count; then it is
// a shorter tune, as far as the format can tell.
#ifndef PRESENTATION_MP3STREAM_H
#define PRESENTATION_MP3STREAM_H

#include <stddef.h>

#include <string>

// False with the fault when the bytes end before what they declare, or do
// not start (after an ID3v2 tag) with an MPEG audio frame. Whatever follows
// the last frame that can be walked to (an ID3v1 or APE tag) is not judged.
bool Mp3StreamWhole(const unsigned char* bytes, size_t length, std::string* fault);

#endif
