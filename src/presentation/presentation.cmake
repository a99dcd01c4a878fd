# Source list for this part of presentation/ (paths relative to src/).
list(APPEND GAME_SOURCES
)
