# Source list for this part of presentation/ (paths relative to src/).
list(APPEND GAME_SOURCES
  presentation/FontRenderer.cpp
  presentation/Mp3Stream.cpp
  presentation/SamplePlayer.cpp
  presentation/SpriteStore.cpp
  presentation/StatusPanel.cpp
  presentation/TwoPlayerTotals.cpp
)
