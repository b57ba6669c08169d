# The web build, included from the top-level CMakeLists.txt when configured with emcmake
# (scripts/build-web). Everything a release serves ends up in ${CMAKE_BINARY_DIR}/release:
#
#   index.html, manifest.webmanifest, icons/   the page, copied and rendered from app/web/
#   farm.js, farm.wasm                         the game
#   atlas-*.svg                                the art's SVG sources, one picture per atlas page,
#                                              drawn by the browser at the screen's scale
#   sw.js                                      the service worker, listing every file above
#                                              under a cache named after their contents
#
# Beside it, ${CMAKE_BINARY_DIR}/release-png is the same game with the build's PNG pages in
# place of the SVG ones (and an index.html that asks for them), for the browser test and the
# benchmark to compare with; it is not for serving.

set(web_dir ${CMAKE_CURRENT_SOURCE_DIR}/app/web)
set(release_dir ${CMAKE_BINARY_DIR}/release)
file(MAKE_DIRECTORY ${release_dir}/icons)

farm_library(farm_web DIRS platform/backend/web DEPS farm_gl)

file(GLOB web_sources CONFIGURE_DEPENDS ${web_dir}/*.cpp)
add_executable(farm ${web_sources})
target_link_libraries(farm PRIVATE farm_catalog farm_web)
set_target_properties(farm PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${release_dir})
# Debian's emscripten finds its JavaScript parser (node-acorn) among Debian's node modules;
# set here, a plain `cmake --build build-web` links as well as scripts/build-web does.
set(link_env NODE_PATH=/usr/share/nodejs)

# As small as the toolchain makes it: binaryen's optimizer for size (-Oz, at link time; the
# code itself compiles as MinSizeRel does), and the closure compiler over the JS glue when
# scripts/build-web found one (FARM_CLOSURE_JAR). Names that the page, the browser test or the
# browser read from the glue are quoted in the JS libraries, so that closure keeps them.
target_link_options(farm PRIVATE -Oz)
set(FARM_CLOSURE_JAR "" CACHE FILEPATH "The closure compiler's jar, for the JS glue (scripts/build-web finds one)")
if(FARM_CLOSURE_JAR AND EXISTS "${FARM_CLOSURE_JAR}")
  find_program(JAVA java REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  set(closure_command ${CMAKE_BINARY_DIR}/closure-compiler)
  file(WRITE ${closure_command} "#!/bin/sh\nexec \"${JAVA}\" -jar \"${FARM_CLOSURE_JAR}\" \"$@\"\n")
  file(CHMOD ${closure_command} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
       WORLD_READ WORLD_EXECUTE)
  list(APPEND link_env EM_CLOSURE_COMPILER=${closure_command})
  target_link_options(farm PRIVATE --closure 1)
else()
  message(STATUS "No closure compiler: the web build's JS glue is minified only")
endif()
# Binaryen's optimizer once more over the finished wasm: after the link's own passes and the
# removal of what the glue never calls, another round for size finds a hundredth more.
find_program(WASM_OPT wasm-opt REQUIRED NO_CMAKE_FIND_ROOT_PATH)
add_custom_command(TARGET farm POST_BUILD
  COMMAND ${WASM_OPT} -Os ${release_dir}/farm.wasm -o ${release_dir}/farm.wasm
  COMMENT "Optimizing the wasm once more" VERBATIM)
list(JOIN link_env " " link_env)
set_property(TARGET farm PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env ${link_env}")

# The art: its SVG sources beside the page, one SVG picture per atlas page, which the browser
# draws at the screen's scale when the game first shows a picture of that page (see WebArt.h): a
# fraction of the PNG pages' download, and as sharp as the screen. What the game reads at
# start, the atlas index and the sound recipes, is built into the wasm (WebGameFiles.h): the
# page then needs no file system, whose glue weighed more than the files.
find_program(NODE node REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(art_inputs ${CMAKE_BINARY_DIR}/assets/atlas_inputs.txt)
set(pages_stamp ${CMAKE_BINARY_DIR}/web-pages.stamp)  # the page pictures' names come from the art
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/art/*.svg)
add_custom_command(OUTPUT ${pages_stamp}
  COMMAND ${NODE} ${web_dir}/packart.mjs ${CMAKE_BINARY_DIR}/assets/atlas.txt ${art_inputs} ${release_dir}
  COMMAND ${CMAKE_COMMAND} -E touch ${pages_stamp}
  DEPENDS farm_assets ${CMAKE_BINARY_DIR}/assets/atlas.txt ${art_sources} ${web_dir}/packart.mjs
  COMMENT "Packing the art's SVG sources into pages for the web" VERBATIM)
# A release folder from before kept them in farm.data, which the service worker would list.
file(REMOVE ${release_dir}/farm.data ${CMAKE_BINARY_DIR}/release-png/farm.data)
add_custom_target(farm_web_assets DEPENDS ${pages_stamp})
add_dependencies(farm farm_web_assets)
file(GLOB sound_recipes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/sounds/*.sfx
                                          ${CMAKE_CURRENT_SOURCE_DIR}/assets/sounds/*.music)
set(game_files_source ${CMAKE_BINARY_DIR}/WebGameFiles.cpp)
add_custom_command(OUTPUT ${game_files_source}
  COMMAND ${NODE} ${web_dir}/embed.mjs ${game_files_source} ${CMAKE_BINARY_DIR}/assets/atlas.txt ${sound_recipes}
  DEPENDS farm_assets ${CMAKE_BINARY_DIR}/assets/atlas.txt ${sound_recipes} ${web_dir}/embed.mjs
  COMMENT "Building the atlas index and the sound recipes into the game" VERBATIM)
target_sources(farm PRIVATE ${game_files_source})
target_include_directories(farm PRIVATE ${web_dir})

file(GLOB js_libraries CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/platform/backend/web/*.js)
foreach(library ${js_libraries})
  target_link_options(farm PRIVATE "SHELL:--js-library ${library}")
endforeach()
target_link_options(farm PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  # The small allocator: the game allocates little once a scene is built.
  -sMALLOC=emmalloc
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  -sEXPORTED_FUNCTIONS=_main,_farm_web_targets,_farm_web_status,_farm_web_clock
  -sEXPORTED_RUNTIME_METHODS=ccall,abort
  # What the page hands the glue (index.html); the libraries read their own options themselves.
  "-sINCOMING_MODULE_JS_API=[canvas,onAbort]"
  # Nothing of the game reads files (WebGameFiles.h) or errno, nor needs eval, and every
  # browser it runs in decodes UTF-8 itself.
  -sFILESYSTEM=0 -sSUPPORT_ERRNO=0 -sDYNAMIC_EXECUTION=0 -sTEXTDECODER=2
  # The renderer asks for what it uses by the WebGL names, and the only GL errors it reads are
  # the context's own (a page too large for the texture memory).
  -sGL_EMULATE_GLES_VERSION_STRING_FORMAT=0 -sGL_EXTENSIONS_IN_PREFIXED_FORMAT=0 -sGL_TRACK_ERRORS=0)
set_property(TARGET farm APPEND PROPERTY LINK_DEPENDS ${js_libraries})

# The page and its pictures.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(PNGQUANT pngquant REQUIRED)
set(page_files)
foreach(file index.html manifest.webmanifest)
  add_custom_command(OUTPUT ${release_dir}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${web_dir}/${file} ${release_dir}/${file}
    DEPENDS ${web_dir}/${file} VERBATIM)
  list(APPEND page_files ${release_dir}/${file})
endforeach()
foreach(size 180 192 512)
  set(icon ${release_dir}/icons/icon-${size}.png)
  # In 32 colours: the flat drawing looks the same in them as in 256, at two thirds of the size
  # (and a third of the size of all its colours).
  add_custom_command(OUTPUT ${icon}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${CMAKE_BINARY_DIR}/icon-${size}.png ${web_dir}/icon.svg
    COMMAND ${CMAKE_COMMAND} -DPNGQUANT=${PNGQUANT} -DIN=${CMAKE_BINARY_DIR}/icon-${size}.png -DOUT=${icon} -DCOLOURS=32
            -P ${web_dir}/ShrinkPng.cmake
    DEPENDS ${web_dir}/icon.svg ${web_dir}/ShrinkPng.cmake VERBATIM)
  list(APPEND page_files ${icon})
endforeach()

add_custom_command(OUTPUT ${release_dir}/sw.js
  COMMAND ${NODE} ${web_dir}/release.mjs ${web_dir}/sw.js ${release_dir}
  DEPENDS farm ${pages_stamp} ${page_files} ${web_dir}/release.mjs ${web_dir}/sw.js
  COMMENT "Listing the release for the service worker" VERBATIM)

# The same release with the PNG pages, through pngquant first as they were once served: flat
# art in 256 colours looks the same at a fifth of the size (ShrinkPng.cmake keeps a page as
# it is should pngquant lose too much).
set(png_release_dir ${CMAKE_BINARY_DIR}/release-png)
add_custom_command(OUTPUT ${png_release_dir}/sw.js
  COMMAND ${CMAKE_COMMAND} -DPNGQUANT=${PNGQUANT} -DIN_DIR=${CMAKE_BINARY_DIR}/assets -DRELEASE=${release_dir}
          -DOUT_DIR=${png_release_dir} -P ${web_dir}/PngRelease.cmake
  COMMAND ${NODE} ${web_dir}/release.mjs ${web_dir}/sw.js ${png_release_dir}
  DEPENDS ${release_dir}/sw.js ${CMAKE_BINARY_DIR}/assets/atlas.txt ${web_dir}/PngRelease.cmake
          ${web_dir}/ShrinkPng.cmake
  COMMENT "Making the PNG pages' release to compare with" VERBATIM)
add_custom_target(farm_web_release ALL DEPENDS ${release_dir}/sw.js ${png_release_dir}/sw.js)
