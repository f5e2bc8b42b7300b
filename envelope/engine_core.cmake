# Model, climate table, orientation loads, criteria wall and verdict, report and reader.
set(ENVELOPE_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/climate_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/city.cpp
  ${CMAKE_CURRENT_LIST_DIR}/load_coefficients.cpp
  ${CMAKE_CURRENT_LIST_DIR}/load_terms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loads.cpp
  ${CMAKE_CURRENT_LIST_DIR}/load_dump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/criteria.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report.cpp
  ${CMAKE_CURRENT_LIST_DIR}/project_file.cpp
)
