# One executable and one CTest entry per test file, so that a test file is
# built and run on its own and a broken one does not hide the others.
#   *_test.cpp   GoogleTest, label "logic" (also run with the sanitizers)
#   *_qtest.cpp  Qt Test views on the offscreen platform, label "view"
function(korvane_add_test_files)
  cmake_parse_arguments(ARG "" "LABEL" "FILES;LIBS" ${ARGN})
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(name ${file} NAME_WE)
    add_executable(${name} ${file})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    korvane_warnings(${name})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 300
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR};KORVANE_BINARY_DIR=${PROJECT_BINARY_DIR}")
  endforeach()
endfunction()
