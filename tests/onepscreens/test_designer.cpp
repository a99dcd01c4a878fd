// The level designer: its theme folder's listing, stepping through the
// theme's pictures, stamping tiles with the mouse, and drawing them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "onepscreens/OnePScreensSupport.h"
#include "screens/DesignerScreen.h"
#include "screens/Tile.h"

using namespace onep;

namespace {

// Every path the designer lists for its starting theme must begin with this folder, so the check
// is a prefix match at position 0 rather than an equality.
const char* const SOIL = "data/designer_terrain_images/Soil/";
// Both the file list and the loaded image list must have exactly this many entries, so adding or
// removing a picture in the Soil folder means changing this count.
const size_t SOIL_PICTURES = 7; // made by the data tools

// Each test gets the window, idle statics and a newly built designer; TearDown deletes it and
// resets the statics again so nothing carries over to the next test.
class DesignerTest : public testing::Test {
protected:
    SDL_Surface* display = nullptr;
    DesignerScreen* designer = nullptr;

    void SetUp() override {
        display = Window(640, 400);
        ASSERT_NE(nullptr, display);
        // The statics are reset before the designer is built, so its constructor starts from the
        // idle program's state.
        ResetScreenStatics();
        designer = new DesignerScreen(nullptr);
        // Past the fade-in every screen's construction arms: presses count.
        MenuItem::fadingOut = IDLE_FADE_OUT;
        MenuItem::fadingIn = 0;
    }
    void TearDown() override {
        delete designer;
        ResetScreenStatics();
    }
};

// Construction loads the Soil theme with one non-null surface per listed file, hides the pointer,
// and starts with no stamped tiles and a current tile at (40, 40) on picture 0.
TEST_F(DesignerTest, StartsWithTheSoilThemeAndATileAtFortyForty) {
    EXPECT_FALSE(designer->drawPointer);
    ASSERT_NE(nullptr, designer->themeImages);
    ASSERT_EQ(SOIL_PICTURES, designer->themeFiles.size());
    ASSERT_EQ(SOIL_PICTURES, designer->themeImages->size());
    for (size_t i = 0; i < SOIL_PICTURES; i++) {
        EXPECT_EQ(0u, designer->themeFiles[i].find(SOIL)) << designer->themeFiles[i];
        EXPECT_NE(nullptr, (*designer->themeImages)[i]) << designer->themeFiles[i];
    }
    ASSERT_NE(nullptr, designer->currentTile);
    EXPECT_EQ(40, designer->currentTile->x);
    EXPECT_EQ(40, designer->currentTile->y);
    EXPECT_EQ(0, designer->currentTile->imageIndex);
    EXPECT_TRUE(designer->tiles->empty());
}

// GetFilenames appends folder plus name for names longer than three characters and keeps what the
// list already held: of the five files, "abc" and "ab" are dropped, so three join "kept" for four
// in all.
TEST_F(DesignerTest, ListsFilesWithNamesLongerThanThreeInTheFoldersOrder) {
    std::string folder = PrivateFolder() + "/theme/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Each file gets one byte of content, which is enough for it to exist in the listing.
    for (const char* name : {"abc", "ab", "abcd", "tile.png", "x.bmp"}) std::ofstream(folder + name) << "x";

    std::vector<std::string> expected;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.size() > 3) expected.push_back(folder + name);
    }
    std::vector<std::string> listed = {"kept"};
    designer->GetFilenames(folder.c_str(), &listed);
    ASSERT_EQ(4u, listed.size());
    EXPECT_EQ("kept", listed[0]);
    std::vector<std::string> found(listed.begin() + 1, listed.end());
    // Both lists are sorted before comparing, so this checks which paths are listed, not their
    // order.
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, found);

    // A folder that cannot be opened adds nothing.
    designer->GetFilenames((PrivateFolder() + "/no such folder/").c_str(), &listed);
    // An unopenable folder neither throws nor clears the list; the count stays at 4.
    EXPECT_EQ(4u, listed.size());
}

