# How a folder, a test program, a fuzz target and a benchmark become targets.

set(QUILLORN_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(QUILLORN_TEST_BIN_DIR ${PROJECT_BINARY_DIR}/tests/bin)

# quillorn_add_component(<name> [OBJECT] SOURCES <files> [DEPENDS <targets>])
# One folder of the tree. OBJECT is for code with exported symbols, which the linker would drop from an archive.
function(quillorn_add_component name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OBJECT" "" "SOURCES;DEPENDS")
    if(arg_OBJECT)
        add_library(${name} OBJECT ${arg_SOURCES})
        target_compile_definitions(${name} PUBLIC QUILLORN_OCR_BUILD)
    else()
        add_library(${name} STATIC ${arg_SOURCES})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_DEPENDS})
endfunction()

# quillorn_add_test(<name> SOURCES <files> [DEPENDS <targets>] [PROPERTIES <CTest properties>] [SHARDS <count>])
# Under wine a program's tests run one after the other; SHARDS splits them among that many CTest tests.
function(quillorn_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS" "SOURCES;DEPENDS;PROPERTIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_DEPENDS} test_support GTest::gmock GTest::gtest_main)
    # Optimising a test further costs more time than it saves. At this level GCC 12 sees overruns inside std::string.
    target_compile_options(${name} PRIVATE
        -O1 "$<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds;-Wno-restrict;-Wno-stringop-overflow;-Wno-stringop-overread>")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUILLORN_TEST_BIN_DIR})
    if(CMAKE_CROSSCOMPILING)
        # Starting a program under wine takes longer than most tests do.
        if(NOT arg_SHARDS)
            set(arg_SHARDS 1)
        endif()
        math(EXPR last "${arg_SHARDS} - 1")
        foreach(shard RANGE ${last})
            set(test ${name})
            if(arg_SHARDS GREATER 1)
                set(test ${name}/${shard})
            endif()
            add_test(NAME ${test} COMMAND ${name} --gtest_brief=1)
            # The library's log lies in the user's folder, the same one for every process of the wine prefix, and a
            # test that reads it must not see another program's messages.
            set_tests_properties(${test} PROPERTIES TIMEOUT 600 RESOURCE_LOCK exception_log
                ENVIRONMENT "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${shard}" ${arg_PROPERTIES})
        endforeach()
    else()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                             PROPERTIES TIMEOUT 600 ${arg_PROPERTIES})
    endif()
endfunction()

# quillorn_test_path(<variable> <path>)
# A file of the build machine as the test programs name it. Under wine the Unix root is the drive Z:, and a path without
# a drive would lie on the current one, which a test may move away from Z:.
function(quillorn_test_path variable path)
    if(CMAKE_CROSSCOMPILING AND WIN32)
        set(path Z:${path})
    endif()
    set(${variable} ${path} PARENT_SCOPE)
endfunction()

# quillorn_test_bundled_engine(<target>)
# For a test program that loads the library with the bundled engine. Windows takes a library from beside the program
# first, and the test programs' folder holds the library over the scripted engine: this one goes beside the real one.
function(quillorn_test_bundled_engine target)
    if(WIN32)
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUILLORN_BIN_DIR})
    endif()
endfunction()

# quillorn_add_fuzzer(<name> DEPENDS <targets>)
# fuzz/<name>.cpp becomes a libFuzzer program in the fuzz preset, and in the others a test that replays
# fuzz/corpus/<name>/.
function(quillorn_add_fuzzer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS")
    if(QUILLORN_BUILD_FUZZERS)
        add_executable(fuzz_${name} ${name}.cpp)
        target_link_libraries(fuzz_${name} PRIVATE ${arg_DEPENDS})
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
        add_dependencies(fuzzers fuzz_${name})
    else()
        add_executable(replay_${name} ${name}.cpp)
        target_link_libraries(replay_${name} PRIVATE fuzz_replay ${arg_DEPENDS})
        add_test(NAME Replay.${name} COMMAND replay_${name} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    endif()
endfunction()

# quillorn_add_benchmark(<name> DEPENDS <targets>)
function(quillorn_add_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS")
    add_executable(bench_${name} ${name}.cpp)
    target_link_libraries(bench_${name} PRIVATE bench_ratios ${arg_DEPENDS} test_support)
    set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUILLORN_TEST_BIN_DIR})
    add_dependencies(benchmarks bench_${name})
endfunction()

# quillorn_limit_exports(<target> <version script>)
# Hidden visibility does not reach the standard library's templates; on Windows nothing is exported unasked.
function(quillorn_limit_exports target script)
    if(NOT WIN32)
        cmake_path(ABSOLUTE_PATH script)
        # Bound to its own functions, the module cannot be misled by another plug-in that exports the same names.
        target_link_options(${target} PRIVATE LINKER:--version-script=${script} LINKER:-Bsymbolic-functions)
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
    endif()
endfunction()

# quillorn_microsoft_exports(<target> <module-definition file>)
# Adds the file's exports to those that the DLL declares itself, and writes lib/<target>.lib, the import library that
# Microsoft's linkers take, for those exports and the DLL's plain C names.
function(quillorn_microsoft_exports target definitions)
    find_program(QUILLORN_DLLTOOL llvm-dlltool REQUIRED)
    target_sources(${target} PRIVATE ${definitions})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${definitions})
    file(STRINGS ${definitions} exports REGEX "^ +\"")
    list(TRANSFORM exports REPLACE "=.*" "")
    list(JOIN exports "\n" exports)
    set(import_definitions ${CMAKE_CURRENT_BINARY_DIR}/${target}_import.def)
    file(WRITE ${import_definitions} "LIBRARY ${target}.dll\nEXPORTS\n    getInstance\n${exports}\n")
    set(import_library ${PROJECT_BINARY_DIR}/lib/${target}.lib)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/lib
        COMMAND ${QUILLORN_DLLTOOL} -m i386:x86-64 -d ${import_definitions} -l ${import_library}
        BYPRODUCTS ${import_library}
        VERBATIM)
    set_property(TARGET ${target} PROPERTY MICROSOFT_IMPORT_LIBRARY ${import_library})
endfunction()
