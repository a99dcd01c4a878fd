// The TCP link between the two machines of a two-player round: listening,
// connecting, the one-byte level handshake and the per-step exchange of
// action records that keeps both simulations in lockstep.
#ifndef PLAY_DATABUFFER_H
#define PLAY_DATABUFFER_H

#include <SDL_net.h>
#include <string>

class DataBuffer {
public:
    // One player's action for one simulation step; also the wire format.
    struct NetData {
        unsigned char action; // Level::ToolType 0-7, NET_ACTION_NUKE, or NET_NONE
        unsigned char index;  // trundlet slot 0-159, or NET_NONE
    };

    enum {
        NET_PORT = 2001,      // TCP port the host listens on
        NET_ACTION_NUKE = 8,  // action of a nuke request
        NET_NONE = 160,       // action or slot meaning "nothing"
        ROLE_HOST = 0,
        ROLE_GUEST = 1,
        NET_RECEIVE_TIMEOUT_MS = 10000, // a silent peer counts as gone after this long
        NET_CONNECT_TIMEOUT_MS = 3000   // one guest connection attempt gives up after this long
    };

    TCPsocket mainSocket; // guest: the connection to the host; host: the listening socket
    TCPsocket peerSocket; // host: the accepted guest; guest: null
    int role;             // ROLE_HOST or ROLE_GUEST, set by the connect operation used
    bool open;            // the host listens, or the guest is connected
    bool clientAccepted;  // host: a guest has been accepted
    int packetSize;       // bytes per action record on the wire (2)

    // The TCP port both sides use: NET_PORT, except in tests that run beside
    // other tests on one machine.
    static int port;
    // Milliseconds any receive waits for the other machine: NET_RECEIVE_TIMEOUT_MS,
    // shorter in tests.
    static int receiveTimeoutMs;

    std::string lastError; // host: why the listening socket could not be opened, one line; else empty
    bool broken;           // an exchange failed: the link is closed and every later call fails at once

    DataBuffer();
    virtual ~DataBuffer();

    bool ConnectToClient();
    bool IsClientConnected();
    bool ConnectToServer(std::string address);
    int SetClientLevel(int level);
    int GetLevelFromServer();
    int RequestForData(NetData* local, NetData* remote);
    int CloseConnection();
    void ResetConnection();

private:
    bool netStarted; // this object holds one SDLNet_Init that its destructor gives back
    bool StartNet();
};

#endif
