# Source list for this part of twoplayer/ (paths relative to src/).
list(APPEND GAME_SOURCES
)
