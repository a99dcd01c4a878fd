// The TCP link between the two machines of a two-player round. Every call
// runs on the main thread; only the host's accept does not wait.
#include "play/DataBuffer.h"

#include <stdio.h>
#include <stdlib.h>


static_assert(sizeof(DataBuffer::NetData) == 2, "the wire record is two bytes");

namespace {
const int HANDSHAKE_REQUEST = 1; // the guest's byte; the host never looks at its value
}

int DataBuffer::port = DataBuffer::NET_PORT;
int DataBuffer::receiveTimeoutMs = DataBuffer::NET_RECEIVE_TIMEOUT_MS;

DataBuffer::DataBuffer()
    : mainSocket(NULL), peerSocket(NULL), role(ROLE_HOST), open(false),
      clientAccepted(false), packetSize((int)sizeof(NetData)), broken(false), netStarted(false)
{
    puts("creating new instance of DataBuffer");
    printf("SizeOf NetData %d\n", packetSize);
}

DataBuffer::~DataBuffer()
{
    // The sockets are closed by ResetConnection or CloseConnection before this.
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

bool DataBuffer::ConnectToClient()
{
    role = ROLE_HOST;
    if (open)
        return true;
    puts("(databuffer) Server trying to connect");
    if (!StartNet()) {
        puts("SDLNET failed to init");
        return false;
    }
    puts("(databuffer) SDL_Net has inited");
    IPaddress ip;
    if (SDLNet_ResolveHost(&ip, NULL, port) < 0) {
        puts("SDLNet_ResolveHost: ");
        return false;
    }
    puts("(databuffer) Server Resolved host...");
    mainSocket = SDLNet_TCP_Open(&ip);
    if (mainSocket == NULL) {
        fprintf(stderr, "(databuffer) SDLNet_TCP_Open: %s\n o", SDLNet_GetError());
        // Ending the program here would lose the session's unsaved progress:
        // the host's page shows the reason and the player can try again.
        lastError = std::string("Cannot listen on port ") + std::to_string(port) + ": " + SDLNet_GetError();
        return false;
    }
    puts("(databuffer) Server now has port open...");
    open = true;
    return true;
}

bool DataBuffer::IsClientConnected()
{
    if (!clientAccepted && mainSocket != NULL && role == ROLE_HOST) {
        TCPsocket guest = SDLNet_TCP_Accept(mainSocket);
        if (guest != NULL) {
            peerSocket = guest;
            puts("(IsClientConnected) apparently we are connected to the client..");
            clientAccepted = true;
        }
    }
    return clientAccepted;
}

bool DataBuffer::ConnectToServer(std::string address)
{
    role = ROLE_GUEST;
    if (open)
        return true;
    puts("(databuffer) Client trying to connect");
    if (!StartNet()) {
        puts("(databuffer) SDL_NET failed to init");
        return false;
    }
    IPaddress ip;
    if (SDLNet_ResolveHost(&ip, address.c_str(), port) < 0)
        return false;
    fprintf(stderr, "(databuffer) Client Resolved host...\n");
    mainSocket = SDLNet_TCP_Open(&ip);
    if (mainSocket == NULL) {
        fprintf(stderr, "(databuffer) SDLNet_TCP_Open: %s\n", SDLNet_GetError());
        open = false;
        return false;
    }
    fprintf(stderr, "(databuffer) Client connected to server...\n");
    fprintf(stderr, "(databuffer) Client ready to recieve\n");
    open = true;
    return true;
}

int DataBuffer::SetClientLevel(int level)
{
    if (peerSocket == NULL) {
        fprintf(stderr, "Server received less than it should!\n");
        return 0;
    }
    unsigned char request = 0;
    if (SDLNet_TCP_Recv(peerSocket, &request, 1) != 1) {
        fprintf(stderr, "Server received less than it should!\n");
        return 0;
    }
    unsigned char answer = (unsigned char)(level & 0xFF);
    if (SDLNet_TCP_Send(peerSocket, &answer, 1) != 1) {
        fprintf(stderr, "Server failed to send!\n");
        return 0;
    }
    return 1;
}

int DataBuffer::GetLevelFromServer()
{
    if (mainSocket == NULL || role != ROLE_GUEST) {
        fprintf(stderr, "Client failed to send!\n");
        return -1;
    }
    unsigned char request = HANDSHAKE_REQUEST;
    if (SDLNet_TCP_Send(mainSocket, &request, 1) != 1) {
        fprintf(stderr, "Client failed to send!\n");
        return -1;
    }
    unsigned char answer = 0;
    if (SDLNet_TCP_Recv(mainSocket, &answer, 1) != 1) {
        fprintf(stderr, "client received not enough\n");
        return -1;
    }
    return (int)(signed char)answer;
}

int DataBuffer::RequestForData(NetData* local, NetData* remote)
{
    // The record is copied out only when both bytes arrived, so a failed
    // exchange leaves the caller's remote record as it was (empty).
    NetData received;
    if (role == ROLE_HOST) {
        if (peerSocket == NULL)
            return 0;
        if (SDLNet_TCP_Recv(peerSocket, &received, packetSize) != packetSize) {
            fprintf(stderr, "Server received less than it should!\n");
            return 0;
        }
        if (SDLNet_TCP_Send(peerSocket, local, packetSize) != packetSize) {
            fprintf(stderr, "Server failed to send!\n");
            return 0;
        }
        *remote = received;
        return 1;
    }
    if (mainSocket == NULL)
        return 0;
    if (SDLNet_TCP_Send(mainSocket, local, packetSize) != packetSize) {
        fprintf(stderr, "Client failed to send!\n");
        return 0;
    }
    if (SDLNet_TCP_Recv(mainSocket, &received, packetSize) != packetSize) {
        fprintf(stderr, "client received not enough\n");
        return 0;
    }
    *remote = received;
    return 1;
}

int DataBuffer::CloseConnection()
{
    if (mainSocket != NULL) {
        puts("(Game) Closing connection");
        SDLNet_TCP_Close(mainSocket);
        mainSocket = NULL;
    }
    if (peerSocket != NULL) {
        puts("(Game) Closing connection");
        SDLNet_TCP_Close(peerSocket);
        peerSocket = NULL;
    }
    open = false;
    return 1;
}

void DataBuffer::ResetConnection()
{
    open = false;
    // The fields are cleared as well, so that nothing can close a socket twice.
    if (mainSocket != NULL) {
        SDLNet_TCP_Close(mainSocket);
        mainSocket = NULL;
    }
    if (role == ROLE_HOST && peerSocket != NULL) {
        SDLNet_TCP_Close(peerSocket);
        peerSocket = NULL;
    }
}
