# Benchmarks of level play: one simulation step with 160 trundlets.
trundlets_add_benchmark(bench_play
  bench_play.cpp
  ${CMAKE_SOURCE_DIR}/tests/play/PlayFixture.cpp
)
target_link_libraries(bench_play PRIVATE trundlets_runner)
