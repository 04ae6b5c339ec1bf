# Configures the project as a distribution would (its own -O2 flags, build type None or
# RelWithDebInfo) and checks, in the compile commands CMake writes, that every library source
# is still compiled as in Release: -O3 last, no FMA contraction, no fast-math.
function(check_build_type build_type)
  set(dir "${WORK_DIR}/${build_type}")
  file(REMOVE_RECURSE "${dir}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${dir}" -DCMAKE_BUILD_TYPE=${build_type}
            "-DCMAKE_C_FLAGS=-O2 -g" "-DCMAKE_CXX_FLAGS=-O2 -g"
            -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
            -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DQV_YUV_BUILD_TESTS=OFF
            -DQV_YUV_BUILD_BENCH=OFF -DQV_YUV_BUILD_EXAMPLES=OFF
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "configure with build type ${build_type} failed:\n${out}\n${err}")
  endif()
  file(READ "${dir}/compile_commands.json" json)
  string(JSON n LENGTH "${json}")
  math(EXPR last "${n} - 1")
  set(checked 0)
  foreach(i RANGE ${last})
    string(JSON file GET "${json}" ${i} file)
    string(JSON command GET "${json}" ${i} command)
    # The library's sources (src/ of this project) and its generated dispatch source.
    string(FIND "${file}" "${SOURCE_DIR}/src/" in_src)
    if(NOT in_src EQUAL 0 AND NOT file MATCHES "/kernel_sets/kernel_dispatch\\.c$")
      continue()
    endif()
    separate_arguments(args UNIX_COMMAND "${command}")
    set(level "")
    foreach(arg IN LISTS args)
      if(arg MATCHES "^-O")
        set(level "${arg}")
      endif()
      if(arg MATCHES "^-ffast-math$|^-Ofast$|^-ffp-contract=fast$")
        message(FATAL_ERROR "${build_type}: ${file} compiled with ${arg}")
      endif()
    endforeach()
    if(NOT level STREQUAL "-O3")
      message(FATAL_ERROR "${build_type}: ${file} compiled at ${level}, not -O3:\n${command}")
    endif()
    if(NOT command MATCHES "-ffp-contract=off")
      message(FATAL_ERROR "${build_type}: ${file} compiled without -ffp-contract=off")
    endif()
    math(EXPR checked "${checked} + 1")
  endforeach()
  if(checked EQUAL 0)
    message(FATAL_ERROR "${build_type}: no library source in the compile commands")
  endif()
  message(STATUS "${build_type} with -O2 flags: ${checked} library compilations at -O3")
endfunction()

check_build_type(None)
check_build_type(RelWithDebInfo)
