# Source list for the two-player screens (paths relative to src/).
list(APPEND GAME_SOURCES
  twoplayer/PageLine.cpp
  twoplayer/TwoPlayerSetupScreen.cpp
  twoplayer/ClientSetup.cpp
  twoplayer/ServerLevelSelect.cpp
  twoplayer/ClientLevelSelect.cpp
  twoplayer/TwoPlayerGameScreen.cpp
  twoplayer/ServerGameScreen.cpp
  twoplayer/ClientGameScreen.cpp
  twoplayer/MultiplayerGameOverScreen.cpp
)
