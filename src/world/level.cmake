# Source list for this part of world/ (paths relative to src/).
list(APPEND GAME_SOURCES
  world/trundlets_level.cpp
  world/Level.cpp
)
