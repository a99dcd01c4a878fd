// Shared pieces of the fuzz targets: a private scratch working folder (the
// level reads data/ below the working directory), the seed inputs and the
// layout of a level-with-archive input.
#ifndef FUZZ_FUZZSUPPORT_H
#define FUZZ_FUZZSUPPORT_H

#include <string>
#include <vector>

// Makes a fresh folder under /dev/shm (or /tmp) the working directory (once
// per process).
void FuzzEnterScratchFolder();

// A level input: uint32 level length L (little-endian, bits 0-30; longer
// than the rest means all of it), L bytes of level file, then the archive's
// bytes. Unless bit 31 of L is set, the size fields of both files are made
// to match their lengths, so that mutations get past that first check.
std::vector<unsigned char> FuzzPackLevelInput(const std::vector<unsigned char>& level,
                                              const std::vector<unsigned char>& archive);
void FuzzSplitLevelInput(const unsigned char* data, size_t size,
                         std::vector<unsigned char>* level, std::vector<unsigned char>* archive);

// Sets the uint32 at offset 0 to the buffer's length (when it has 4 bytes).
void FuzzFixSizeField(std::vector<unsigned char>* bytes);

// The archive name every fuzzed level is given before it is written, so that
// the archive bytes are found.
extern const char* const FUZZ_ARCHIVE_NAME;

// Seed inputs, written by the writer library.
std::vector<std::vector<unsigned char> > FuzzLevelSeeds();
std::vector<std::vector<unsigned char> > FuzzPictureSeeds();

// Writes the picture as picture 0 of every category in both folders, and
// removes those files again.
void FuzzWritePictures(const std::vector<unsigned char>& picture);
void FuzzRemovePictures();

// A picture for each category in both folders, and a level that uses
// picture 0 of every category (for the picture target).
void FuzzWriteStandardPictures();
std::vector<unsigned char> FuzzPictureLevel();
std::vector<unsigned char> FuzzArchive();

// Draws everything the level can draw and asks every hit test, so that the
// fuzzed data runs through the drawing and the tests as well as the load.
// The drawing of the whole terrain, the same for every input, is done for
// one input in FUZZ_WHOLE_TERRAIN_EVERY (picked by the input's bytes).
class Level;
const unsigned int FUZZ_WHOLE_TERRAIN_EVERY = 8;
void FuzzExerciseLevel(Level* level, const unsigned char* data, size_t size);

#endif
