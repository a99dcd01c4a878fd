# Trundlets: state, skills, movement, explosions, and the shared generator.
list(APPEND GAME_SOURCES
  world/Random.cpp
  world/Trundlet.cpp
)
