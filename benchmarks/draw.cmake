# Benchmarks of game drawing: one frame with 160 trundlets in view.
trundlets_add_benchmark(bench_draw
  bench_draw.cpp
  ${CMAKE_SOURCE_DIR}/tests/play/DrawScene.cpp
  ${CMAKE_SOURCE_DIR}/tests/play/PlayFixture.cpp
)
target_link_libraries(bench_draw PRIVATE trundlets_runner)
