# The programs find their content beside them: "assets" is the source folder, "generated" is made from it here.
set(GENERATED ${CMAKE_BINARY_DIR}/generated)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/*.svg)
foreach(drawing IN LISTS drawings)
  string(REGEX REPLACE "svg$" "png" picture ${GENERATED}/${drawing})
  cmake_path(GET picture PARENT_PATH folder)
  add_custom_command(OUTPUT ${picture}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${RSVG_CONVERT} --output ${picture} ${CMAKE_SOURCE_DIR}/assets/${drawing}
    DEPENDS assets/${drawing}
    COMMENT "Rendering ${drawing}")
  list(APPEND generated_files ${picture})
endforeach()

file(GLOB sound_sources CONFIGURE_DEPENDS tools/sounds/*.cpp)
add_executable(make_sounds ${sound_sources})
target_include_directories(make_sounds PRIVATE tools)
set(sounds upgrade coin deliver music)
list(TRANSFORM sounds REPLACE ".+" "${GENERATED}/sounds/\\0.wav")
add_custom_command(OUTPUT ${sounds}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GENERATED}/sounds
  COMMAND make_sounds ${GENERATED}/sounds
  DEPENDS make_sounds
  COMMENT "Synthesising the sounds")
list(APPEND generated_files ${sounds})

add_custom_target(content ALL DEPENDS ${generated_files})
