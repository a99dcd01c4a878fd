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

    // Outcomes of an exact read (ReceiveExact).
    enum {
        RECEIVE_OK = 1,       // every byte asked for arrived
        RECEIVE_CLOSED = 0,   // the other side closed the connection first
        RECEIVE_ERROR = -1,   // the socket failed
        RECEIVE_TIMEOUT = -2, // the bytes did not all arrive in time
        RECEIVE_STOPPED = -3  // the program is closing: stopWaiting answered true
    };

    // Longest stretch a wait on the link goes without asking stopWaiting.
    enum { NET_WAIT_SLICE_MS = 100 };

    TCPsocket mainSocket; // host: the listening socket, closed once a guest has its level; guest: unused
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
    // Asked by every wait on the link at least every NET_WAIT_SLICE_MS: true
    // when the program has been asked to close, so that the wait gives up
    // and the main loop gets its turn to save and end. Null: never.
    static bool (*stopWaiting)();

    std::string lastError; // host: why the listening socket could not be opened, one line; else empty
    bool broken;           // an exchange failed: the link is closed and every later call fails at once

    // Guest: the connection to the host, a non-blocking descriptor, -1 none.
    // SDL_net can only connect by waiting (minutes for an address that does
    // not answer), so the guest connects with the system's own sockets.
    int guestSocket;
    bool connecting;       // guest: guestSocket is an attempt still in flight
    bool requestArrived;   // host: the accepted guest's request byte has been read
    // Guest: the host closed or reset the connection before it answered the
    // request (its page stopped waiting under the guest's feet); the guest
    // tries again as after a refused connect.
    bool handshakeRefused;
    // Guest: an attempt of this request has failed, so later attempts say
    // only what changes instead of the same lines on every frame.
    bool retrying;
    // Guest: the byte the host answered the last handshake with, as sent
    // (0-255); -1 when that handshake got no answer. Only 0-127 arrive as
    // a level: the rest read as negative.
    int answerByte;

    DataBuffer();
    virtual ~DataBuffer();

    bool ConnectToClient();
    // Host, once per display frame, never waits: accepts a guest and answers
    // true once that guest's request byte is in; a guest silent for
    // receiveTimeoutMs after its accept is dropped.
    bool IsClientConnected();
    // Guest, once per display frame, never waits: starts an attempt or looks
    // at the one in flight; true once connected.
    bool ConnectToServer(std::string address);
    int SetClientLevel(int level);
    int GetLevelFromServer();
    int RequestForData(NetData* local, NetData* remote);
    int CloseConnection();
    void ResetConnection();

    // Guest: plays over an already connected descriptor (taken over, closed
    // by this link); the connect uses it, tests and the fuzz target hand in
    // one end of a socket pair.
    void UseGuestSocket(int descriptor);

    // A finished round's link, left open: true while the other machine still
    // holds its end (it has neither closed nor reset it, nor sent anything
    // past the round).
    bool PeerStillThere();
    // The other machine's IPv4 address in network order; 0 without a connection.
    Uint32 PeerAddress();
    // The IPv4 address a guest dials for `address` (four dotted numbers, or
    // a name that is looked up), in network order; false when there is none.
    static bool ResolveAddress(const std::string& address, Uint32* host);

    // Reads exactly `count` bytes from a descriptor, however they are split
    // on the way, waiting at most timeoutMs in all. One of RECEIVE_*.
    static int ReceiveExact(int descriptor, void* to, int count, int timeoutMs);

private:
    bool netStarted;             // this object holds one SDLNet_Init that its destructor gives back
    SDLNet_SocketSet peerSet;    // host: holds peerSocket, for waiting with a time-out
    long long acceptedAtMs;      // host: when the guest still to send its request was accepted
    long long connectStartedMs;  // guest: when the attempt in flight started
    std::string connectAddress;  // guest: the address of the attempt in flight
    // Guest: how the last failed attempt of this request ended (the key
    // RetryLine compares), empty before the first.
    std::string lastRetryOutcome;
    // Guest: this attempt's connect lines, held back while it is connected
    // and the attempt before it in this request was let in and hung up on.
    // Dropped when this one is hung up on too; said before whatever else
    // this attempt ends with (an answer, a time-out, a failure).
    std::string pendingLines;

    bool StartNet();
    bool StartConnectAttempt(const std::string& address);
    bool FinishConnectAttempt();
    void DropGuest();
    void CloseGuestSocket();
    void CloseSockets(bool announce);
    int ReceivePeer(void* to, int count);
    bool SendPeer(const void* from, int count);
    void Break(const char* failure, const std::string& reason);
    // A failed attempt's line, said only when the attempt did not end as
    // the last one did: `outcome`, or else the line itself, is the key
    // kept in lastRetryOutcome. An attempt that ends as the last one did
    // drops its held connect lines; one that ends otherwise says them
    // before its own line.
    void RetryLine(const std::string& line, const std::string& outcome = "");
    void SayPendingLines();
    void ForgetRetries();
};

#endif
