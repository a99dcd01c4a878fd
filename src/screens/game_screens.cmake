# Source list for the game screens and the one-player result page (paths relative to src/).
list(APPEND GAME_SOURCES
  screens/MetaGameScreen.cpp
  screens/OnePlayerGameScreen.cpp
  screens/OnePlayerGameOver.cpp
)
