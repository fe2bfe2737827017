# The calls that declare the project's targets. Each takes the sources of the folder it is called from, and links
# only what USES names: a dependency that points the wrong way does not link.

include(GoogleTest)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_INSTALL_RPATH $ORIGIN/../lib)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# Structs of options are filled with designated initialisers that leave the other members at their defaults.
add_compile_options(-fPIC -g1 -Wall -Wextra -Werror -Wno-missing-field-initializers)
# std::stable_sort of Debian 12 uses a function that its own library calls deprecated, and Clang blames the caller.
add_compile_options(-Wno-deprecated-declarations)
option(SCUOLA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(SCUOLA_SANITIZE)
    # Not vptr: it would have the host link the type information of modules that it only loads.
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
else()
    add_link_options(LINKER:--no-undefined)
endif()
include_directories(${PROJECT_SOURCE_DIR})

# Parsing Qt's headers is most of a file's compile time, so each set of them is compiled once for the whole project.
function(scuola_header_set name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;USES")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name}_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name}_headers PUBLIC ${arg_USES})
    target_precompile_headers(${name}_headers PRIVATE ${arg_HEADERS})
endfunction()

# Qt Test defines two macros that differ from folder to folder, which a shared header set cannot follow.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)

scuola_header_set(core HEADERS <QtCore> USES Qt6::Core)
scuola_header_set(widgets HEADERS <QtWidgets> USES Qt6::Widgets)
# Qt Test defines the name of each folder it is used in, which no shared header could match.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
scuola_header_set(tests HEADERS <QtWidgets> <gmock/gmock.h> USES Qt6::Widgets Qt6::Test GTest::gmock)

function(scuola_configure target header_set)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL SHARED_LIBRARY)
        list(FILTER sources EXCLUDE REGEX /main.cpp$)
    elseif(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
        set(sources main.cpp)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC ${header_set}_headers ${ARGN})
    target_precompile_headers(${target} REUSE_FROM ${header_set}_headers)
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# scuola_library(name [WIDGETS] USES ...): a shared library, on Qt Core alone unless WIDGETS is given.
function(scuola_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg WIDGETS "" USES)
    add_library(${name} SHARED)
    if(arg_WIDGETS)
        scuola_configure(${name} widgets ${arg_USES})
    else()
        scuola_configure(${name} core ${arg_USES})
    endif()
    install(TARGETS ${name} LIBRARY DESTINATION lib)
endfunction()

# scuola_module(name DELIVERABLE file USES ...): a library that the host loads at run time.
function(scuola_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" DELIVERABLE USES)
    scuola_library(${name} WIDGETS USES scuola_launch ${arg_USES})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${arg_DELIVERABLE})
    set_property(GLOBAL APPEND PROPERTY SCUOLA_MODULES ${name})
endfunction()

# scuola_program(name USES ...): the folder's main.cpp. Its other sources are a library, which tests can link too.
function(scuola_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
    add_executable(${name})
    scuola_configure(${name} widgets ${arg_USES})
endfunction()

# scuola_tests(name USES ...): a test program. CTest runs each of its tests in a process of its own.
function(scuola_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
    add_executable(${name})
    scuola_configure(${name} tests test_support ${arg_USES})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_PREFIX ${name}.)
endfunction()
