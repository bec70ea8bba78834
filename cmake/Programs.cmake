# A program is a folder of sources over the whole game and the desktop host.
function(add_program name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE game host ${ARGN})
  add_dependencies(${name} content)
endfunction()

add_program(content_check tools/content_check)
add_program(playtest tools/playtest nlohmann_json::nlohmann_json)
target_include_directories(playtest PRIVATE tools)

