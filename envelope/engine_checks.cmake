# Other requirements, extreme-climate check, input checks.
set(ENVELOPE_CHECKS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/cell_numbers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_values.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wall_u_limits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/other_reqs_tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/other_reqs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/other_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/climate_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/check_messages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/extreme.cpp
)
