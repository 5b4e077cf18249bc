# The fuzz preset (PLENARO_FUZZ): every target of the project is compiled with GCC's coverage
# callbacks and linked with AFL++'s runtime, so the fuzzers see the code of the libraries they
# drive. Included by the top-level CMakeLists.txt before any target is made.
option(PLENARO_FUZZ "Instrument every target for AFL++ and build the fuzzers (fuzz preset)" OFF)
if(NOT PLENARO_FUZZ)
  return()
endif()

find_file(AFL_RUNTIME afl-compiler-rt.o PATHS /usr/lib/afl /usr/local/lib/afl NO_DEFAULT_PATH)
find_file(AFL_DRIVER libAFLDriver.a PATHS /usr/lib/afl /usr/local/lib/afl NO_DEFAULT_PATH)
if(NOT AFL_RUNTIME OR NOT AFL_DRIVER)
  message(FATAL_ERROR "the fuzz preset needs AFL++ (Debian package afl++; scripts/setup.sh fuzz installs it)")
endif()

# AFL++'s runtime and the coverage callback in one shared library that every target links, so a
# harness and the libraries it loads count into one map. Made before the coverage flags are set:
# the callback must not call itself.
add_library(plenaro-afl-runtime SHARED ${CMAKE_CURRENT_LIST_DIR}/AflCoverage.c ${AFL_RUNTIME})
target_compile_options(plenaro-afl-runtime PRIVATE -fno-sanitize=all)
target_link_options(plenaro-afl-runtime PRIVATE -fno-sanitize=all)

add_compile_options(-fsanitize-coverage=trace-pc,trace-cmp)
# With the sanitizers, a double out of an integer's range converted to it is a finding too.
if(PLENARO_SANITIZE)
  add_compile_options(-fsanitize=float-cast-overflow -fno-sanitize-recover=float-cast-overflow)
endif()
# Not part of what is installed: the package a host builds against carries no fuzzing.
link_libraries($<BUILD_INTERFACE:plenaro-afl-runtime>)
