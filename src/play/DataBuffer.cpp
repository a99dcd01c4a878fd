// The TCP link between the two machines of a two-player round. Every call
// runs on the main thread and none waits longer than its bound: the host's
// accept and the guest's connect never wait, every receive waits at most
// receiveTimeoutMs. The first failed step exchange closes the link for good.
#include "play/DataBuffer.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

static_assert(sizeof(DataBuffer::NetData) == 2, "the wire record is two bytes");

namespace {

const int HANDSHAKE_REQUEST = 1; // the guest's byte; the host never looks at its value
const int READ_AGAIN = -2;       // a read function's "nothing yet, wait again"
const int OCTETS = 4;            // parts of a dotted IPv4 address
const int OCTET_DIGITS = 3;
const int OCTET_MAX = 255;
// How a guest's attempt ended when the host let it in and then closed or
// reset the connection before it answered, whichever way that came.
const char* const HOST_ENDED_EARLY = "the host ended the connection before it answered";

long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A close request (a signal interrupts the wait at once, the window's
// close button at the next slice) ends any wait on the link.
bool StopAsked()
{
    return DataBuffer::stopWaiting != NULL && DataBuffer::stopWaiting();
}

// The next stretch of a wait with `left` ms to go.
int Slice(long long left)
{
    const long long slice = DataBuffer::NET_WAIT_SLICE_MS;
    return (int)(left < slice ? left : slice);
}

// The exact read shared by both ends of the link. `wait(ms)` answers 1 when
// the source can be read (data or its end), 0 when nothing came in time and
// -1 on failure; `read(to, n)` gives the bytes read, 0 at the end of the
// stream, -1 on failure or READ_AGAIN.
template <class Wait, class Read>
int ReadExactly(Wait wait, Read read, unsigned char* to, int count, int timeoutMs)
{
    long long deadline = NowMs() + (timeoutMs > 0 ? timeoutMs : 0);
    int got = 0;
    while (got < count) {
        long long left = deadline - NowMs();
        if (left < 0)
            left = 0;
        int ready = wait(Slice(left));
        if (ready < 0)
            return DataBuffer::RECEIVE_ERROR;
        if (ready == 0) {
            // Even a time-out of 0 looks once at what has already arrived.
            if (NowMs() >= deadline)
                return DataBuffer::RECEIVE_TIMEOUT;
            if (StopAsked())
                return DataBuffer::RECEIVE_STOPPED;
            continue;
        }
        int n = read(to + got, count - got);
        if (n == READ_AGAIN)
            continue;
        if (n == 0)
            return DataBuffer::RECEIVE_CLOSED;
        if (n < 0)
            return DataBuffer::RECEIVE_ERROR;
        got += n;
    }
    return DataBuffer::RECEIVE_OK;
}

int ReceiveFromSocket(TCPsocket socket, SDLNet_SocketSet set, void* to, int count, int timeoutMs)
{
    if (socket == NULL || set == NULL)
        return DataBuffer::RECEIVE_ERROR;
    return ReadExactly(
        [&](int ms) {
            int ready = SDLNet_CheckSockets(set, (Uint32)ms);
            if (ready < 0)
                return -1;
            return ready > 0 && SDLNet_SocketReady(socket) ? 1 : 0;
        },
        [&](unsigned char* at, int n) { return SDLNet_TCP_Recv(socket, at, n); },
        (unsigned char*)to, count, timeoutMs);
}

// Waits for the descriptor to be ready for `events`; 1, 0 or -1 as above.
int WaitDescriptor(int descriptor, short events, int ms)
{
    struct pollfd p;
    p.fd = descriptor;
    p.events = events;
    p.revents = 0;
    int ready = poll(&p, 1, ms);
    if (ready < 0)
        return errno == EINTR ? 0 : -1;
    return ready > 0 ? 1 : 0;
}

// Sends all of `count` bytes on a descriptor within timeoutMs.
bool SendToDescriptor(int descriptor, const void* from, int count, int timeoutMs)
{
    const unsigned char* at = (const unsigned char*)from;
    long long deadline = NowMs() + timeoutMs;
    int sent = 0;
    while (sent < count) {
        ssize_t n = send(descriptor, at + sent, (size_t)(count - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += (int)n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            long long left = deadline - NowMs();
            if (left <= 0 || StopAsked())
                return false;
            if (WaitDescriptor(descriptor, POLLOUT, Slice(left)) < 0)
                return false;
            continue;
        }
        return false;
    }
    return true;
}

// Why a receive failed, for the one line that reports it.
std::string ReceiveFailure(int result)
{
    switch (result) {
    case DataBuffer::RECEIVE_CLOSED:
        return "the other machine closed the connection";
    case DataBuffer::RECEIVE_TIMEOUT:
        return "nothing from the other machine for " + std::to_string(DataBuffer::receiveTimeoutMs) + " ms";
    case DataBuffer::RECEIVE_STOPPED:
        return "the program is closing";
    default:
        return "the connection failed";
    }
}

// A typed address: four decimal octets of one to three digits, zeros in
// front allowed (the address entry pads them). Anything else is false.
bool ParseDottedAddress(const std::string& text, Uint32* networkOrder, bool* looksNumeric)
{
    *looksNumeric = text.find_first_not_of("0123456789. ") == std::string::npos;
    unsigned int parts[OCTETS];
    int part = 0, digits = 0;
    unsigned int value = 0;
    for (size_t i = 0; i <= text.size(); i++) {
        char c = i < text.size() ? text[i] : '.';
        if (c >= '0' && c <= '9') {
            if (++digits > OCTET_DIGITS)
                return false;
            value = value * 10 + (unsigned int)(c - '0');
        } else if (c == '.' && digits > 0 && value <= OCTET_MAX && part < OCTETS) {
            parts[part++] = value;
            digits = 0;
            value = 0;
        } else {
            return false;
        }
    }
    if (part != OCTETS)
        return false;
    *networkOrder = htonl((parts[0] << 24) | (parts[1] << 16) | (parts[2] << 8) | parts[3]);
    return true;
}

} // namespace

int DataBuffer::port = DataBuffer::NET_PORT;
int DataBuffer::receiveTimeoutMs = DataBuffer::NET_RECEIVE_TIMEOUT_MS;
bool (*DataBuffer::stopWaiting)() = NULL;

DataBuffer::DataBuffer()
    : mainSocket(NULL), peerSocket(NULL), role(ROLE_HOST), open(false),
      clientAccepted(false), packetSize((int)sizeof(NetData)), broken(false), guestSocket(-1),
      connecting(false), requestArrived(false), handshakeRefused(false), retrying(false), answerByte(-1),
      netStarted(false), peerSet(NULL), acceptedAtMs(0), connectStartedMs(0)
{
    puts("creating new instance of DataBuffer");
    printf("SizeOf NetData %d\n", packetSize);
}

DataBuffer::~DataBuffer()
{
    // Normally ResetConnection or CloseConnection ran before; whatever is
    // still open goes with the object.
    CloseSockets(false);
    if (netStarted)
        SDLNet_Quit();
}

bool DataBuffer::StartNet()
{
    // SDL_net counts its users; hold one count per object, however often
    // the guest's screen retries the connection.
    if (netStarted)
        return true;
    if (SDLNet_Init() < 0)
        return false;
    netStarted = true;
    return true;
}

int DataBuffer::ReceiveExact(int descriptor, void* to, int count, int timeoutMs)
{
    if (descriptor < 0)
        return RECEIVE_ERROR;
    return ReadExactly([&](int ms) { return WaitDescriptor(descriptor, POLLIN, ms); },
                       [&](unsigned char* at, int n) {
                           ssize_t got = recv(descriptor, at, (size_t)n, MSG_DONTWAIT);
                           if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                               return READ_AGAIN;
                           return (int)got;
                       },
                       (unsigned char*)to, count, timeoutMs);
}

// ---------------------------------------------------------------------------
// Host

bool DataBuffer::ConnectToClient()
{
    role = ROLE_HOST;
    if (broken)
        return false;
    if (open)
        return true;
    puts("(databuffer) Server trying to connect");
    if (!StartNet()) {
        puts("SDLNET failed to init");
        lastError = std::string("The network could not be started: ") + SDLNet_GetError();
        return false;
    }
    puts("(databuffer) SDL_Net has inited");
    IPaddress ip;
    if (SDLNet_ResolveHost(&ip, NULL, (Uint16)port) < 0) {
        puts("SDLNet_ResolveHost: ");
        lastError = std::string("No address to listen on: ") + SDLNet_GetError();
        return false;
    }
    puts("(databuffer) Server Resolved host...");
    mainSocket = SDLNet_TCP_Open(&ip);
    if (mainSocket == NULL) {
        fprintf(stderr, "(databuffer) SDLNet_TCP_Open: %s\n", SDLNet_GetError());
        // Ending the program here would lose the session's unsaved progress:
        // the host's page shows the reason and the player can try again.
        // Short enough for one row of the host's page; SDL's own words are
        // in the line above.
        lastError = std::string("Port ") + std::to_string(port) + " is in use or not allowed";
        return false;
    }
    puts("(databuffer) Server now has port open...");
    lastError.clear();
    open = true;
    return true;
}

bool DataBuffer::IsClientConnected()
{
    if (role != ROLE_HOST || broken)
        return false;
    if (clientAccepted && requestArrived)
        return true;
    if (!clientAccepted) {
        if (mainSocket == NULL)
            return false;
        TCPsocket guest = SDLNet_TCP_Accept(mainSocket);
        if (guest == NULL)
            return false;
        peerSocket = guest;
        peerSet = SDLNet_AllocSocketSet(1);
        if (peerSet != NULL)
            SDLNet_TCP_AddSocket(peerSet, peerSocket);
        puts("(IsClientConnected) apparently we are connected to the client..");
        clientAccepted = true;
        requestArrived = false;
        acceptedAtMs = NowMs();
    }
    // The guest asks for the level right after connecting; only then is the
    // handshake sure not to wait.
    unsigned char request = 0;
    int result = ReceiveFromSocket(peerSocket, peerSet, &request, 1, 0);
    if (result == RECEIVE_OK) {
        // A guest that gave up waiting has closed its end (a guest never
        // sends more than its request before the answer): it may have sat
        // in the queue behind a silent one. No round starts against it.
        if (SDLNet_CheckSockets(peerSet, 0) > 0 && SDLNet_SocketReady(peerSocket)) {
            puts("(IsClientConnected) the client gave up before it was answered: dropped");
            DropGuest();
            return false;
        }
        requestArrived = true;
        return true;
    }
    if (result != RECEIVE_TIMEOUT) {
        printf("(IsClientConnected) the client left before asking for the level: %s\n", ReceiveFailure(result).c_str());
        DropGuest();
    } else if (NowMs() - acceptedAtMs >= receiveTimeoutMs) {
        printf("(IsClientConnected) the client asked for no level within %d ms: dropped\n", receiveTimeoutMs);
        DropGuest();
    }
    return false;
}

void DataBuffer::DropGuest()
{
    // The listening socket stays open for the next guest.
    if (peerSet != NULL) {
        SDLNet_FreeSocketSet(peerSet);
        peerSet = NULL;
    }
    if (peerSocket != NULL) {
        SDLNet_TCP_Close(peerSocket);
        peerSocket = NULL;
    }
    clientAccepted = false;
    requestArrived = false;
}

int DataBuffer::SetClientLevel(int level)
{
    if (broken)
        return 0;
    if (peerSocket == NULL) {
        fprintf(stderr, "Server received less than it should!\n");
        return 0;
    }
    if (!requestArrived) {
        unsigned char request = 0;
        int result = ReceivePeer(&request, 1);
        if (result != RECEIVE_OK) {
            fprintf(stderr, "Server received less than it should! (%s)\n", ReceiveFailure(result).c_str());
            DropGuest();
            return 0;
        }
        requestArrived = true;
    }
    unsigned char answer = (unsigned char)(level & 0xFF);
    if (!SendPeer(&answer, 1)) {
        fprintf(stderr, "Server failed to send!\n");
        DropGuest();
        return 0;
    }
    // The round has its guest: a later connection is refused at once
    // instead of waiting unanswered in the listening socket's queue.
    if (mainSocket != NULL) {
        SDLNet_TCP_Close(mainSocket);
        mainSocket = NULL;
    }
    return 1;
}

int DataBuffer::ReceivePeer(void* to, int count)
{
    return ReceiveFromSocket(peerSocket, peerSet, to, count, receiveTimeoutMs);
}

bool DataBuffer::SendPeer(const void* from, int count)
{
    return peerSocket != NULL && SDLNet_TCP_Send(peerSocket, from, count) == count;
}

// ---------------------------------------------------------------------------
// Guest

bool DataBuffer::ConnectToServer(std::string address)
{
    role = ROLE_GUEST;
    if (broken)
        return false;
    if (open)
        return true;
    if (!connecting && !StartConnectAttempt(address))
        return false;
    return FinishConnectAttempt();
}

bool DataBuffer::StartConnectAttempt(const std::string& address)
{
    if (!retrying)
        puts("(databuffer) Client trying to connect");
    if (!StartNet()) {
        puts("(databuffer) SDL_NET failed to init");
        return false;
    }
    Uint32 host = 0;
    if (!ResolveAddress(address, &host)) {
        RetryLine("(databuffer) Client cannot find the host \"" + address + "\"");
        return false;
    }
    if (!retrying)
        fprintf(stderr, "(databuffer) Client Resolved host...\n");

    int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        RetryLine(std::string("(databuffer) Client has no socket: ") + strerror(errno));
        return false;
    }
    int one = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one); // one record per step
    struct sockaddr_in to;
    memset(&to, 0, sizeof to);
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = host;
    to.sin_port = htons((Uint16)port);
    if (connect(descriptor, (struct sockaddr*)&to, sizeof to) != 0 && errno != EINPROGRESS) {
        RetryLine("(databuffer) Client could not connect to " + address + ": " + strerror(errno));
        close(descriptor);
        return false;
    }
    guestSocket = descriptor;
    connecting = true;
    connectStartedMs = NowMs();
    connectAddress = address;
    return true;
}

