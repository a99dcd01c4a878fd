# Level world benchmarks (see benchmarks/CMakeLists.txt for trundlets_add_benchmark).
trundlets_add_benchmark(bench_level level_bench.cpp)
