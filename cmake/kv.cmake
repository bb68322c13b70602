# Build helpers shared by every folder.

# kv_glob(<var> <dir>...): the C++ sources under the given folders, kept current.
function(kv_glob var)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${var} ${files} PARENT_SCOPE)
endfunction()

# kv_form_resources(<var> <dir>...): every form resource (*.dfm, form-text
# notation, UTF-8) under the given folders becomes a generated source that
# registers the text under the file's base name (the form's class name).
function(kv_form_resources var)
  set(out)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.dfm)
    foreach(dfm ${found})
      get_filename_component(cls ${dfm} NAME_WE)
      set(gen ${CMAKE_BINARY_DIR}/forms/${cls}_dfm.cpp)
      add_custom_command(OUTPUT ${gen}
        COMMAND ${CMAKE_COMMAND} -DIN=${dfm} -DOUT=${gen} -DCLS=${cls}
                -P ${CMAKE_SOURCE_DIR}/cmake/embed_form.cmake
        DEPENDS ${dfm} ${CMAKE_SOURCE_DIR}/cmake/embed_form.cmake
        COMMENT "Embedding form resource ${cls}")
      list(APPEND out ${gen})
    endforeach()
  endforeach()
  set(${var} ${out} PARENT_SCOPE)
endfunction()

# kv_gtest(<name> SOURCES ... LIBS ...): one GoogleTest executable under CTest.
find_package(GTest REQUIRED)
include(GoogleTest)
function(kv_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  # tests/support makes host installations for the tests.
  if(TARGET orvasto_install)
    target_link_libraries(${name} PRIVATE orvasto_install)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "KV_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "KV_BIN_DIR=set:${KV_OUT}")
endfunction()
