# Source list for this part of play/ (paths relative to src/).
list(APPEND GAME_SOURCES
  play/DataBuffer.cpp
  play/TSDLServer.cpp
)
