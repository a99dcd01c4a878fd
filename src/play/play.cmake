# Level play and the network link (paths relative to src/).
list(APPEND GAME_SOURCES
  play/DataBuffer.cpp
  play/TSDLServer.cpp
  play/Game.cpp
  play/GameActions.cpp
  play/GameDraw.cpp
)
