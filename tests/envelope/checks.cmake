# tests of the other requirements, extreme-climate check and input checks
add_project_test(envelope_checks_tests
  ${CMAKE_CURRENT_LIST_DIR}/checks_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/other_reqs_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/extreme_test.cpp
)
target_link_libraries(envelope_checks_tests PRIVATE envelope_engine)
