# Rasterizes one art file: cmake -DRSVG=... -DSVG=in.svg -DPNG=out.png -DSCALE=2 -P RasterizeSvg.cmake
# An SVG may ask for a lower scale with data-atlas-scale="0.5" on its root element (the big
# backgrounds do, so that the atlas still fits on a phone); everything else is drawn at SCALE.
file(READ "${SVG}" head LIMIT 4096)
set(zoom ${SCALE})
if(head MATCHES "data-atlas-scale=\"([0-9.]+)\"")
  set(zoom ${CMAKE_MATCH_1})
endif()
execute_process(
  COMMAND "${RSVG}" --zoom ${zoom} --format png --output "${PNG}" "${SVG}"
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT EXISTS "${PNG}")
  file(REMOVE "${PNG}")
  message(FATAL_ERROR "Broken art file ${SVG}:\n${errors}")
endif()
