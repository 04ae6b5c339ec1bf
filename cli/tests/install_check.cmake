# Installs the build into a fresh prefix: the installed qvyuv runs without a library path
# (it finds libqv_yuv.so through its run path), and the static archive links a program
# through `pkg-config --static` that needs no shared qv_yuv at run time.
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()
run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")
run(${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH "${prefix}/bin/qvyuv" info "${FIXTURE}")
if(NOT last_output MATCHES "size: +4x2")
  message(FATAL_ERROR "installed qvyuv info: ${last_output}")
endif()

run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}" --component static)
find_program(PKG_CONFIG pkg-config REQUIRED)
set(ENV{PKG_CONFIG_PATH} "${prefix}/lib/pkgconfig")
run(${PKG_CONFIG} --static --cflags --libs qv_yuv)
string(STRIP "${last_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
# -static-pie is not needed: naming the archive's directory first with -Bstatic is enough.
run(${C_COMPILER} "${CONSUMER_DIR}/main.c" -Wl,-Bstatic ${flags} -Wl,-Bdynamic -o
    "${WORK_DIR}/static_consumer")
run(${READELF} -d "${WORK_DIR}/static_consumer")
if(last_output MATCHES "libqv_yuv")
  message(FATAL_ERROR "the static consumer still needs the shared library:\n${last_output}")
endif()
run("${WORK_DIR}/static_consumer")
message(STATUS "installed qvyuv and static consumer: ok")
