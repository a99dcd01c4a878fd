// The server address entry.
#include "twoplayer/ClientSetup.h"

#include <stdio.h>
#include <string.h>

#include "catalogue/Configuration.h"
#include "twoplayer/ClientLevelSelect.h"

namespace {

const int BLINK_FRAMES = 20;   // display frames between two turns of the cursor's blink
const int PADDED_PART = 4;     // characters per part of the padded address, separator included
const int TITLE_Y = 90;        // window pixels
const int ADDRESS_Y = 154;     // window pixels
const int PROMPT_Y = 366;      // window pixels

const int KEY_RETURN = 13;
const int KEY_DOT = 46;
const int KEY_RIGHT = 275;
const int KEY_LEFT = 276;

} // namespace

// The page it leads to is built once here and kept for the life of this page; its parent is this
// page's own previous screen.
ClientSetup::ClientSetup(MenuItem* previousScreen)
    : MenuItem(previousScreen), frameCount(0), showDigit(false), currentOctet(0), levelSelect(nullptr),
      digitsTyped(0) {
    // Escape on the connect page skips this one.
    levelSelect = new ClientLevelSelect(previousScreen);
    std::string stored = config ? config->GetServerIP() : std::string();
    printf("ipaddress %s", stored.c_str());
    for (int k = 0; k < OCTET_COUNT; k++) {
        octets[k] = new char[OCTET_DIGITS];
        for (int i = 0; i < OCTET_DIGITS; i++) {
            size_t at = (size_t)(PADDED_PART * k + i);
            octets[k][i] = at < stored.size() ? stored[at] : '0';
        }
    }
}

ClientSetup::~ClientSetup() {
    delete levelSelect;
    levelSelect = nullptr;
    for (int k = 0; k < OCTET_COUNT; k++) {
        delete[] octets[k];
        octets[k] = nullptr;
    }
}

// With digitsTyped back at 0, the first digit typed after each visit replaces the current octet
// instead of shifting into it.
void ClientSetup::Init() {
    digitsTyped = 0;
    showDigit = false;
    currentOctet = 0;
    MenuItem::Init();
}

void ClientSetup::ClearOctet(int octet) { memset(octets[octet], '0', OCTET_DIGITS); }

void ClientSetup::HandleKey(int key) {
    if (key == KEY_RETURN) {
        Confirm();
        return;
    }
    if (key == KEY_DOT) {
        // A dot on the last octet is ignored. Otherwise the cursor moves right and the octet it
        // lands on is cleared to "000" straight away.
        if (currentOctet >= OCTET_COUNT - 1) return;
        currentOctet++;
        ClearOctet(currentOctet);
    } else if (key == KEY_RIGHT) {
        // Both arrows wrap: right from octet 3 goes to 0, and left from 0 gives (0 + 4 - 1) % 4 =
        // 3. Clearing digitsTyped makes the next digit replace the octet it lands on.
        currentOctet = (currentOctet + 1) % OCTET_COUNT;
        digitsTyped = 0;
    } else if (key == KEY_LEFT) {
        currentOctet = (currentOctet + OCTET_COUNT - 1) % OCTET_COUNT;
        digitsTyped = 0;
    } else if (key >= '0' && key <= '9') {
        // The first digit on an octet replaces it; later ones push in from the right.
        if (digitsTyped == 0) ClearOctet(currentOctet);
        char* o = octets[currentOctet];
        // Typing 1, 9, 2 into a cleared octet gives "001", "019", then "192". A fourth digit 5
        // pushes the 1 out, giving "925".
        o[0] = o[1];
        o[1] = o[2];
        o[2] = (char)key;
        digitsTyped++;
        // A fresh digit restarts the blink phase, so the cursor mark shows again at once.
        showDigit = false;
    } else {
        // Any other key leaves the page unpainted.
        return;
    }
    forceRedraw = true;
}

void ClientSetup::HandleMouse(int, int, long, long) {
    if (leftclick) Confirm();
}

void ClientSetup::Confirm() {
    forceRedraw = true;
    SetIP();
    SetCurrentScreen(levelSelect);
}

void ClientSetup::SetIP() {
    ipaddress = AddressText(false);
    if (config) config->SetServerIP(ipaddress);
    printf("ipaddress: %s\n", ipaddress.c_str());
}

std::string ClientSetup::AddressText(bool cursor) {
    std::string text;
    for (int k = 0; k < OCTET_COUNT; k++) {
        if (k > 0) text += ".";
        const char* o = octets[k];
        // Leading zeros are dropped; the last digit always stands.
        bool first = o[0] != '0';
        if (first) text += o[0];
        if (o[1] != '0' || first) text += o[1];
        text += o[2];
        // The cursor takes the place of the last character written, so an octet "000" under the
        // cursor reads "_".
        if (cursor && k == currentOctet && !showDigit) text[text.size() - 1] = '_';
    }
    return text;
}

std::vector<PageLine> ClientSetup::PageLines() {
    return {PageLine(0, TITLE_Y, FONT_BLUE, POS_CENTRE, "Please Type in Server IP Address"),
            PageLine(0, ADDRESS_Y, FONT_BLUE, POS_CENTRE, AddressText(true)),
            PageLine(0, PROMPT_Y, FONT_BLUE, POS_CENTRE, "Press mouse to continue")};
}

void ClientSetup::DrawSelf(SDL_Surface* screen) {
    frameCount++;
    // Every 20th frame flips the blink and repaints. Between those frames the page repaints only
    // when a key or confirm set forceRedraw.
    if (frameCount % BLINK_FRAMES == 0) {
        showDigit = !showDigit;
    } else if (!forceRedraw) {
        return;
    }
    forceRedraw = false;
    TileBackground(screen);
    PageLine::DrawAll(screen, PageLines());
}
