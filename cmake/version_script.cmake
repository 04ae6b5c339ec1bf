# Generates the linker version script from the export list: the listed names are global,
# everything else is local.
file(STRINGS "${EXPORTS}" lines)
set(body "")
foreach(line IN LISTS lines)
  string(STRIP "${line}" name)
  if(name STREQUAL "" OR name MATCHES "^#")
    continue()
  endif()
  string(APPEND body "    ${name};\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "QV_YUV_0 {\n  global:\n${body}  local:\n    *;\n};\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${OUTPUT}.tmp" "${OUTPUT}")
