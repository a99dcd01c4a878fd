// An empty server class kept for the network unit's shape; nothing creates it.
#ifndef PLAY_TSDLSERVER_H
#define PLAY_TSDLSERVER_H

class TSDLServer {
public:
    void Start();
};

#endif
