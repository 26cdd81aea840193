# The kinds of target that the project is made of.

include(GoogleTest)

# velomar_add_tests(<name> [WITHOUT_WEB_VIEW] [LIBRARIES <target>...] [NEEDS <target>...])
#
# One test program from every .cpp file below the calling folder. Each test runs in a process of
# its own. NEEDS names the programs and files that the tests use at run time. QML files below the
# folder become view templates.
#
# In the sanitizer build a leak report unwinds fully, so that what the web view's libraries keep
# until the end of the run is recognised by its stack: fast unwinding loses their frames. That
# slows every allocation down many times, so WITHOUT_WEB_VIEW keeps the fast way for programs that
# never open the web view.
function(velomar_add_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WITHOUT_WEB_VIEW" "" "LIBRARIES;NEEDS")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
  file(GLOB_RECURSE views CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
  if(views)
    qt_add_resources(${name} ${name}_views PREFIX /qml/Tests FILES ${views})
  endif()
  if(arg_NEEDS)
    add_dependencies(${name} ${arg_NEEDS})
  endif()
  set(environment "")
  if(VELOMAR_SANITIZE AND NOT arg_WITHOUT_WEB_VIEW)
    set(environment "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/system_leaks.supp:"
                    "print_suppressions=0:fast_unwind_on_malloc=0")
    string(JOIN "" environment ${environment})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 900 ENVIRONMENT "${environment}")
endfunction()

# velomar_add_module(<name> <QML uri> [PUBLIC <target>...] [PRIVATE <target>...])
#
# The library velomar_<name> and its QML module, from every C++ and QML file below the calling
# folder. It is a shared library without undefined symbols, so the linker refuses a call into a
# library that it does not name.
function(velomar_add_module name uri)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PUBLIC;PRIVATE")
  set(target velomar_${name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB_RECURSE views CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)

  add_library(${target} SHARED ${sources})
  set_target_properties(${target} PROPERTIES AUTOMOC ON LINK_DEPENDS_NO_SHARED ON
                        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib
                        QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  # A library that is only reached from QML must be loaded all the same.
  target_link_options(${target} PRIVATE LINKER:--no-undefined PUBLIC LINKER:--no-as-needed)
  # Calls within the library go straight to its own functions, rather than through a look-up by
  # name when the app starts: that look-up took half of the launch.
  target_link_options(${target} PRIVATE LINKER:-Bsymbolic-functions)

  string(REPLACE "." "/" folder ${uri})
  qt_add_qml_module(${target} URI ${uri} VERSION 1.0 NO_PLUGIN RESOURCE_PREFIX /qml
                    OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${folder}
                    IMPORT_PATH ${PROJECT_BINARY_DIR}/qml DEPENDENCIES QtQuick QML_FILES ${views})

  # The generated type registration includes headers by their bare names.
  list(TRANSFORM sources REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
  list(REMOVE_DUPLICATES folders)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
                              PROPERTIES INCLUDE_DIRECTORIES "${folders}")
endfunction()
