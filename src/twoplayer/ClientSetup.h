// The guest's first page: the host's IPv4 address typed as four octets of
// three digits with a blinking cursor, confirmed with Return or a click.
// The address goes to MenuItem::ipaddress and into the saved progress.
#ifndef TWOPLAYER_CLIENTSETUP_H
#define TWOPLAYER_CLIENTSETUP_H

#include <string>
#include <vector>

#include "screens/MenuItem.h"
#include "twoplayer/PageLine.h"

class ClientLevelSelect;

class ClientSetup : public MenuItem {
public:
    enum {
        OCTET_COUNT = 4,
        OCTET_DIGITS = 3
    };

    int frameCount;                // display frames this page has drawn
    bool showDigit;                // blink phase: while false the cursor shows "_"
    char* octets[OCTET_COUNT];     // owned; three ASCII characters each, no terminator
    int currentOctet;              // the octet under the cursor, 0 to 3
    ClientLevelSelect* levelSelect; // owned; the guest's connect page
    int digitsTyped;               // digits typed into the current octet since the cursor came

    explicit ClientSetup(MenuItem* previousScreen);
    ~ClientSetup() override;

    void Init() override;
    void DrawSelf(SDL_Surface* screen) override;
    void HandleKey(int key) override;
    void HandleMouse(int x, int y, long left, long right) override;

    // Stores the typed address in its compact dotted form.
    void SetIP();
    // The compact dotted form of the octets; with `cursor` the last
    // character written of the current octet is "_" while the blink is off.
    std::string AddressText(bool cursor);
    std::vector<PageLine> PageLines();

private:
    void Confirm();
    void ClearOctet(int octet);
};

#endif