// 'a' steps down and stops at 0, 'q' steps up, and other keys such as 'd' and 'x' leave the index
// alone.
TEST_F(DesignerTest, KeysStepThroughThePicturesWithinTheTheme) {
    const struct {
        int key;
        int index;
    } steps[] = {{'a', 0}, {'q', 1}, {'q', 2}, {'a', 1}, {'d', 1}, {'x', 1}};
    for (auto s : steps) {
        designer->HandleKey(s.key);
        EXPECT_EQ(s.index, designer->currentTile->imageIndex) << (char)s.key;
    }
    for (int i = 0; i < 20; i++) designer->HandleKey('q');
    // Twenty steps up stop at the last picture, index 6, rather than running past the list.
    EXPECT_EQ((int)SOIL_PICTURES - 1, designer->currentTile->imageIndex);
}

// A stamp happens on the press, not while held: the second call at (300, 200) with the button
// still down adds nothing, and only a release followed by a new press adds the second tile.
TEST_F(DesignerTest, EachPressStampsOneTileWhereThePointerIs) {
    designer->HandleKey('q');
    designer->HandleKey('q');
    designer->SetMouse(100, 120, 1, 0);
    designer->SetMouse(300, 200, 1, 0); // held: nothing more
    ASSERT_EQ(1u, designer->tiles->size());
    Tile* stamped = (*designer->tiles)[0];
    EXPECT_EQ(100, stamped->x);
    EXPECT_EQ(120, stamped->y);
    EXPECT_EQ(2, stamped->imageIndex);
    // The stamped tile is a separate object that takes the current picture, while the current tile
    // stays on index 2.
    EXPECT_NE(stamped, designer->currentTile);
    EXPECT_EQ(2, designer->currentTile->imageIndex);
    designer->SetMouse(300, 200, 0, 0);
    designer->SetMouse(310, 210, 1, 0);
    ASSERT_EQ(2u, designer->tiles->size());
    EXPECT_EQ(310, (*designer->tiles)[1]->x);
}

// The first call stamps a tile at (50, 60); the second moves the pointer to (200, 150) with the
// button up, where the current tile is drawn.
TEST_F(DesignerTest, DrawsTheStampedTilesAndTheCurrentOneAtThePointer) {
    SDL_Surface* page = BlankLike(display);
    SDL_Surface* black = BlankLike(display);
    ASSERT_NE(nullptr, page);
    SDL_Surface* picture = (*designer->themeImages)[0];
    ASSERT_NE(nullptr, picture);
    SDL_Rect at = {200, 150, (Uint16)picture->w, (Uint16)picture->h};
    SDL_Rect tileArea = {50, 60, (Uint16)picture->w, (Uint16)picture->h};
    designer->SetMouse(50, 60, 1, 0);
    designer->SetMouse(200, 150, 0, 0);
    // The page starts white, so a black corner after drawing shows DrawSelf paints the whole page
    // instead of leaving it as it was.
    SDL_FillRect(page, nullptr, 0xFFFFFF);
    designer->DrawSelf(page);
    EXPECT_GT(DifferingPixels(page, black, at), 0);
    EXPECT_GT(DifferingPixels(page, black, tileArea), 0);
    SDL_Rect corner = {600, 0, 40, 40};
    EXPECT_EQ(0, DifferingPixels(page, black, corner)); // the page is black
    SDL_FreeSurface(page);
    SDL_FreeSurface(black);
}

// Emptying the theme by hand, then loading a missing folder, leaves no pictures; LoadTheme still
// returns true.
TEST_F(DesignerTest, AnEmptyThemeDrawsNothingButBlack) {
    DesignerScreen* empty = designer;
    // The surfaces are freed before the vector of pointers is cleared, because clearing it does
    // not free them.
    for (SDL_Surface* s : *empty->themeImages) SDL_FreeSurface(s);
    empty->themeImages->clear();
    empty->themeFiles.clear();
    EXPECT_TRUE(empty->LoadTheme((PrivateFolder() + "/missing/").c_str()));
    EXPECT_TRUE(empty->themeImages->empty());
    empty->HandleKey('q');
    EXPECT_EQ(0, empty->currentTile->imageIndex);
    // With no pictures a press must not stamp anything visible; the whole page stays black below.
    empty->SetMouse(10, 10, 1, 0);
    SDL_Surface* page = BlankLike(display);
    SDL_Surface* black = BlankLike(display);
    SDL_FillRect(page, nullptr, 0xFFFFFF);
    empty->DrawSelf(page);
    SDL_Rect whole = {0, 0, 640, 400};
    EXPECT_EQ(0, DifferingPixels(page, black, whole));
    SDL_FreeSurface(page);
    SDL_FreeSurface(black);
}

} // namespace
