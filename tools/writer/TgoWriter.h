// Writer of graphical-object pictures (.tgo files): one picture with its
// animation frames, header, trigger box and frame-offset table.
//
// Layout written (little-endian, all reserved bytes zero):
//   0x00 uint32 size (whole file)    0x0C int32 width   0x10 int32 height
//   0x14 uint32 frame count          0x20 uint32 base frame
//   0x24 int32 handle x, 0x28 handle y
//   0x2C..0x38 int32 trigger left, top, right, bottom (inclusive, relative to
//        the object's position)
//   0x70 uint32[frame count] frame offsets; frame i's width*height pixel bytes
//        start at file offset 8 + offset[i]. Frames follow the table in order.
// Pixels: one byte each, row by row; 0 transparent, 1-15 the level's object
// palette (water pictures: 0-255 of the terrain palette).
//
// Usage:
//   TgoWriter exit(16, 20, 3);        // 16x20 pixels, 3 frames, all pixels 0
//   exit.Fill(0, 5);                  // frame 0 all value 5
//   exit.SetPixel(1, 2, 3, 7);        // frame 1, pixel (2, 3) = 7
//   exit.handleX = 8; exit.handleY = 20;
//   exit.triggerLeft = -2; exit.triggerTop = -4; exit.triggerRight = 2; exit.triggerBottom = 0;
//   exit.WriteFile(TgoWriter::Path("data/standard_graphical_objects/", "exit", 0));
#ifndef WRITER_TGOWRITER_H
#define WRITER_TGOWRITER_H

#include <string>
#include <vector>

class TgoWriter {
public:
    int width;                 // pixels of every frame
    int height;                // pixels of every frame
    unsigned int baseFrame;    // frame an exit shows; first frame of a water animation
    int handleX;               // picture point placed on the object's position
    int handleY;
    int triggerLeft;           // trigger box, level pixels relative to the position, inclusive
    int triggerTop;
    int triggerRight;
    int triggerBottom;
    // One entry per frame, each width * height bytes (shorter ones are padded
    // with 0, longer ones cut).
    std::vector<std::vector<unsigned char> > frames;

    TgoWriter();                                  // 0 x 0, no frames
    TgoWriter(int w, int h, int frameCount);      // frames of all-zero pixels

    void Fill(int frame, unsigned char value);
    void SetPixel(int frame, int x, int y, unsigned char value);

    // The whole file. The size field is the file's length.
    std::vector<unsigned char> Build() const;
    bool WriteFile(const std::string& path) const;

    // The name the game looks for: folder + category + "_" + n + ".tgo", e.g.
    // Path("data/custom_graphical_objects/", "water", 2). Categories the game
    // reads: "exit", "entrance", "trap", "hazard", "uninteractive", "water".
    static std::string Path(const std::string& folder, const std::string& category, int n);
};

// Offsets of the tgo header, for tests that damage a written picture.
enum TgoOffset {
    TGO_SIZE = 0x00,
    TGO_WIDTH = 0x0C,
    TGO_HEIGHT = 0x10,
    TGO_FRAME_COUNT = 0x14,
    TGO_BASE_FRAME = 0x20,
    TGO_HANDLE_X = 0x24,
    TGO_HANDLE_Y = 0x28,
    TGO_TRIGGER_LEFT = 0x2C,
    TGO_TRIGGER_TOP = 0x30,
    TGO_TRIGGER_RIGHT = 0x34,
    TGO_TRIGGER_BOTTOM = 0x38,
    TGO_FRAME_OFFSETS = 0x70,
    TGO_HEADER_SIZE = 0x70
};

#endif
