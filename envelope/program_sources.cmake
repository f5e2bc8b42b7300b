# Sources of the envelope program: start-up, key loop and screens.
set(ENVELOPE_PROGRAM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/kestro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/batch.cpp
)
