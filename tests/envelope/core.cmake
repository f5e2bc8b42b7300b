# tests of the envelope model, climate table, loads, criteria, report and reader
add_project_test(envelope_core_tests
  ${CMAKE_CURRENT_LIST_DIR}/climate_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tables_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loads_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/criteria_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reader_test.cpp
)
target_link_libraries(envelope_core_tests PRIVATE envelope_engine)

# A fuzz target for the project reader (clang's libFuzzer), seeded with a report.
add_fuzz_target(fuzz_envelope_reader ${CMAKE_CURRENT_LIST_DIR}/fuzz_reader.cpp)
if(FUZZ)
  target_link_libraries(fuzz_envelope_reader PRIVATE envelope_engine)
endif()