bool DataBuffer::ResolveAddress(const std::string& address, Uint32* host)
{
    bool looksNumeric = false;
    if (ParseDottedAddress(address, host, &looksNumeric))
        return true;
    // Only a name is looked up; a mistyped number is refused at once.
    IPaddress ip;
    if (looksNumeric || SDLNet_ResolveHost(&ip, address.c_str(), (Uint16)port) < 0)
        return false;
    *host = ip.host;
    return true;
}

bool DataBuffer::FinishConnectAttempt()
{
    int ready = WaitDescriptor(guestSocket, POLLOUT, 0);
    if (ready > 0) {
        int error = 0;
        socklen_t length = sizeof error;
        if (getsockopt(guestSocket, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
            error = errno;
        if (error != 0) {
            RetryLine("(databuffer) Client could not connect to " + connectAddress + ": " + strerror(error));
            CloseGuestSocket();
            return false;
        }
        connecting = false;
        open = true;
        std::string lines = "(databuffer) Client connected to server...\n(databuffer) Client ready to recieve\n";
        // Something that accepts and hangs up at once (a forwarder with no
        // host behind it) would have these lines on every frame. So when the
        // last attempt of this request was let in and hung up on, they wait
        // for this attempt's end: a hang-up again drops them, anything else
        // (an answer, a time-out, a failure) has them said before its own.
        if (lastRetryOutcome == HOST_ENDED_EARLY)
            pendingLines = lines;
        else
            fputs(lines.c_str(), stderr);
        return true;
    }
    if (ready < 0) {
        RetryLine("(databuffer) Client could not connect to " + connectAddress + ": " + strerror(errno));
        CloseGuestSocket();
        return false;
    }
    if (NowMs() - connectStartedMs >= NET_CONNECT_TIMEOUT_MS) {
        RetryLine("(databuffer) Client had no answer from " + connectAddress + " within " +
                  std::to_string((int)NET_CONNECT_TIMEOUT_MS) + " ms");
        CloseGuestSocket();
    }
    return false;
}

void DataBuffer::UseGuestSocket(int descriptor)
{
    CloseGuestSocket();
    int flags = fcntl(descriptor, F_GETFL, 0);
    if (flags >= 0)
        fcntl(descriptor, F_SETFL, flags | O_NONBLOCK);
    guestSocket = descriptor;
    role = ROLE_GUEST;
    open = true;
}

void DataBuffer::CloseGuestSocket()
{
    if (guestSocket >= 0)
        close(guestSocket);
    guestSocket = -1;
    connecting = false;
    if (role == ROLE_GUEST)
        open = false;
}

void DataBuffer::RetryLine(const std::string& line, const std::string& outcome)
{
    // The page retries on every frame: the same refusal fifty times a
    // second says nothing new.
    retrying = true;
    const std::string& key = outcome.empty() ? line : outcome;
    if (key == lastRetryOutcome) {
        // Hung up on again: this attempt's connect lines are no news either.
        pendingLines.clear();
        return;
    }
    SayPendingLines();
    lastRetryOutcome = key;
    fprintf(stderr, "%s\n", line.c_str());
}

void DataBuffer::SayPendingLines()
{
    fputs(pendingLines.c_str(), stderr);
    pendingLines.clear();
}

void DataBuffer::ForgetRetries()
{
    retrying = false;
    lastRetryOutcome.clear();
    pendingLines.clear();
}

int DataBuffer::GetLevelFromServer()
{
    handshakeRefused = false;
    answerByte = -1;
    if (broken)
        return -1;
    if (role != ROLE_GUEST || guestSocket < 0 || connecting) {
        fprintf(stderr, "Client failed to send!\n");
        return -1;
    }
    // A host whose page stopped waiting closes its port, and a guest that
    // was still in the port's queue is reset before any answer: that is
    // the refusal of a moment later, so the page tries again.
    unsigned char request = HANDSHAKE_REQUEST;
    if (!SendToDescriptor(guestSocket, &request, 1, receiveTimeoutMs)) {
        handshakeRefused = !StopAsked();
        if (handshakeRefused) {
            RetryLine("Client failed to send! (the host closed the connection before it answered; trying again)",
                      HOST_ENDED_EARLY);
        } else {
            SayPendingLines();
            fprintf(stderr, "Client failed to send!\n");
        }
        CloseGuestSocket();
        return -1;
    }
    unsigned char answer = 0;
    int result = ReceiveExact(guestSocket, &answer, 1, receiveTimeoutMs);
    if (result != RECEIVE_OK) {
        handshakeRefused = result == RECEIVE_CLOSED || result == RECEIVE_ERROR;
        if (handshakeRefused) {
            RetryLine("client received not enough (" + ReceiveFailure(result) + " before it answered; trying again)",
                      HOST_ENDED_EARLY);
        } else {
            SayPendingLines();
            fprintf(stderr, "client received not enough (%s)\n", ReceiveFailure(result).c_str());
        }
        CloseGuestSocket();
        return -1;
    }
    SayPendingLines();
    ForgetRetries();
    answerByte = answer;
    return (int)(signed char)answer;
}

// ---------------------------------------------------------------------------
// Both

int DataBuffer::RequestForData(NetData* local, NetData* remote)
{
    if (broken)
        return 0;
    // The record is copied out only when both bytes arrived, so a failed
    // exchange leaves the caller's remote record as it was (empty).
    NetData received;
    if (role == ROLE_HOST) {
        if (peerSocket == NULL) {
            Break("Server received less than it should!", "no client");
            return 0;
        }
        int result = ReceivePeer(&received, packetSize);
        if (result != RECEIVE_OK) {
            Break("Server received less than it should!", ReceiveFailure(result));
            return 0;
        }
        if (!SendPeer(local, packetSize)) {
            Break("Server failed to send!", "the connection failed");
            return 0;
        }
    } else {
        if (guestSocket < 0 || connecting) {
            Break("Client failed to send!", "not connected");
            return 0;
        }
        if (!SendToDescriptor(guestSocket, local, packetSize, receiveTimeoutMs)) {
            Break("Client failed to send!", "the connection failed");
            return 0;
        }
        int result = ReceiveExact(guestSocket, &received, packetSize, receiveTimeoutMs);
        if (result != RECEIVE_OK) {
            Break("client received not enough", ReceiveFailure(result));
            return 0;
        }
    }
    *remote = received;
    return 1;
}

void DataBuffer::Break(const char* failure, const std::string& reason)
{
    // One line for the whole round: after this every call fails at once.
    fprintf(stderr, "%s (%s; the link is closed)\n", failure, reason.c_str());
    CloseSockets(false);
    broken = true;
}

int DataBuffer::CloseConnection()
{
    CloseSockets(true);
    // The player's next request starts its lines afresh.
    ForgetRetries();
    return 1;
}

bool DataBuffer::PeerStillThere()
{
    if (broken)
        return false;
    if (role == ROLE_HOST) {
        if (peerSocket == NULL || peerSet == NULL)
            return false;
        // Nothing is due after the round's last record: anything readable
        // is the other end's close or reset.
        int ready = SDLNet_CheckSockets(peerSet, 0);
        return ready == 0 || (ready > 0 && !SDLNet_SocketReady(peerSocket));
    }
    return guestSocket >= 0 && !connecting && WaitDescriptor(guestSocket, POLLIN, 0) == 0;
}

Uint32 DataBuffer::PeerAddress()
{
    if (role == ROLE_HOST) {
        IPaddress* address = peerSocket != NULL ? SDLNet_TCP_GetPeerAddress(peerSocket) : NULL;
        return address != NULL ? address->host : 0;
    }
    if (guestSocket < 0 || connecting)
        return 0;
    struct sockaddr_in peer;
    socklen_t length = sizeof peer;
    if (getpeername(guestSocket, (struct sockaddr*)&peer, &length) != 0 || peer.sin_family != AF_INET)
        return 0;
    return peer.sin_addr.s_addr;
}

void DataBuffer::ResetConnection()
{
    CloseSockets(false);
}

void DataBuffer::CloseSockets(bool announce)
{
    if (mainSocket != NULL) {
        if (announce)
            puts("(Game) Closing connection");
        SDLNet_TCP_Close(mainSocket);
        mainSocket = NULL;
    }
    if (peerSocket != NULL && announce)
        puts("(Game) Closing connection");
    DropGuest();
    if (guestSocket >= 0 && announce)
        puts("(Game) Closing connection");
    CloseGuestSocket();
    open = false;
}
