# Helpers that give every library, program and test of the project the same settings.

# fq_library(NAME <target> DIR <folder under src/>): a static library of one layer.
function(fq_library target)
    add_library(${target} STATIC)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${target} PRIVATE ${FQ_WARNINGS})
endfunction()

# fq_sources(<target> <files...>): adds our own sources to a target.
function(fq_sources target)
    target_sources(${target} PRIVATE ${ARGN})
endfunction()

# fq_test(<name> SOURCES <files...> LIBS <targets...>): one GoogleTest program, run by ctest.
function(fq_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_compile_options(${name} PRIVATE ${FQ_WARNINGS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    include(GoogleTest)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "FQ_TEST_MODE=1")
endfunction()
