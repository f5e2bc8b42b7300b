# Sources of the lighting program: start-up, key dispatch and screens.
set(LIGHTING_PROGRAM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/vorlan.cpp
)
