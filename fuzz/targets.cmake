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

# The loan file's reader, with the parts of export/ and the engine it uses.
find_package(Qt6 REQUIRED COMPONENTS Core)
file(GLOB engine_sources ${TARNQUIST_ROOT}/engine/*.cpp)
add_executable(loan_fuzzer
  ${CMAKE_CURRENT_LIST_DIR}/LoanFileFuzzer.cpp
  ${TARNQUIST_ROOT}/export/LoanFile.cpp
  ${TARNQUIST_ROOT}/export/SaveFile.cpp
  ${TARNQUIST_ROOT}/export/SpreadModes.cpp
  ${TARNQUIST_ROOT}/export/StepChoices.cpp
  ${TARNQUIST_ROOT}/export/Wording.cpp
  ${engine_sources}
)
set_target_properties(loan_fuzzer PROPERTIES CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON)
target_include_directories(loan_fuzzer PRIVATE ${TARNQUIST_ROOT})
target_compile_options(loan_fuzzer PRIVATE -g -O1 -fsanitize=fuzzer,address,undefined)
target_link_options(loan_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_libraries(loan_fuzzer PRIVATE Qt6::Core)
