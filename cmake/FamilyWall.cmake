# The wall between game families: a family's sources may include their own folder's headers and
# those of the layers under it (the kit, the mascot, the shell, the engine), which reach it through
# the include path, never another family's by a path ("../cows/CowWalker.h").
#
# Run as a script (cmake -DFAMILY_DIR=... -DGAMES_DIR=... -DSTAMP=... -P FamilyWall.cmake) it checks
# one family's files and fails the build on the first include that climbs into another family;
# included from CMakeLists.txt, farm_family_wall(target dir) runs the same check at configure time
# and again before every build of the family's library.

function(farm_check_family_includes family_dir games_dir)
  file(GLOB files ${family_dir}/*.h ${family_dir}/*.cpp)
  get_filename_component(family_dir "${family_dir}" REALPATH)
  get_filename_component(games_dir "${games_dir}" REALPATH)
  set(problems)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" included "${line}")
      if(IS_ABSOLUTE "${included}")
        set(target "${included}")
      else()
        set(target "${family_dir}/${included}")
      endif()
      get_filename_component(target "${target}" ABSOLUTE)
      string(FIND "${target}/" "${family_dir}/" in_family)
      string(FIND "${target}" "${games_dir}/" in_games)
      if(in_games EQUAL 0 AND NOT in_family EQUAL 0)
        file(RELATIVE_PATH where ${games_dir} ${file})
        list(APPEND problems "games/${where}: #include \"${included}\" reaches into another family")
      endif()
    endforeach()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "A family sees only its own folder, the kit, the mascot, the shell and the engine "
                        "(what two families share goes to the kit or the mascot):\n  ${text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  farm_check_family_includes("${FAMILY_DIR}" "${GAMES_DIR}")
  file(WRITE "${STAMP}" "")
  return()
endif()

function(farm_family_wall target dir)
  farm_check_family_includes(${dir} ${CMAKE_SOURCE_DIR}/games)
  file(GLOB files CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/family_wall/${target}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFAMILY_DIR=${dir} -DGAMES_DIR=${CMAKE_SOURCE_DIR}/games -DSTAMP=${stamp}
            -P ${CMAKE_SOURCE_DIR}/cmake/FamilyWall.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/FamilyWall.cmake
    COMMENT "Checking that ${target} includes no other family's header"
    VERBATIM)
  add_custom_target(${target}_wall DEPENDS ${stamp})
  add_dependencies(${target} ${target}_wall)
endfunction()
