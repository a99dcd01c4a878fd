# Benchmark of a whole level load as the game does it, on the shipped levels
# of the build folder.
trundlets_add_benchmark(bench_load bench_load.cpp)
target_link_libraries(bench_load PRIVATE trundlets_runner)
target_compile_definitions(bench_load PRIVATE TRUNDLETS_BUILD_FOLDER="${CMAKE_BINARY_DIR}")
if(TARGET levels)
  add_dependencies(bench_load levels)
endif()
