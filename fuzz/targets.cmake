# The fuzz targets, built with clang's -fsanitize=fuzzer. TARNQUIST_ROOT is the
# project's source folder.
add_executable(update_fuzzer
  ${CMAKE_CURRENT_LIST_DIR}/UpdateInfoFuzzer.cpp
  ${TARNQUIST_ROOT}/update/InfoPage.cpp
)
set_target_properties(update_fuzzer PROPERTIES CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON)
target_include_directories(update_fuzzer PRIVATE ${TARNQUIST_ROOT})
target_compile_options(update_fuzzer PRIVATE -g -O1 -fsanitize=fuzzer,address,undefined)
target_link_options(update_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
