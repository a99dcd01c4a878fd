// An empty server class kept for the network unit's shape; nothing creates it.
#include "play/TSDLServer.h"

void TSDLServer::Start() {}
