# Source list for this part of screens/ (paths relative to src/).
list(APPEND GAME_SOURCES
  screens/MenuItem.cpp
)
