# Headless level runner.
add_subdirectory(runner)
