# Language, warnings and code generation: the same for every target.

set(QUILLORN_SANITIZERS "" CACHE STRING "Value for -fsanitize=, or empty")

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

add_compile_options(
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wold-style-cast -Woverloaded-virtual -Werror
    # A fused multiply-add rounds once instead of twice, and so moves most outline points.
    -ffp-contract=off
    # Source paths reach the exception log; they should not tell where the library was built.
    -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(QUILLORN_SANITIZERS)
    add_compile_options(-fsanitize=${QUILLORN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUILLORN_SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    # The instrumentation makes GCC see uninitialised values inside the standard library.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endif()

if(WIN32)
    add_compile_definitions(NOMINMAX UNICODE _UNICODE _WIN32_WINNT=0x0A00)
    # A plug-in cannot expect its host to ship the compiler's runtime.
    add_link_options(-static)
endif()
