# A program is a folder of sources over the whole game and the desktop host.
function(add_program name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE game host ${ARGN})
  add_dependencies(${name} content pellmoor_video)
endfunction()

add_program(pellmoor src/app)
add_program(content_check tools/content_check)
add_program(window_meter tools/window_meter)
add_program(playtest tools/playtest nlohmann_json::nlohmann_json)
target_include_directories(playtest PRIVATE tools)

# The installed game finds its content from where its program is, so the whole prefix can be moved.
install(TARGETS pellmoor DESTINATION bin)
install(TARGETS pellmoor_video DESTINATION lib/pellmoor)
install(DIRECTORY assets ${GENERATED} DESTINATION share/pellmoor PATTERN *.svg EXCLUDE)
install(FILES src/app/pellmoor.desktop DESTINATION share/applications)
install(FILES assets/icons/app.svg DESTINATION share/icons/hicolor/scalable/apps RENAME pellmoor.svg)
