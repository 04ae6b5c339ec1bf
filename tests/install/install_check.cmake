# Installs the build into a fresh prefix, then builds and runs one consumer through
# find_package and one through pkg-config.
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
foreach(f lib/libqv_yuv.so include/qv_yuv/qv_yuv.h lib/pkgconfig/qv_yuv.pc
          lib/cmake/qv_yuv/qv_yuvConfig.cmake)
  if(NOT EXISTS "${prefix}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

# find_package consumer
run(${CMAKE_COMMAND} -S "${CONSUMER_DIR}" -B "${WORK_DIR}/cmake_consumer"
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_C_COMPILER=${C_COMPILER}
    -DCMAKE_BUILD_RPATH=${prefix}/lib)
run(${CMAKE_COMMAND} --build "${WORK_DIR}/cmake_consumer")
run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${prefix}/lib "${WORK_DIR}/cmake_consumer/consumer")
message(STATUS "find_package consumer: ${last_output}")

# pkg-config consumer
find_program(PKG_CONFIG pkg-config REQUIRED)
set(ENV{PKG_CONFIG_PATH} "${prefix}/lib/pkgconfig")
run(${PKG_CONFIG} --cflags --libs qv_yuv)
string(STRIP "${last_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(${C_COMPILER} "${CONSUMER_DIR}/main.c" ${flags} -o "${WORK_DIR}/pc_consumer")
run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${prefix}/lib "${WORK_DIR}/pc_consumer")
message(STATUS "pkg-config consumer: ${last_output}")

# ---- qvyuv and the static archive ----
# The installed qvyuv runs without a library path (it finds libqv_yuv.so through its run
# path), and the static archive links a program through `pkg-config --static` that needs no
# shared qv_yuv at run time.
if(EXISTS "${prefix}/bin/qvyuv")
  run(${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH "${prefix}/bin/qvyuv" info "${FIXTURE}")
  if(NOT last_output MATCHES "size: +4x2")
    message(FATAL_ERROR "installed qvyuv info: ${last_output}")
  endif()
endif()
run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}" --component static)
run(${PKG_CONFIG} --static --cflags --libs qv_yuv)
string(STRIP "${last_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(${C_COMPILER} -static "${CONSUMER_DIR}/main.c" ${flags} -o "${WORK_DIR}/static_consumer")
run(${READELF} -d "${WORK_DIR}/static_consumer")
if(last_output MATCHES "libqv_yuv")
  message(FATAL_ERROR "the static consumer still needs the shared library:\n${last_output}")
endif()
run("${WORK_DIR}/static_consumer")
message(STATUS "static consumer: ${last_output}")
# ---- end of qvyuv and the static archive ----
